-- Resources of a role: extra role files, extra sheets, thrown projectile ids (";"-lists,
-- "0" for none), speed and AI distance. spriteScale is kept for the editors; the game uses 1.
CREATE TABLE monster_res (id TEXT, name TEXT, dataRes TEXT, imgRes TEXT, throwRes TEXT,
  speed TEXT, aiDistance TEXT, spriteScale TEXT);
INSERT INTO monster_res VALUES
  ('编号', '名称', '数据', '图片', '投射物', '速度', '智能距离', '缩放'),
  ('string', 'string', 'string', 'string', 'string', 'float', 'float', 'float'),
  ('1002', '剑士', '', '', '0', '12', '100', '1'),
  ('1003', '法师', '', '', '0', '10', '300', '1'),
  ('1004', '弓手', '', '', '3001', '10', '350', '1'),
  ('1005', '骑士', '', '', '0', '11', '100', '1'),
  ('2001', '哥布林', '', '', '0', '8', '80', '1'),
  ('2002', '哥布林弓手', '', '', '3001', '7', '320', '1'),
  ('2003', '巨魔', '', '', '0', '6', '120', '2'),
  ('4001', '木桶', '', '', '0', '0', '0', '1'),
  ('3001', '箭', '', '', '0', '0', '0', '1');
