-- Base values of equipment by attribute index (0 attack, 1 defence, 2 life, 3 crit as a fraction).
CREATE TABLE equipbase (MainKey TEXT, ID TEXT, Name TEXT, Star TEXT, EquipMaxLv TEXT, Value TEXT,
  ValueAdd TEXT, BasePrice TEXT, PriceModulus TEXT);
INSERT INTO equipbase VALUES
  ('主键', '装备ID', '名称', '星级', '最大等级', '基础属性', '成长属性', '基础售价', '售价系数'),
  ('int', 'int', 'string', 'int', 'int', 'string', 'string', 'int', 'float'),
  ('1', '1101', '铁剑', '1', '10', '120;0;0;0.05', '12;0;0;0.001', '100', '1.5'),
  ('2', '1102', '皮甲', '1', '10', '0;60;300;0', '0;6;30;0', '100', '1.5'),
  ('3', '1103', '护符', '2', '15', '0;0;800;0.02', '0;0;80;0.001', '150', '2'),
  ('4', '1201', '钢剑', '3', '20', '300;0;0;0.08', '25;0;0;0.002', '300', '2.5');
