-- Reactions of a struck role, keyed by type (read from the first column on).
CREATE TABLE beAttack (type TEXT, LV TEXT, ISFlapX TEXT);
INSERT INTO beAttack VALUES
  ('受击类型', '受击等级', '可翻转'),
  ('string', 'int', 'int'),
  ('1', '1', '1'),
  ('2', '2', '1'),
  ('3', '3', '0');
