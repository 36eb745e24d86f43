-- End-mode bonuses: 5453-5455 the attack, defence and life items; other rows the random bonuses
-- (5456 holds the id of the active one). kind 4 raises the coin-drop chance.
CREATE TABLE Props_property (id TEXT, text1 TEXT, percent TEXT, text3 TEXT, text4 TEXT,
  kind TEXT);
INSERT INTO Props_property VALUES
  ('编号', '名称', '百分比', '描述', '图标', '种类'),
  ('string', 'string', 'int', 'string', 'string', 'int'),
  ('5453', '攻击药剂', '120', '攻击提升20%', 'icon_attack.png', '0'),
  ('5454', '防御药剂', '115', '防御提升15%', 'icon_defense.png', '1'),
  ('5455', '生命药剂', '130', '生命提升30%', 'icon_life.png', '2'),
  ('1', '招财', '150', '金币掉落提升50%', 'icon_coin.png', '4'),
  ('2', '狂暴', '125', '攻击提升25%', 'icon_attack.png', '0');
