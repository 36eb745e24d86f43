{
  "ad_place_ment": [
    {"name": "Shop", "show_time": "3", "reward_type": "1", "reward_index": "1", "ad_ui_id": "1", "CountDown": "0", "enable": "1"},
    {"name": "Chest", "show_time": "3", "reward_type": "1", "reward_index": "2", "ad_ui_id": "1", "CountDown": "0", "enable": "1"},
    {"name": "Lucky", "show_time": "2", "reward_type": "1", "reward_index": "2", "ad_ui_id": "2", "CountDown": "0", "enable": "1"},
    {"name": "Reward", "show_time": "3", "reward_type": "1", "reward_index": "1", "ad_ui_id": "1", "CountDown": "0", "enable": "1"},
    {"name": "Envent", "show_time": "3", "reward_type": "1", "reward_index": "3", "ad_ui_id": "1", "CountDown": "0", "enable": "1"},
    {"name": "You_win", "show_time": "5", "reward_type": "1", "reward_index": "3", "ad_ui_id": "1", "CountDown": "0", "enable": "1"},
    {"name": "You_lose", "show_time": "3", "reward_type": "0", "reward_index": "0", "ad_ui_id": "3", "CountDown": "0", "enable": "1"},
    {"name": "EndlessTower", "show_time": "2", "reward_type": "0", "reward_index": "0", "ad_ui_id": "2", "CountDown": "0", "enable": "1"}
  ],
  "ad_ui": [
    {"id": "1", "res_image": "ui/FreeReward/ad_btn_video.png;ui/FreeReward/ad_btn_video_p.png", "res_txt": "免费领取", "res_ani": ""},
    {"id": "2", "res_image": "ui/FreeReward/ad_btn_small.png;ui/FreeReward/ad_btn_small_p.png", "res_txt": "", "res_ani": ""},
    {"id": "3", "res_image": "ui/FreeReward/ad_btn_revive.png;ui/FreeReward/ad_btn_revive_p.png", "res_txt": "免费复活", "res_ani": ""}
  ],
  "ad_reward_1": [
    {"award_data": "2:20", "award_type_count": "1"},
    {"award_data": "2:10;1:5000", "award_type_count": "2"}
  ],
  "ad_reward_2": [
    {"award_data": "1:10000", "award_type_count": "1"}
  ],
  "ad_reward_3": [
    {"award_data": "2:15;4:20;101:2", "award_type_count": "3"}
  ]
}
