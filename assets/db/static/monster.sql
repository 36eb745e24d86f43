-- Every fighting role: heroes, monsters, projectiles' owners and map roles. res names the
-- "monster_res" row, the role file (res + "Data.plist") and the sheets (res + "_role" ...).
-- enemyType: 1 normal, 2 elite, 3 boss.
CREATE TABLE monster (id TEXT, name TEXT, res TEXT, ai TEXT, attribute TEXT, posX TEXT,
  scale TEXT, paBody TEXT, enemyType TEXT);
INSERT INTO monster VALUES
  ('编号', '名称', '资源', '智能', '属性组', '位置', '缩放', '体型', '级别'),
  ('string', 'string', 'string', 'int', 'string', 'int', 'float', 'int', 'int'),
  ('1002', '剑士', '1002', '1', '1002', '0', '1', '0', '1'),
  ('1003', '法师', '1003', '2', '1003', '0', '1', '0', '1'),
  ('1004', '弓手', '1004', '2', '1004', '0', '1', '0', '1'),
  ('1005', '骑士', '1005', '1', '1005', '0', '1', '0', '1'),
  ('2001', '哥布林', '2001', '1', '2001', '0', '1', '0', '1'),
  ('2002', '哥布林弓手', '2002', '2', '2002', '0', '1', '0', '2'),
  ('2003', '巨魔', '2003', '1', '2003', '0', '1.5', '1', '3'),
  ('4001', '木桶', '4001', '0', '4001', '600', '1', '5', '1'),
  ('3001', '箭', '3001', '0', '0', '0', '1', '0', '1'),
  ('glow_lamp', '灯笼', '4001', '0', '4001', '0', '1', '5', '1');
