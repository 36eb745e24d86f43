// The host's answers that grant, set the clock or fill lists: payments, gift codes, time and
// time-window answers, counter records, leaderboards and the app-install offer lists, with the
// steps that make an answer count (a purchase started, a gift code sent, a screen open). Byte 0
// picks the step, byte 1 is its argument, and the texts follow, separated by the byte 0x1f. One
// game runs for the whole process, so an input acts on what the inputs before it left: a file that
// sets the clock, replayed before one that opens a screen, makes that screen read it.
#include "game/host/GiftCodeRequests.h"
#include "game/host/InterfaceManager.h"
#include "game/host/PurchaseLedger.h"
#include "game/ui/screens/UIManager.h"
#include "tests/fuzz/support/FuzzGame.h"
#include "tests/support/HeadlessEngine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The payment types the game tells apart, and any other.
const int kPaymentTypes[] = {0, 1, 20, 100000, 7};
// The action codes of time and time-window answers, and one no screen asks for.
const int kActions[] = {-10000, -1000, 1, 10000, -512, -511, -500, -800, -501, -801, -504, -503,
                        -600, -601, -1100, -3000, -3001, -3002, -3003, 20000, 20001, 20002};
// Screens that wait for leaderboards, time answers or offer lists: the combat-power board, the
// endless and season entries, the season board, the tower board, the offers, the gift calendar.
const int kScreens[] = {200, 403, 442, 440, 405, 228, 224};
const char* const kBoards[] = {"RVQ_ATTACK", "RVQ_SCROE_new", "RVQ_SEASON_SCORE_1", "RVQ_SEASON_SCORE_-1"};

template <typename T, size_t N>
const T& pick(const T (&table)[N], unsigned int index)
{
    return table[index % N];
}

std::vector<std::string> texts(const uint8_t* data, size_t size)
{
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0x1f) {
            pieces.emplace_back();
        } else {
            pieces.back().push_back(static_cast<char>(data[i]));
        }
    }
    pieces.resize(5);
    return pieces;
}

void leaderboard(unsigned int argument, const std::vector<std::string>& text)
{
    const int screen = pick(kScreens, argument);
    if (!UIManager::shareManager()->hasUIObject(screen)) {
        UIManager::shareManager()->showUIById(screen, nullptr);
    }
    const std::string board = pick(kBoards, argument >> 3);
    const int period = static_cast<int>((argument >> 5) & 3);
    const int listClass = static_cast<int>((argument >> 1) & 3);
    if (argument & 0x80) {
        InterfaceManager::getRankingEndModeDataSucc(board, period, listClass, text[0], text[1]);
    } else {
        InterfaceManager::getRankingDataSucc(board, period, listClass, text[0], text[1]);
    }
}

void offers(unsigned int argument, const std::vector<std::string>& text)
{
    if ((argument & 8) && !UIManager::shareManager()->hasUIObject(228)) {
        UIManager::shareManager()->showUIById(228, nullptr);
    }
    switch (argument % 3) {
    case 0:
        InterfaceManager::setFreeRewardObjs(text[0]);
        break;
    case 1:
        InterfaceManager::setFreeRewardGet(text[0]);
        break;
    default:
        InterfaceManager::FreeRewardClickCallBack((argument & 4) != 0);
        break;
    }
}

void answer(unsigned int step, unsigned int argument, const std::vector<std::string>& text)
{
    const bool ok = (argument & 1) != 0;
    switch (step % 10) {
    case 0:
        InterfaceManager::payCallBack(ok, text[0], text[1], static_cast<int>(argument), pick(kPaymentTypes, argument >> 1));
        break;
    case 1:
        InterfaceManager::ckdCallBack(ok, text[0], text[1]);
        break;
    case 2:
        PurchaseLedger::sharedManager()->expect(text[0], text[1]);
        break;
    case 3:
        GiftCodeRequests::sent();
        break;
    case 4:
        InterfaceManager::queryTimeCallBack(text[0], pick(kActions, argument), text[1], text[2]);
        break;
    case 5:
        InterfaceManager::qureyEventToCpp(text[0]);
        break;
    case 6:
        leaderboard(argument, text);
        break;
    case 7:
        offers(argument, text);
        break;
    case 8:
        InterfaceManager::isBetweenTimesCallBack(static_cast<int>(argument % 3) - 1, pick(kActions, argument / 3));
        break;
    default:
        qvfuzz::FuzzGame::shared().engine().step(static_cast<int>(argument % 60) + 1);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    qvfuzz::FuzzGame::shared();
    answer(data[0], data[1], texts(data + 2, size - 2));
    qvfuzz::FuzzGame::shared().tidy();
    return 0;
}
