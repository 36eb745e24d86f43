-- What winning a mission gives; diamonds only on the first win.
CREATE TABLE mission_reward (id TEXT, sort TEXT, name TEXT, exp TEXT, copper TEXT,
  diamond TEXT);
INSERT INTO mission_reward VALUES
  ('编号', '排序', '名称', '经验', '铜币', '钻石'),
  ('string', 'int', 'string', 'int', 'int', 'int'),
  ('101', '1', '森林入口', '50', '500', '10'),
  ('102', '2', '森林深处', '80', '800', '10'),
  ('8001', '1', '悬赏令', '100', '3000000000', '20'),
  ('4001', '3', '林间小径', '60', '600', '10'),
  ('4025', '4', '森林入口', '50', '500', '10'),
  ('4026', '5', '森林深处', '80', '800', '10'),
  ('20001', '1', '英雄副本', '60', '600', '0');
