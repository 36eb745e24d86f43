-- Battle AI rows: an action list and a weight list of equal length (";"-separated). Actions:
-- 2 roam, 3 back off or attack, 4 attack or skill, 5 heal when hurt.
CREATE TABLE ai (id TEXT, name TEXT, actions TEXT, weights TEXT);
INSERT INTO ai VALUES
  ('编号', '名称', '行为', '权重'),
  ('string', 'string', 'string', 'string'),
  ('1', '近战', '2;3;4', '1;3;3'),
  ('2', '远程', '2;3;4', '2;3;1'),
  ('3', '治疗', '2;4;5', '1;2;3');
