-- Drops of the story, reward and hero missions. copper: ";"-list, the first number is used.
-- dropType 1 picks one item by weight, 2 rolls every item; items "id;probability|...";
-- probBase is the roll's range.
CREATE TABLE drop_group (id TEXT, name TEXT, exp TEXT, copper TEXT, dropType TEXT, items TEXT,
  probBase TEXT);
INSERT INTO drop_group VALUES
  ('编号', '名称', '经验', '铜币', '掉落方式', '物品', '概率基数'),
  ('string', 'string', 'int', 'string', 'int', 'string', 'int'),
  ('1', '小兵', '10', '20;40', '1', '101;30|301;20', '100'),
  ('2', '精英', '30', '60', '2', '101;50|1101;20', '100'),
  ('3', '首领', '100', '200', '2', '1201;100|301;50', '100'),
  ('4', '英雄首领', '100', '200', '1', '5465;100', '100'),
  ('5', '小兵宝石', '5', '10', '1', '0', '100');
