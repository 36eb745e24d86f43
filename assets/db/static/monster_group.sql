-- Waves of monsters. type: 1 left edge, 2 right edge, 4 near the farthest hero, 5 one random
-- side, 6 a stream, other values a random side per monster. over: enemies still alive when the
-- next group of the trigger comes. "yingxiongfuben" stands for the hero of the hero dungeon.
CREATE TABLE monster_group (id TEXT, name TEXT, type TEXT, posX TEXT, monster TEXT, num TEXT,
  over TEXT);
INSERT INTO monster_group VALUES
  ('编号', '名称', '出现方式', '位置', '怪物', '数量', '剩余'),
  ('string', 'string', 'int', 'float', 'string', 'string', 'int'),
  ('1001', '小兵', '1', '0', '2001', '3', '0'),
  ('1002', '小兵和弓手', '2', '0', '2001;2002', '2;2', '1'),
  ('1003', '首领', '5', '0', '2003', '1', '0'),
  ('1004', '兵流', '6', '0', '2001', '4', '0'),
  ('1005', '英雄', '2', '0', 'yingxiongfuben', '1', '0'),
  ('1006', '兵流和弓手', '6', '0', '2001;2002', '2;1', '0'),
  ('9001', '木桶', '3', '600', '4001', '1', '0');
