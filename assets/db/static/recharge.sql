-- Top-up packs of the shop.
CREATE TABLE recharge (No TEXT, ID TEXT, Icon TEXT, ItemID TEXT, Price TEXT, Num TEXT, Type TEXT,
  PriceRmb TEXT);
INSERT INTO recharge VALUES
  ('编号', '商品ID', '图标', '物品ID', '价格', '数量', '类型', '人民币价格'),
  ('int', 'string', 'string', 'int', 'int', 'int', 'int', 'int'),
  ('1', 'diamond_60', 'recharge_1.png', '2', '99', '60', '1', '6'),
  ('2', 'diamond_300', 'recharge_2.png', '2', '499', '300', '1', '30'),
  ('3', 'diamond_980', 'recharge_3.png', '2', '1499', '980', '1', '98');
