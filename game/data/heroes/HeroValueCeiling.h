#pragma once

// The most a hero of the catalogue reaches in one fight attribute (0 attack, 1 defence, 2 life,
// 3 crit): the strongest hero at the top level and star, wearing on every slot of every
// equipment page the strongest equipment of that page's star at its top level. A peer that
// reports more for its hero is not telling the truth.
int heroValueCeiling(int attributeType);
