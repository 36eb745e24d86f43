-- Daily tasks (every column read). Type is the reward's item id, Quantity its amount, Icon the
-- picture's name without ".png".
CREATE TABLE tasks (ID TEXT, TaskMsg TEXT, Requirement TEXT, Amount TEXT, Label TEXT, Type TEXT,
  Quantity TEXT, Duplicate TEXT, Icon TEXT, Name TEXT);
INSERT INTO tasks VALUES
  ('任务ID', '任务描述', '进度类型', '完成数量', '标签', '奖励物品', '奖励数量', '匹配文本', '图标', '名称'),
  ('string', 'string', 'int', 'int', 'int', 'int', 'int', 'string', 'string', 'string'),
  ('1', '完成3次关卡', '1', '3', '1', '1', '2000', '', 'task_mission', '关卡挑战'),
  ('2', '升级1次技能', '2', '1', '1', '1', '1000', '', 'task_skill', '技能提升'),
  ('3', '抽取1次宝箱', '3', '1', '2', '2', '20', '', 'task_chest', '宝箱抽取'),
  ('4', '使用剑士完成关卡', '7', '1', '2', '101', '2', '1002', 'task_hero', '英雄出战'),
  ('5', '抽取宝箱%d次', '19', '10', '2', '2', '50', '', 'task_chest', '宝箱抽取');
