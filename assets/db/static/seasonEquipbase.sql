-- Base values of season-tower equipment; same layout as equipbase.
CREATE TABLE seasonEquipbase (MainKey TEXT, ID TEXT, Name TEXT, Star TEXT, EquipMaxLv TEXT,
  Value TEXT, ValueAdd TEXT, BasePrice TEXT, PriceModulus TEXT);
INSERT INTO seasonEquipbase VALUES
  ('主键', '装备ID', '名称', '星级', '最大等级', '基础属性', '成长属性', '基础售价', '售价系数'),
  ('int', 'int', 'string', 'int', 'int', 'string', 'string', 'int', 'float'),
  ('1', '5101', '赛季之剑', '5', '30', '500;0;0;0.1', '40;0;0;0.002', '500', '3');
