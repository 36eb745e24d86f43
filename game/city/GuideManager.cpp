#include "game/city/GuideManager.h"

#include "game/common/VZLeakUtils.h"

GuideManager* GuideManager::shareManager()
{
    static GuideManager* manager = new GuideManager();
    return manager;
}

GuideManager::GuideManager()
{
    VZLeakUtils::share()->addClass("GuideManager");
}

GuideManager::~GuideManager()
{
    VZLeakUtils::share()->removeClass("GuideManager");
}

void GuideManager::judgeGuide(int scene)
{
    m_judged.push_back(scene);
}
