-- What each star adds per hero: to the bases and growths of the first three attributes of the
-- hero's attribute group, and to the damage and growth of the four skills.
CREATE TABLE Base_value (ID TEXT, Name TEXT, StarBase1 TEXT, StarBase2 TEXT, StarBase3 TEXT,
  QDamage TEXT, WDamage TEXT, EDamage TEXT, RDamage TEXT, StarGrowth1 TEXT, StarGrowth2 TEXT,
  StarGrowth3 TEXT, QGrow TEXT, WGrow TEXT, EGrow TEXT, RGrow TEXT);
INSERT INTO Base_value VALUES
  ('英雄ID', '名称', '攻击星级基础', '防御星级基础', '生命星级基础', 'Q伤害', 'W伤害', 'E伤害', 'R伤害',
   '攻击星级成长', '防御星级成长', '生命星级成长', 'Q成长', 'W成长', 'E成长', 'R成长'),
  ('string', 'string', 'float', 'float', 'float', 'int', 'int', 'int', 'int', 'float', 'float',
   'float', 'int', 'int', 'int', 'int'),
  ('1002', '剑士', '20', '10', '200', '30', '25', '20', '60', '2', '1', '20', '5', '4', '3', '10'),
  ('1003', '弓手', '25', '6', '150', '35', '30', '20', '70', '2.5', '0.6', '15', '6', '5', '3', '12'),
  ('1004', '法师', '30', '5', '120', '40', '35', '30', '90', '3', '0.5', '12', '7', '6', '5', '15'),
  ('1005', '圣骑士', '15', '20', '300', '20', '20', '40', '50', '1.5', '2', '30', '4', '4', '6', '8');
