-- Shop chests: the currency and prices of one and ten draws, weights of the equipment
-- qualities 1, 2, 3, ... and the star of the equipment given.
CREATE TABLE chest (id TEXT, ChestID TEXT, Name TEXT, Icon TEXT, Des TEXT, VirtualType TEXT,
  OnePrice TEXT, TenPrice TEXT, Probability TEXT, Star TEXT);
INSERT INTO chest VALUES
  ('编号', '宝箱ID', '名称', '图标', '描述', '货币', '单抽价格', '十连价格', '品质权重', '星级'),
  ('int', 'int', 'string', 'string', 'string', 'int', 'int', 'int', 'string', 'int'),
  ('1', '1', '青铜宝箱', 'chest_bronze.png', '青铜宝箱描述', '1', '5000', '45000', '70;25;5', '1'),
  ('2', '2', '白银宝箱', 'chest_silver.png', '白银宝箱描述', '2', '100', '900', '40;40;15;5', '2'),
  ('3', '3', '黄金宝箱', 'chest_gold.png', '黄金宝箱描述', '2', '300', '2700', '0;30;45;20;5', '3');
