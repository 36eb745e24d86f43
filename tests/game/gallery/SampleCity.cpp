/*
 * Builds a signed-in player's city: the constructor sets the locale, sample data, clock, account
 * address and login, and open() then adds the game scene and steps until UI 1 exists.
 */
#include "tests/game/gallery/SampleCity.h"

#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "game/app/VZGameScene.h"
#include "game/common/FileHelpers.h"
#include "game/host/InterfaceManager.h"
#include "game/host/ServerSettings.h"
#include "game/ui/screens/UIManager.h"
#include "tests/support/SampleGame.h"
#include "tests/support/WorkerWait.h"

#include <cstdlib>

namespace {

// Milliseconds; kNowSeconds and kNowText in ScreenAnswers.cpp give the same moment, so change them
// together.
constexpr long long kNow = 1766800000000LL;

} // namespace

SampleCity::SampleCity(const char* locale)
{
    setenv("LC_ALL", locale, 1);
    qvtest::prepareSampleGame(m_writable.path());
    m_engine.useManualClock(kNow);
    if (m_accounts.start()) {
        engine::UserDefault::getInstance()->setStringForKey(ServerSettings::kAccountKey, m_accounts.address());
    }
    saveStringToFile("Arena_IsOpen", "true");
    InterfaceManager::loginSucc(true, "{\"token\":\"t-1\",\"unid\":\"10086\",\"nick_name\":\"Ayla\"}");
}

// The body runs before the members are destroyed, so the client shuts down while the account
// server still exists.
SampleCity::~SampleCity() { engine::HttpClient::getInstance()->shutdown(); }

bool SampleCity::open()
{
    m_engine.scene()->addChild(VZGameScene::shareGameScene());
    return qvtest::stepUntilAnswered(m_engine, [] { return UIManager::shareManager()->hasUIObject(1); });
}
