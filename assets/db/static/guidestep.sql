-- Tutorial steps of tutorial type 1, which no player gets: guidestep_new without its last two
-- columns.
CREATE TABLE guidestep (id TEXT, Code TEXT, RestoreStep TEXT, RestoreGuide TEXT, Note TEXT, DisplayType TEXT, DecPanel TEXT, ClickType TEXT, Touch TEXT, ArrowType TEXT, DecType TEXT, Dec TEXT, StepEndType TEXT, StepEndValue TEXT, ActionType TEXT, BigBG TEXT, SmallBG TEXT);
INSERT INTO guidestep VALUES
  ('编号', '步骤', '恢复步骤', '恢复引导', '说明', '显示类型', '面板文字', '锚点', '区域', '箭头', '说明位置', '说明文字', '结束类型', '结束值', '动作', '遮罩', '角标'),
  ('int', 'int', 'int', 'int', 'string', 'int', 'string', 'int', 'string', 'int', 'int', 'string', 'int', 'int', 'int', 'int', 'int'),
  ('1', '3101', '0', '0', '新功能', '1', '新功能开启：竞技场', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
