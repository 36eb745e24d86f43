-- Screen-shake patterns: offsets "x,y" separated by "|", keyed by type (read from the first
-- column on).
CREATE TABLE shake (MainKey TEXT, Type TEXT, Move TEXT);
INSERT INTO shake VALUES
  ('主键', '震动类型', '偏移'),
  ('string', 'string', 'string'),
  ('1', '1', '0,4|0,-4|0,2|0,-2|0,0'),
  ('2', '2', '6,6|-6,-6|4,-4|-4,4|2,2|0,0'),
  ('3', '3', '10,0|-10,0|8,6|-8,-6|6,0|-6,0|3,3|0,0');
