-- Temporary until the tower modes bring their own tables: the attack and defence percentage of
-- each inspire level of the endless tower.
CREATE TABLE Endless_Boost (id TEXT, upgradeLv TEXT, value TEXT);
INSERT INTO Endless_Boost VALUES
  ('编号', '鼓舞等级', '加成'),
  ('string', 'int', 'int'),
  ('1', '0', '100'),
  ('2', '1', '110'),
  ('3', '2', '120'),
  ('4', '3', '135');
