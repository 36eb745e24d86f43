-- Mission modes: the chapters of each mission type (a ";"-list or a single id). The towers' floors
-- come in the order of the chapter rows (mode 5 from mission_chapters, 6 from
-- seasonMissionChapters).
CREATE TABLE mission_mode (id TEXT, name TEXT, type TEXT, chapter TEXT);
INSERT INTO mission_mode VALUES
  ('编号', '名称', '类型', '章节'),
  ('int', 'string', 'int', 'string'),
  ('1', '剧情', '1', '1'),
  ('2', '悬赏', '2', '2'),
  ('3', '英雄', '4', '3'),
  ('4', '无尽之塔', '5', '51;52;53;54'),
  ('5', '赛季之塔', '6', '61;62;63');
