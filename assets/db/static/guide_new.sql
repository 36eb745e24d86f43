-- Tutorial guides of a fresh install (tutorial type 2) in the order they are offered; Step
-- lists their step codes in playing order. Trigger types: 10 the current mission is the value
-- (the first guide: the first guided battle, whose heroes are its Data), 11 the victory screen
-- of that mission, 12 the main city is on screen.
CREATE TABLE guide_new (No TEXT, ID TEXT, TriggerType TEXT, TriggerValue TEXT, MainUI TEXT, CloseAllUI TEXT, CompletIndex TEXT, Step TEXT, Data TEXT, Note TEXT);
INSERT INTO guide_new VALUES
  ('编号', '引导', '触发类型', '触发值', '主界面', '关闭界面', '完成步骤', '步骤', '数据', '说明'),
  ('int', 'int', 'int', 'int', 'int', 'int', 'int', 'string', 'string', 'string'),
  ('1', '1', '10', '101', '0', '0', '0', '1001;1002;1003;1004;1005', '1002;1003', '第一场战斗'),
  ('2', '2', '11', '101', '0', '0', '0', '1101;1102', '0', '第一场胜利'),
  ('3', '3', '12', '0', '1', '0', '0', '1201;1202;1203;1204;1205', '0', '第一次进入主城');
