-- Hit-stop and slow motion per hit level; RoleObject 1 the attacker, 2 the whole battle world.
CREATE TABLE hitLevel (id TEXT, LV TEXT, SharkLV TEXT, StopFrame TEXT, FPS TEXT, FpsTime TEXT,
  RoleObject TEXT, ISHited TEXT);
INSERT INTO hitLevel VALUES
  ('等级ID', '等级', '震屏等级', '停顿帧', '帧率', '持续时间', '作用对象', '命中生效'),
  ('int', 'int', 'int', 'int', 'int', 'float', 'int', 'int'),
  ('0', '0', '0', '0', '0', '0', '1', '1'),
  ('1', '1', '0', '1', '0', '0', '1', '1'),
  ('2', '2', '1', '2', '15', '0.2', '1', '1'),
  ('3', '3', '2', '3', '10', '0.5', '2', '1');
