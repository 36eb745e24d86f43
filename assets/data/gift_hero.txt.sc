{
  "android": {
    "free": [
      {"heroId": "1001", "name": "英雄礼包"},
      {"heroId": "1004", "name": "法师礼包"},
      {"heroId": "1005", "name": "圣骑士礼包"}
    ]
  }
}
