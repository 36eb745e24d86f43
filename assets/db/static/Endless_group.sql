-- End-mode drops per wave w: id 100 + w normal, 200 + w elite, 300 + w boss. copperNum is
-- what the wave is worth.
CREATE TABLE Endless_group (id TEXT, monsterLevel TEXT, exp TEXT, copper TEXT, dropType TEXT,
  items TEXT, probBase TEXT, copperNum TEXT);
INSERT INTO Endless_group VALUES
  ('编号', '怪物等级', '经验', '铜币', '掉落方式', '物品', '概率基数', '波次铜币'),
  ('string', 'int', 'int', 'string', 'int', 'string', 'int', 'int');
INSERT INTO Endless_group
  WITH RECURSIVE wave(w) AS (SELECT 1 UNION ALL SELECT w + 1 FROM wave WHERE w < 50)
  SELECT CAST(100 * kind + w AS TEXT), CAST(w AS TEXT), CAST(5 * kind * w AS TEXT),
         CAST(10 * kind * w AS TEXT), '1', '101;' || CAST(10 * kind AS TEXT), '100',
         CAST(50 * w AS TEXT)
  FROM wave, (SELECT 1 AS kind UNION ALL SELECT 2 UNION ALL SELECT 3);
