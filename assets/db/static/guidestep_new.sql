-- Tutorial steps of a fresh install (tutorial type 2), one per row, keyed by Code. Display
-- types: 1 new-function popup (DecPanel), 2 highlight of Touch ("x;y;width;height") moved by
-- the window anchor ClickType, 4 a pause, 9 dialogue of the scenario lines in Data, 10 reward
-- of Data ("id;amount" joined by "|"), 11 one dialogue line (DecPanel). End type 0 ends the
-- step when its screen is done, 4 on the next tap; StepEndValue is a delay in milliseconds.
-- A restart resumes at RestoreStep of RestoreGuide (0: the tutorial is over). UIData lists
-- "element,event" pairs for the screens: 1,0 hides the battle's pause button, 0,3 stops the
-- city from scrolling, 0,8 asks for the sign-in when the step ends. Codes up to 1008 keep the
-- first battle from pausing and its monsters from hurting.
CREATE TABLE guidestep_new (id TEXT, Code TEXT, RestoreStep TEXT, RestoreGuide TEXT, Note TEXT, DisplayType TEXT, DecPanel TEXT, ClickType TEXT, Touch TEXT, ArrowType TEXT, DecType TEXT, Dec TEXT, StepEndType TEXT, StepEndValue TEXT, ActionType TEXT, BigBG TEXT, SmallBG TEXT, Data TEXT, UIData TEXT);
INSERT INTO guidestep_new VALUES
  ('编号', '步骤', '恢复步骤', '恢复引导', '说明', '显示类型', '面板文字', '锚点', '区域', '箭头', '说明位置', '说明文字', '结束类型', '结束值', '动作', '遮罩', '角标', '数据', '界面'),
  ('int', 'int', 'int', 'int', 'string', 'int', 'string', 'int', 'string', 'int', 'int', 'string', 'int', 'int', 'int', 'int', 'int', 'string', 'string'),
  ('1', '1001', '1001', '1', '战斗开场对话', '9', '', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1;2;3', '1,0'),
  ('2', '1002', '1001', '1', '稍候', '4', '', '0', '0', '0', '0', '0', '0', '1000', '0', '0', '0', '0', '0'),
  ('3', '1003', '1001', '1', '方向键', '2', '', '4', '40;45;300;125', '1', '4', '按住方向键移动英雄', '4', '0', '0', '1', '1', '0', '0'),
  ('4', '1004', '1001', '1', '攻击键', '2', '', '5', '-172;52;120;120', '1', '3', '点击攻击键攻击敌人', '4', '0', '0', '1', '1', '0', '0'),
  ('5', '1005', '1001', '1', '战斗目标', '11', '消灭所有敌人，赢得胜利！', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  ('6', '1101', '1201', '3', '胜利奖励', '10', '', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1;500|2;20', '0'),
  ('7', '1102', '1201', '3', '返回主城', '2', '', '1', '-250;-180;150;70', '1', '1', '返回主城', '4', '0', '0', '1', '1', '0', '0'),
  ('8', '1201', '1201', '3', '主城对话', '9', '', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '4;5', '0,3'),
  ('9', '1202', '1201', '3', '英雄按钮', '2', '', '5', '-265;55;80;80', '1', '3', '点击英雄，查看你的队伍', '4', '0', '0', '1', '1', '0', '0'),
  ('10', '1203', '1201', '3', '英雄说明', '11', '在这里可以升级技能、提升星级。', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  ('11', '1204', '1201', '3', '新功能', '1', '新功能开启：英雄培养', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'),
  ('12', '1205', '0', '0', '主城奖励', '10', '', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1;1000', '0,8');
