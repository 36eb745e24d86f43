-- The season tower's floors, laid out as the endless tower's floors of mission_chapters.
CREATE TABLE seasonMissionChapters (id TEXT, name TEXT, mission TEXT, type TEXT, data TEXT);
INSERT INTO seasonMissionChapters VALUES
  ('编号', '名称', '关卡', '关卡类型', '关卡数权重'),
  ('string', 'string', 'string', 'string', 'string'),
  ('61', '赛季一层', '6001;6002;6003', '0;1;2', '50;50'),
  ('62', '赛季二层', '6004;6005;6006', '0;0;2', '70;30'),
  ('63', '赛季三层', '6007;6008', '1;3', '');
