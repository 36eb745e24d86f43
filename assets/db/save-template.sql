-- The save template "rvq/rvq.plist": the tables of a new player's save. Every value is text.
-- The start-up sequence of the save inserts the player row, one role row per catalogue hero and
-- the starting coins and diamonds (masked), so the template holds no rows of those tables:
-- a `virtualitem` row here would stop the starting currencies from being written.

CREATE TABLE user (
  roleid TEXT,
  copper TEXT,
  gold TEXT,
  mission TEXT,
  chapters TEXT,
  reward_mission TEXT,
  reward_chapters TEXT,
  equip_pack_num TEXT,
  guided TEXT,
  rechare_total0 TEXT,
  rechare_total1 TEXT,
  giftVersion0 TEXT,
  giftVersion1 TEXT,
  isReceiveGift0 TEXT,
  isReceiveGift1 TEXT,
  sevenGiftVersion TEXT,
  sevenGiftTime TEXT,
  sevenGiftIndex TEXT,
  sevenGiftVersion1 TEXT,
  sevenGiftTime1 TEXT,
  sevenGiftIndex1 TEXT,
  festivalGiftVersion TEXT,
  isFestivalGift TEXT,
  christmasGiftVersion TEXT,
  isChristmasGift TEXT,
  taskTime TEXT,
  taskCount TEXT,
  taskData TEXT,
  GiftChargeData TEXT,
  ChargeCountData TEXT,
  ConvertVersion TEXT,
  ConvertData TEXT,
  AchievementsCountData TEXT,
  AchievementsStatusData TEXT,
  oskraGiftTime1 TEXT,
  oskraGiftIndex1 TEXT,
  oskraGiftVersion1 TEXT,
  seasonAward TEXT,
  StarReset TEXT,
  ranking_week_time TEXT
);

CREATE TABLE role (
  roleid TEXT,
  lv TEXT DEFAULT '1',
  exp TEXT DEFAULT '0',
  soul TEXT DEFAULT '0',
  owen TEXT DEFAULT '0',
  star TEXT DEFAULT '0',
  Q TEXT DEFAULT '1',
  W TEXT DEFAULT '1',
  E TEXT DEFAULT '1',
  R TEXT DEFAULT '1'
);

CREATE TABLE virtualitem (
  id INTEGER PRIMARY KEY,
  itemid TEXT,
  num TEXT
);

-- `serial` is the row id; an insert writes only itemid and num, so the others read as loose.
CREATE TABLE backpack (
  serial INTEGER PRIMARY KEY,
  itemid TEXT,
  num TEXT,
  lv TEXT DEFAULT '0',
  roleid TEXT DEFAULT '0',
  equipindex TEXT DEFAULT '0'
);

CREATE TABLE mission_heros (
  id INTEGER PRIMARY KEY,
  type TEXT,
  heros TEXT
);

CREATE TABLE other (
  key TEXT,
  value TEXT
);

-- The story line-up a new player starts with: the two heroes the game gives at the start.
INSERT INTO mission_heros (type, heros) VALUES ('1', '1002;1003');
