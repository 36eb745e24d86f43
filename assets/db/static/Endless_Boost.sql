-- The endless tower's inspire levels: the value is the heroes' starting life percent and the
-- attack and defence percent of the run's battles; a level is bought with the item and count.
CREATE TABLE Endless_Boost (upgradeLv TEXT, value TEXT, percent TEXT, itemId TEXT, itemCount TEXT);
INSERT INTO Endless_Boost VALUES
  ('鼓舞等级', '加成', '加成文字', '消耗物品', '消耗数量'),
  ('int', 'int', 'string', 'int', 'int'),
  ('1', '110', '+10%', '2', '20'),
  ('2', '120', '+20%', '2', '40'),
  ('3', '135', '+35%', '2', '80');
