-- Projectile definitions; flags are 0 or 1.
CREATE TABLE thrrow (thrrowid TEXT, Name TEXT, PosType TEXT, ObjectType TEXT, AttackTimes TEXT,
  Distance TEXT, ISTrackRole TEXT, ISOnlyAttackObject TEXT, ISPenetration TEXT);
INSERT INTO thrrow VALUES
  ('投射ID', '名称', '位置类型', '对象类型', '攻击次数', '距离', '追踪', '只攻击目标', '穿透'),
  ('string', 'string', 'int', 'int', 'int', 'int', 'int', 'int', 'int'),
  ('arrow', '箭', '1', '1', '1', '600', '0', '0', '0'),
  ('pierce_arrow', '穿透箭', '1', '1', '3', '800', '0', '0', '1'),
  ('fireball', '火球', '2', '1', '1', '500', '1', '1', '0'),
  ('3001', '箭', '0', '0', '1', '600', '0', '0', '0');
