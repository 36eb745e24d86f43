-- Battle maps: res names the layer file (res + "Data.plist").
CREATE TABLE map (id TEXT, sort TEXT, name TEXT, res TEXT);
INSERT INTO map VALUES
  ('编号', '排序', '名称', '资源'),
  ('int', 'int', 'string', 'string'),
  ('1', '1', '森林', 'map_forest');
