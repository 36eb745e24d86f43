-- Attribute growth groups: types (0 attack, 1 defence, 2 life, 3 crit in ten-thousandths),
-- bases and growths per level, entry i of the three lists belonging together. A hero's group
-- carries the hero's id.
CREATE TABLE attr_group (id TEXT, Name TEXT, types TEXT, bases TEXT, growths TEXT);
INSERT INTO attr_group VALUES
  ('组ID', '名称', '属性类型', '基础值', '成长值'),
  ('string', 'string', 'string', 'string', 'string'),
  ('1002', '剑士', '0;1;2;3', '100;50;1000;500', '10;5;100;0'),
  ('1003', '弓手', '0;1;2;3', '120;30;800;800', '12;3;80;0'),
  ('1004', '法师', '0;1;2;3', '140;25;700;600', '14;2.5;70;0'),
  ('1005', '圣骑士', '0;1;2;3', '80;80;1500;300', '8;8;150;0'),
  ('2001', '哥布林', '0;1;2;3', '40;20;400;0', '4;2;40;0'),
  ('2002', '哥布林弓手', '0;1;2;3', '50;15;300;500', '5;1.5;30;0'),
  ('2003', '巨魔', '0;1;2;3', '90;60;2500;300', '9;6;250;0'),
  ('4001', '木桶', '0;1;2;3', '0;10;200;0', '0;1;20;0');
