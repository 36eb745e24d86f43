/*
 * Walks the UI id table in order and takes each screen through the same steps: open, settle, look,
 * close. The look runs while the screen is still up, and it gets whatever the UIManager then holds
 * under the id. The hubs 1 and 3 are left open, so later screens have them underneath.
 */
#include "tests/game/gallery/ScreenTour.h"

#include "engine/scene/Node.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "tests/game/gallery/ScreenAnswers.h"
#include "tests/support/WorkerWait.h"

namespace {

bool isHub(int id) { return id == 1 || id == 3; }

} // namespace

ScreenTour::ScreenTour(qvtest::HeadlessEngine& engine) : m_engine(engine) {}

void ScreenTour::visitIdTable(const Look& look)
{
    for (const UIIdEntry& row : UIIdTable::entries()) {
        if (open(row.id)) {
            settle(row.id);
        }
        // Looked up again after settling, because a screen may have removed itself meanwhile and
        // an earlier pointer would be stale.
        look(row, UIManager::shareManager()->getUIObject(row.id));
        close(row.id);
    }
}

UIObject* ScreenTour::open(int id)
{
    UIManager* ui = UIManager::shareManager();
    // A hub stays open after its visit, so it may already be there and must not be opened twice.
    if (UIObject* already = ui->getUIObject(id)) {
        return already;
    }
    openAsTheGameDoes(id, m_engine);
    return ui->getUIObject(id);
}

void ScreenTour::settle(int id)
{
    m_engine.step(framesToLook(id));
    // Screens with arena requests are complete only once the answers are in.
    qvtest::stepUntilAnswered(m_engine, [] { return ArenaManager::getInstance()->pendingRequestCount() == 0; });
}

void ScreenTour::close(int id)
{
    if (isHub(id)) {
        return;
    }
    UIManager::shareManager()->removeAllUIWithOut({1, 3});
    Toast::sharedToast()->getRootNode()->removeAllChildren();
    // One frame without the screen and its toasts before the next row opens.
    m_engine.step();
}
