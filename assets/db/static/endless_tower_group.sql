-- Temporary until the tower modes bring their own tables: the endless tower's monster level and
-- score per mission and kind (id: mission id, "_", 1 normal, 2 elite, 3 boss).
CREATE TABLE endless_tower_group (id TEXT, monsterLevel TEXT, exp TEXT);
INSERT INTO endless_tower_group VALUES
  ('编号', '怪物等级', '积分'),
  ('string', 'int', 'int'),
  ('5001_1', '5', '10'),
  ('5001_2', '6', '30'),
  ('5001_3', '8', '100');
