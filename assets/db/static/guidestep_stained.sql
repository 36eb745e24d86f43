-- Tutorial steps of a returning player (tutorial type 3), laid out as guidestep_new: a
-- welcome in the city, and no way back into it after a restart.
CREATE TABLE guidestep_stained (id TEXT, Code TEXT, RestoreStep TEXT, RestoreGuide TEXT, Note TEXT, DisplayType TEXT, DecPanel TEXT, ClickType TEXT, Touch TEXT, ArrowType TEXT, DecType TEXT, Dec TEXT, StepEndType TEXT, StepEndValue TEXT, ActionType TEXT, BigBG TEXT, SmallBG TEXT, Data TEXT, UIData TEXT);
INSERT INTO guidestep_stained VALUES
  ('编号', '步骤', '恢复步骤', '恢复引导', '说明', '显示类型', '面板文字', '锚点', '区域', '箭头', '说明位置', '说明文字', '结束类型', '结束值', '动作', '遮罩', '角标', '数据', '界面'),
  ('int', 'int', 'int', 'int', 'string', 'int', 'string', 'int', 'string', 'int', 'int', 'string', 'int', 'int', 'int', 'int', 'int', 'string', 'string'),
  ('1', '2101', '0', '0', '欢迎', '11', '欢迎回来，勇士！', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  ('2', '2102', '0', '0', '新功能', '1', '新功能开启：无尽之塔', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
