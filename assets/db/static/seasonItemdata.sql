-- Items of the season tower; a row here replaces an item row with the same id.
CREATE TABLE seasonItemdata (No TEXT, ID TEXT, Name TEXT, BagType TEXT, BigType TEXT, SubType TEXT,
  Sequence TEXT, LV TEXT, Quality TEXT, Icon TEXT, "Desc" TEXT, Detail TEXT, Price TEXT,
  FoldCount TEXT, ISCanUse TEXT, CopyID TEXT, SmallIcon TEXT, DropIcon TEXT);
INSERT INTO seasonItemdata VALUES
  ('编号', '物品ID', '名称', '背包类型', '大类', '小类', '排序', '等级', '品质', '图标', '描述', '详情',
   '售价', '堆叠', '可使用', '关联ID', '小图标', '掉落图标'),
  ('int', 'int', 'string', 'int', 'int', 'int', 'int', 'int', 'int', 'string', 'string', 'string',
   'int', 'int', 'int', 'int', 'string', 'string'),
  ('1', '5001', '赛季宝箱', '1', '4', '0', '200', '1', '4', 'item_season_chest.png', '赛季宝箱描述', '', '0', '99', '1', '0', 'item_season_chest_s.png', 'drop_item.png'),
  ('2', '5101', '赛季之剑', '2', '1', '0', '210', '10', '5', 'equip_sword_season.png', '武器描述', '', '0', '1', '0', '0', 'equip_sword_season_s.png', 'drop_equip.png');
