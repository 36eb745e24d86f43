-- Chapters: their missions in play order; dropTips "0" means no chest tips.
CREATE TABLE mission_chapters (id TEXT, name TEXT, mission TEXT, dropTips TEXT);
INSERT INTO mission_chapters VALUES
  ('编号', '名称', '关卡', '宝箱'),
  ('string', 'string', 'string', 'string'),
  ('1', '森林', '101;102', 'chest_1'),
  ('2', '悬赏', '8001', '0'),
  ('3', '英雄', '4001', '0');
