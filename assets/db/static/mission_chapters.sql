-- Chapters: their missions in play order; dropTips "0" means no chest tips. The endless tower's
-- floors are chapters too: type holds each mission's floor type (0 Normal, 1 Elite, 2 Boss,
-- 3 Big Boss) and data the weights of how many missions a floor offers (the first the chance in
-- percent of 2, the next of 3, ...; a single number offers the boss alone).
CREATE TABLE mission_chapters (id TEXT, name TEXT, mission TEXT, dropTips TEXT, type TEXT, data TEXT);
INSERT INTO mission_chapters VALUES
  ('编号', '名称', '关卡', '宝箱', '关卡类型', '关卡数权重'),
  ('string', 'string', 'string', 'string', 'string', 'string'),
  ('1', '森林', '101;102;4001;4025;4026', 'chest_1', '', ''),
  ('2', '悬赏', '8001', '0', '', ''),
  ('3', '英雄', '20001', '0', '', ''),
  ('51', '第一层', '5001;5002;5003', '0', '0;1;2', '60;40'),
  ('52', '第二层', '5004;5005;5006;5007', '0', '0;0;1;2', '40;40;20'),
  ('53', '第三层', '5008;5009;5010', '0', '0;1;3', '100'),
  ('54', '第四层', '5011;5012', '0', '1;3', '30;30');
