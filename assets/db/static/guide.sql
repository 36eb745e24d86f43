-- Tutorial guides of tutorial type 1: guide_new without its last two columns.
CREATE TABLE guide (No TEXT, ID TEXT, TriggerType TEXT, TriggerValue TEXT, MainUI TEXT, CloseAllUI TEXT, CompletIndex TEXT, Step TEXT);
INSERT INTO guide VALUES
  ('编号', '引导', '触发类型', '触发值', '主界面', '关闭界面', '完成步骤', '步骤'),
  ('int', 'int', 'int', 'int', 'int', 'int', 'int', 'string'),
  ('1', '31', '12', '0', '1', '0', '0', '3101');
