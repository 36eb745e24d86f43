/*
 * Turns the server clock into a countdown to midnight on the wrapped screen's label, and does
 * nothing while that label is absent.
 */
#include "game/shop/activities/ActivityLayerUI1.h"

#include "engine/scene/LabelTTF.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"

#include <cstdio>

void ActivityLayerUI1::tick(float)
{
    engine::LabelTTF* countdown = getScreen()->getCountdownLabel();
    if (!countdown) {
        return;
    }
    const long long seconds = DataManager::shareDataManager()->getServerSeconds();
    // The second modulo keeps a negative clock in range. Second 86399 leaves 1 minute; exact
    // midnight shows 24h 00m.
    const int minutes = 1440 - static_cast<int>(((seconds % 86400) + 86400) % 86400 / 60);
    char text[128];
    std::snprintf(text, sizeof text, "%s %.2dh %.2dm", VZLanguage::share()->getString("重置").c_str(), minutes / 60,
                  minutes % 60);
    countdown->setString(text);
}
