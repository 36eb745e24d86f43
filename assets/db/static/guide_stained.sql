-- Tutorial guides of a returning player (tutorial type 3), laid out as guide_new.
CREATE TABLE guide_stained (No TEXT, ID TEXT, TriggerType TEXT, TriggerValue TEXT, MainUI TEXT, CloseAllUI TEXT, CompletIndex TEXT, Step TEXT, Data TEXT, Note TEXT);
INSERT INTO guide_stained VALUES
  ('编号', '引导', '触发类型', '触发值', '主界面', '关闭界面', '完成步骤', '步骤', '数据', '说明'),
  ('int', 'int', 'int', 'int', 'int', 'int', 'int', 'string', 'string', 'string'),
  ('1', '21', '12', '0', '1', '0', '0', '2101;2102', '0', '欢迎回来');
