-- Shop chests: the currency and prices of one and ten draws, weights of the equipment
-- qualities 1, 2, 3, ... and the star of the equipment given. The rows alternate coin and
-- diamond chests in rising star (the chest shop's two tabs read them so).
CREATE TABLE chest (id TEXT, ChestID TEXT, Name TEXT, Icon TEXT, Des TEXT, VirtualType TEXT,
  OnePrice TEXT, TenPrice TEXT, Probability TEXT, Star TEXT);
INSERT INTO chest VALUES
  ('编号', '宝箱ID', '名称', '图标', '描述', '货币', '单抽价格', '十连价格', '品质权重', '星级'),
  ('int', 'int', 'string', 'string', 'string', 'int', 'int', 'int', 'string', 'int'),
  ('1', '1', '青铜宝箱', 'box1.png', '金币宝箱描述', '1', '2000', '18000', '60;30;10', '1'),
  ('2', '2', '白银宝箱', 'box6.png', '钻石宝箱描述', '2', '50', '450', '0;50;35;12;3', '1'),
  ('3', '3', '青铜宝箱', 'box2.png', '金币宝箱描述', '1', '4000', '36000', '60;30;10', '2'),
  ('4', '4', '白银宝箱', 'box7.png', '钻石宝箱描述', '2', '100', '900', '0;50;35;12;3', '2'),
  ('5', '5', '青铜宝箱', 'box3.png', '金币宝箱描述', '1', '6000', '54000', '60;30;10', '3'),
  ('6', '6', '黄金宝箱', 'box8.png', '钻石宝箱描述', '2', '150', '1350', '0;45;35;15;5', '3'),
  ('7', '7', '白银宝箱', 'box4.png', '金币宝箱描述', '1', '8000', '72000', '55;30;15', '4'),
  ('8', '8', '黄金宝箱', 'box9.png', '钻石宝箱描述', '2', '200', '1800', '0;40;35;18;7', '4'),
  ('9', '9', '黄金宝箱', 'box5.png', '金币宝箱描述', '1', '10000', '90000', '50;30;20', '5'),
  ('10', '10', '黄金宝箱', 'box10.png', '钻石宝箱描述', '2', '300', '2700', '0;35;35;20;10', '5');
