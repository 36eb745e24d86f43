-- Items, currencies included (ids 1-99 are currencies). Header, two editor rows, then data.
CREATE TABLE itemdata (No TEXT, ID TEXT, Name TEXT, BagType TEXT, BigType TEXT, SubType TEXT,
  Sequence TEXT, LV TEXT, Quality TEXT, Icon TEXT, "Desc" TEXT, Detail TEXT, Price TEXT,
  FoldCount TEXT, ISCanUse TEXT, CopyID TEXT, SmallIcon TEXT, DropIcon TEXT);
INSERT INTO itemdata VALUES
  ('编号', '物品ID', '名称', '背包类型', '大类', '小类', '排序', '等级', '品质', '图标', '描述', '详情',
   '售价', '堆叠', '可使用', '关联ID', '小图标', '掉落图标'),
  ('int', 'int', 'string', 'int', 'int', 'int', 'int', 'int', 'int', 'string', 'string', 'string',
   'int', 'int', 'int', 'int', 'string', 'string'),
  ('1', '1', '金币', '0', '0', '0', '1', '1', '1', 'item_coin.png', '金币描述', '', '0', '0', '0', '0', 'item_coin_s.png', 'drop_coin.png'),
  ('2', '2', '钻石', '0', '0', '0', '2', '1', '4', 'item_diamond.png', '钻石描述', '', '0', '0', '0', '0', 'item_diamond_s.png', 'drop_diamond.png'),
  ('3', '4', '水晶', '0', '0', '0', '3', '1', '3', 'item_crystal.png', '水晶描述', '', '0', '0', '0', '0', 'item_crystal_s.png', 'drop_crystal.png'),
  ('4', '6', '竞技币', '0', '0', '0', '4', '1', '3', 'item_arena_coin.png', '竞技币描述', '', '0', '0', '0', '0', 'item_arena_coin_s.png', 'drop_arena_coin.png'),
  ('5', '101', '经验药水', '1', '2', '1', '10', '1', '2', 'item_exp_potion.png', '经验药水描述', '', '50', '999', '1', '0', 'item_exp_potion_s.png', 'drop_item.png'),
  ('6', '201', '剑士魂石', '1', '2', '2', '20', '1', '3', 'item_soul_1002.png', '魂石描述', '', '100', '999', '0', '1002', 'item_soul_1002_s.png', 'drop_item.png'),
  ('7', '202', '弓手魂石', '1', '2', '2', '21', '1', '3', 'item_soul_1003.png', '魂石描述', '', '100', '999', '0', '1003', 'item_soul_1003_s.png', 'drop_item.png'),
  ('8', '203', '法师魂石', '1', '2', '2', '22', '1', '4', 'item_soul_1004.png', '魂石描述', '', '100', '999', '0', '1004', 'item_soul_1004_s.png', 'drop_item.png'),
  ('9', '204', '圣骑士魂石', '1', '2', '2', '23', '1', '5', 'item_soul_1005.png', '魂石描述', '', '100', '999', '0', '1005', 'item_soul_1005_s.png', 'drop_item.png'),
  ('10', '301', '升星石', '1', '2', '3', '30', '1', '4', 'item_star_stone.png', '升星石描述', '', '200', '999', '0', '0', 'item_star_stone_s.png', 'drop_item.png'),
  ('11', '1101', '铁剑', '2', '1', '0', '100', '1', '1', 'equip_sword_1.png', '武器描述', '', '0', '1', '0', '0', 'equip_sword_1_s.png', 'drop_equip.png'),
  ('12', '1102', '皮甲', '2', '1', '1', '101', '1', '1', 'equip_armor_1.png', '护甲描述', '', '0', '1', '0', '0', 'equip_armor_1_s.png', 'drop_equip.png'),
  ('13', '1103', '护符', '2', '1', '2', '102', '1', '2', 'equip_amulet_1.png', '饰品描述', '', '0', '1', '0', '0', 'equip_amulet_1_s.png', 'drop_equip.png'),
  ('14', '1201', '钢剑', '2', '1', '0', '110', '5', '3', 'equip_sword_2.png', '武器描述', '', '0', '1', '0', '0', 'equip_sword_2_s.png', 'drop_equip.png');
