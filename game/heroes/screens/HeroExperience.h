#pragma once

// The experience bar's percent at a level: int(exp / the level's experience row x 100). The top
// level of the experience table shows a full bar; a level without a row, or with a row of no
// positive amount, an empty one.
int experiencePercent(int level, int exp);
