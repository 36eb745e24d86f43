{"frame_rate": 30,
 "animation": [
  {"ui_name": "diamond", "frames": [{"frame": 0, "scale": "0.2"}, {"frame": 6, "scale": "1.1"}, {"frame": 9, "scale": "1"}]},
  {"ui_name": "coin", "frames": [{"frame": 0, "scale": "0.2"}, {"frame": 2, "scale": "0.2"}, {"frame": 8, "scale": "1.1"}, {"frame": 11, "scale": "1"}]},
  {"ui_name": "other", "frames": [{"frame": 0, "scale": "0.2"}, {"frame": 4, "scale": "0.2"}, {"frame": 10, "scale": "1.1"}, {"frame": 13, "scale": "1"}]},
  {"ui_name": "talk", "frames": [{"frame": 0, "scale": "0.1"}, {"frame": 6, "scale": "1.05"}, {"frame": 9, "scale": "1"}]},
  {"ui_name": "item_0", "frames": [{"frame": 0, "scale": "0"}, {"frame": 6, "scale": "1.1"}, {"frame": 9, "scale": "1"}]},
  {"ui_name": "item_1", "frames": [{"frame": 0, "scale": "0"}, {"frame": 2, "scale": "0"}, {"frame": 8, "scale": "1.1"}, {"frame": 11, "scale": "1"}]},
  {"ui_name": "item_2", "frames": [{"frame": 0, "scale": "0"}, {"frame": 4, "scale": "0"}, {"frame": 10, "scale": "1.1"}, {"frame": 13, "scale": "1"}]},
  {"ui_name": "item_3", "frames": [{"frame": 0, "scale": "0"}, {"frame": 6, "scale": "0"}, {"frame": 12, "scale": "1.1"}, {"frame": 15, "scale": "1"}]},
  {"ui_name": "item_4", "frames": [{"frame": 0, "scale": "0"}, {"frame": 8, "scale": "0"}, {"frame": 14, "scale": "1.1"}, {"frame": 17, "scale": "1"}]},
  {"ui_name": "item_5", "frames": [{"frame": 0, "scale": "0"}, {"frame": 10, "scale": "0"}, {"frame": 16, "scale": "1.1"}, {"frame": 19, "scale": "1"}]}
 ]}
