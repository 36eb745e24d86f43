-- Tips of the loading screen, in Chinese source text (translated through the language table).
CREATE TABLE loading (id TEXT, Alert TEXT);
INSERT INTO loading VALUES
  ('编号', '提示'),
  ('int', 'string'),
  ('1', '升级技能可以大幅提升英雄战斗力'),
  ('2', '升星需要消耗英雄魂石'),
  ('3', '每日任务每天都会刷新');
