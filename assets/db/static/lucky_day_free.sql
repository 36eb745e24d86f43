-- Lucky-wheel schedule: periods "d/m/yyyy-d/m/yyyy" (day first) and the wheel's content for
-- each. One editor row follows the header.
CREATE TABLE lucky_day_free (id TEXT, LotteryTime TEXT, LotteryRewardInfo TEXT);
INSERT INTO lucky_day_free VALUES
  ('编号', '时间段', '奖励'),
  ('1', '1/1/2026-31/3/2026', '1,1,5000|1,2,50|1,101,3|1,201,5|1,1,10000|1,2,100|1,301,1|1,1101,1'),
  ('2', '1/4/2026-30/6/2026', '1,1,6000|1,2,60|1,101,4|1,202,5|1,1,12000|1,2,120|1,301,1|1,1102,1'),
  ('3', '1/7/2026-31/12/2026', '1,1,8000|1,2,80|1,101,5|1,203,5|1,1,15000|1,2,150|1,301,2|1,1201,1'),
  ('4', '1/1/2027-31/12/2027', '1,1,8000|1,2,80|1,101,5|1,204,5|1,1,15000|1,2,150|1,301,2|1,1103,1');
