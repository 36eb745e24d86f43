-- Experience figure per hero level.
CREATE TABLE exp (id TEXT, lv TEXT, exp TEXT);
INSERT INTO exp VALUES
  ('编号', '等级', '经验'),
  ('int', 'int', 'int'),
  ('1', '1', '100'), ('2', '2', '250'), ('3', '3', '450'), ('4', '4', '700'), ('5', '5', '1000'),
  ('6', '6', '1400'), ('7', '7', '1900'), ('8', '8', '2500'), ('9', '9', '3200'), ('10', '10', '4000');
