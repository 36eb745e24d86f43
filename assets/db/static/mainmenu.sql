-- Main-menu entries.
CREATE TABLE mainmenu (No TEXT, ID TEXT, UID TEXT, Icon TEXT, Name TEXT, SubType TEXT);
INSERT INTO mainmenu VALUES
  ('编号', '入口ID', '界面ID', '图标', '名称', '子类型'),
  ('int', 'string', 'int', 'string', 'string', 'int'),
  ('1', '1', '300', 'menu_mission.png', '关卡', '0'),
  ('2', '2', '11', 'menu_hero.png', '英雄', '0');
