-- What raising a hero to a star costs. Every column is read, the row's own id included.
CREATE TABLE Consume (InstantiateID TEXT, ID TEXT, Name TEXT, Star TEXT, SoulID TEXT,
  SoulNum TEXT, StarID TEXT, StarNum TEXT, CoinID TEXT, CoinNum TEXT, GemID TEXT, GemNum TEXT);
INSERT INTO Consume VALUES
  ('编号', '英雄ID', '名称', '目标星级', '魂石ID', '魂石数量', '升星石ID', '升星石数量', '金币ID', '金币数量', '钻石ID', '钻石数量'),
  ('string', 'string', 'string', 'int', 'string', 'int', 'string', 'int', 'string', 'int', 'string', 'int'),
  ('1', '1002', '剑士', '2', '201', '10', '301', '1', '1', '5000', '2', '0'),
  ('2', '1002', '剑士', '3', '201', '30', '301', '2', '1', '20000', '2', '0'),
  ('3', '1002', '剑士', '4', '201', '60', '301', '4', '1', '0', '2', '200'),
  ('4', '1003', '弓手', '2', '202', '10', '301', '1', '1', '5000', '2', '0'),
  ('5', '1003', '弓手', '3', '202', '30', '301', '2', '1', '20000', '2', '0'),
  ('6', '1004', '法师', '3', '203', '30', '301', '2', '1', '0', '2', '50'),
  ('7', '1005', '圣骑士', '4', '204', '60', '301', '4', '1', '0', '2', '300');
