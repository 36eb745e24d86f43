-- Temporary until the tower modes bring their own tables: the season tower's monster level and
-- score per mission and kind (no elite row: elites of the season tower give nothing).
CREATE TABLE seasonTower_group (id TEXT, monsterLevel TEXT, exp TEXT);
INSERT INTO seasonTower_group VALUES
  ('编号', '怪物等级', '积分'),
  ('string', 'int', 'int'),
  ('6001_1', '7', '12'),
  ('6001_3', '9', '120');
