-- Countries of the leaderboard rows: the localised country name (as the host's "Location" reads
-- after localisation) and its flag picture. One editor row follows the header.
CREATE TABLE Country (Country TEXT, Icon TEXT);
INSERT INTO Country VALUES
  ('国家', '国旗'),
  ('中国', 'CN.png'),
  ('美国', 'US.png'),
  ('德国', 'DE.png'),
  ('Germany', 'DE.png'),
  ('China', 'CN.png'),
  ('United States', 'US.png');
