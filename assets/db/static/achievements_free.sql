-- Achievements (every column read). Key is the name the host's achievement service knows.
CREATE TABLE achievements_free (ID TEXT, Describe TEXT, Type TEXT, Data TEXT, Key TEXT);
INSERT INTO achievements_free VALUES
  ('成就ID', '描述', '计数类型', '目标数量', '平台键'),
  ('string', 'string', 'int', 'int', 'string'),
  ('1', '通关10个关卡', '1', '10', 'ach_mission_10'),
  ('2', '通关50个关卡', '1', '50', 'ach_mission_50'),
  ('3', '拥有3名英雄', '2', '3', 'ach_hero_3'),
  ('4', '击败1000个敌人', '3', '1000', 'ach_kill_1000'),
  ('5', '抽取10次金币宝箱', '7', '10', 'ach_coin_chest_10'),
  ('6', '抽取10次钻石宝箱', '8', '10', 'ach_diamond_chest_10');
