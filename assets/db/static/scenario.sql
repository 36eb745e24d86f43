-- Dialogue lines of the tutorial, keyed by Code; one editor row follows the header. HeroID
-- speaks (portrait "guide/<id>__e.png"; 1011 is the guide 凯瑟琳), on the left for Flip 0 and
-- the right otherwise; MessageBgType 1 dims the game behind the lines, any other value shows
-- the picture PlayBG under "guide/".
CREATE TABLE scenario (id TEXT, Code TEXT, HeroID TEXT, HeroRect TEXT, Dec TEXT, DesRect TEXT, Flip TEXT, ActionType TEXT, PlayBG TEXT, MessageBgType TEXT);
INSERT INTO scenario VALUES
  ('编号', '编码', '英雄', '头像区域', '对话', '对话区域', '翻转', '动作', '背景', '背景类型'),
  ('1', '1', '1011', '0;0;351;457', '勇士，你终于醒了！怪物正在袭击森林。', '0;0;395;120', '0', '0', '0', '1'),
  ('2', '2', '1002', '0;0;351;457', '交给我吧，我这就把它们赶走！', '0;0;395;120', '1', '0', '0', '1'),
  ('3', '3', '1011', '0;0;351;457', '先学会移动和攻击，再去消灭它们。', '0;0;395;120', '0', '0', '0', '1'),
  ('4', '4', '1011', '0;0;351;457', '欢迎来到主城！这里是你的大本营。', '0;0;395;120', '0', '0', '0', '1'),
  ('5', '5', '1002', '0;0;351;457', '在主城可以培养英雄，让队伍变得更强。', '0;0;395;120', '1', '0', '0', '1');
