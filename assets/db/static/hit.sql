-- Hits of the attack animations, per role. One editor row follows the header.
CREATE TABLE hit (id TEXT, RoleID TEXT, HitName TEXT, BeAttackEffect TEXT, ShakeLV TEXT,
  AttackLV TEXT, BeAttackName TEXT, Hurt TEXT);
INSERT INTO hit VALUES
  ('编号', '角色ID', '打击名', '受击特效', '震动等级', '攻击等级', '受击类型', '伤害系数'),
  ('1', '1002', 'hit_a1', 'eff_hit_1', '1', '1', '1', '1'),
  ('2', '1002', 'hit_a2', 'eff_hit_1', '1', '1', '1', '1.2'),
  ('3', '1002', 'hit_q1', 'eff_hit_2', '2', '2', '2', '1.5'),
  ('4', '1002', 'hit_r1', 'eff_hit_3', '3', '3', '3', '2'),
  ('5', '1003', 'hit_a1', 'eff_hit_arrow', '0', '1', '1', '1'),
  ('6', '1003', 'hit_q1', 'eff_hit_arrow', '1', '2', '2', '0.8'),
  ('7', '1004', 'hit_a1', 'eff_hit_fire', '1', '1', '1', '1'),
  ('8', '1005', 'hit_a1', 'eff_hit_1', '1', '1', '1', '1'),
  ('9', '2001', 'hit_a1', 'eff_hit_1', '1', '1', '1', '1'),
  ('10', '2003', 'hit_a1', 'eff_hit_3', '2', '3', '3', '1.5'),
  ('11', '3001', 'hit_arrow', 'eff_hit_arrow', '0', '1', '1', '1'),
  ('12', '1004', 'hit_q1', 'eff_hit_fire', '2', '2', '2', '1.5'),
  ('13', '1005', 'hit_q1', 'eff_hit_2', '2', '2', '2', '1.2');
