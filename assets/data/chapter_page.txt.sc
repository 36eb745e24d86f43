{
 "pages": [
  {
   "bg": "ui_ campaign_BG11.png",
   "sz": "900,420",
   "paths": [
    {
     "name": "mission_1",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "80,120",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_2",
     "img": "ui_ campaign_PIC23.png",
     "anchor": "0.5,0.5",
     "pt": "165,210",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_3",
     "img": "ui_ campaign_PIC24.png",
     "anchor": "0.5,0.5",
     "pt": "250,300",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_4",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "335,120",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_5",
     "img": "ui_ campaign_PIC23.png",
     "anchor": "0.5,0.5",
     "pt": "420,210",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_6",
     "img": "ui_ campaign_PIC24.png",
     "anchor": "0.5,0.5",
     "pt": "505,300",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_7",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "590,120",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_8",
     "img": "ui_ campaign_PIC23.png",
     "anchor": "0.5,0.5",
     "pt": "675,210",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_9",
     "img": "ui_ campaign_PIC24.png",
     "anchor": "0.5,0.5",
     "pt": "760,300",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_10",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "845,120",
     "ty": "2",
     "offset": "40,40"
    }
   ]
  },
  {
   "bg": "ui_ campaign_BG12.png",
   "sz": "900,420",
   "paths": [
    {
     "name": "mission_1",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "80,210",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_2",
     "img": "ui_ campaign_PIC23.png",
     "anchor": "0.5,0.5",
     "pt": "165,300",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_3",
     "img": "ui_ campaign_PIC24.png",
     "anchor": "0.5,0.5",
     "pt": "250,120",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_4",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "335,210",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_5",
     "img": "ui_ campaign_PIC23.png",
     "anchor": "0.5,0.5",
     "pt": "420,300",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_6",
     "img": "ui_ campaign_PIC24.png",
     "anchor": "0.5,0.5",
     "pt": "505,120",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_7",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "590,210",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_8",
     "img": "ui_ campaign_PIC23.png",
     "anchor": "0.5,0.5",
     "pt": "675,300",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_9",
     "img": "ui_ campaign_PIC24.png",
     "anchor": "0.5,0.5",
     "pt": "760,120",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_10",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "845,210",
     "ty": "2",
     "offset": "40,40"
    }
   ]
  },
  {
   "bg": "ui_ campaign_BG13.png",
   "sz": "900,420",
   "paths": [
    {
     "name": "mission_1",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "80,300",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_2",
     "img": "ui_ campaign_PIC23.png",
     "anchor": "0.5,0.5",
     "pt": "165,120",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_3",
     "img": "ui_ campaign_PIC24.png",
     "anchor": "0.5,0.5",
     "pt": "250,210",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_4",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "335,300",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_5",
     "img": "ui_ campaign_PIC23.png",
     "anchor": "0.5,0.5",
     "pt": "420,120",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_6",
     "img": "ui_ campaign_PIC24.png",
     "anchor": "0.5,0.5",
     "pt": "505,210",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_7",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "590,300",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_8",
     "img": "ui_ campaign_PIC23.png",
     "anchor": "0.5,0.5",
     "pt": "675,120",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_9",
     "img": "ui_ campaign_PIC24.png",
     "anchor": "0.5,0.5",
     "pt": "760,210",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_10",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "845,300",
     "ty": "2",
     "offset": "40,40"
    }
   ]
  },
  {
   "bg": "ui_ campaign_BG14.png",
   "sz": "900,420",
   "paths": [
    {
     "name": "mission_1",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "80,120",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_2",
     "img": "ui_ campaign_PIC23.png",
     "anchor": "0.5,0.5",
     "pt": "165,210",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_3",
     "img": "ui_ campaign_PIC24.png",
     "anchor": "0.5,0.5",
     "pt": "250,300",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_4",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "335,120",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_5",
     "img": "ui_ campaign_PIC23.png",
     "anchor": "0.5,0.5",
     "pt": "420,210",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_6",
     "img": "ui_ campaign_PIC24.png",
     "anchor": "0.5,0.5",
     "pt": "505,300",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_7",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "590,120",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_8",
     "img": "ui_ campaign_PIC23.png",
     "anchor": "0.5,0.5",
     "pt": "675,210",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_9",
     "img": "ui_ campaign_PIC24.png",
     "anchor": "0.5,0.5",
     "pt": "760,300",
     "ty": "1",
     "offset": "40,40"
    },
    {
     "name": "mission_10",
     "img": "ui_ campaign_PIC22.png",
     "anchor": "0.5,0.5",
     "pt": "845,120",
     "ty": "2",
     "offset": "40,40"
    }
   ]
  }
 ]
}
