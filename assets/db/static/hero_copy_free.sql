-- The daily hero dungeon's hero pairs, "hero;hero", offered one pair a day in turn. One editor
-- row follows the header.
CREATE TABLE hero_copy_free (id TEXT, heros TEXT, name TEXT);
INSERT INTO hero_copy_free VALUES
  ('编号', '英雄', '名称'),
  ('1', '1004;1005', '法师和圣骑士'),
  ('2', '1002;1003', '剑士和弓手'),
  ('3', '1003;1004', '弓手和法师');
