-- Daily attempts of missions: times, resets and the reset prices (";"-list).
CREATE TABLE mission_expand (No TEXT, ID TEXT, Times TEXT, ResetTimes TEXT, ResetPrice TEXT);
INSERT INTO mission_expand VALUES
  ('编号', '关卡ID', '次数', '重置次数', '重置价格'),
  ('int', 'string', 'int', 'int', 'string'),
  ('1', '8001', '3', '2', '20;50');
