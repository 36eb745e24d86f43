-- Hero catalogue. Owned is the value a new save's hero row starts with; SoulStone is the
-- item id and count a duplicate of the hero turns into.
CREATE TABLE roleinfo (No TEXT, ID TEXT, Name TEXT, Image TEXT, Icon TEXT, Des TEXT, Star TEXT,
  PriceType TEXT, Price TEXT, SaleSellNumber TEXT, IsSale TEXT, IsFree TEXT, IsConvert TEXT,
  ConvertNum TEXT, IsGift TEXT, Owned TEXT, SoulStone TEXT);
INSERT INTO roleinfo VALUES
  ('编号', '英雄ID', '名称', '立绘', '头像', '描述', '星级', '价格类型', '价格', '折扣价', '是否打折',
   '是否免费', '是否兑换', '兑换数量', '是否礼包', '初始拥有', '魂石'),
  ('int', 'string', 'string', 'string', 'string', 'string', 'int', 'int', 'int', 'int', 'int',
   'int', 'int', 'int', 'int', 'string', 'string'),
  ('1', '1002', '剑士', 'hero_1002.png', 'icon_1002.png', '剑士描述', '1', '2', '0', '0', '0', '1', '0', '0', '0', '1', '201:10'),
  ('2', '1003', '弓手', 'hero_1003.png', 'icon_1003.png', '弓手描述', '1', '2', '0', '0', '0', '1', '0', '0', '0', '1', '202:10'),
  ('3', '1004', '法师', 'hero_1004.png', 'icon_1004.png', '法师描述', '2', '2', '300', '240', '1', '0', '0', '0', '0', '0', '203:15'),
  ('4', '1005', '圣骑士', 'hero_1005.png', 'icon_1005.png', '圣骑士描述', '3', '2', '680', '0', '0', '0', '1', '80', '1', '0', '204:20');
