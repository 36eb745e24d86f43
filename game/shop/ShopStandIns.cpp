/*
 * Builds one shared hook table on first use and fills in the source id hook, which acts on
 * placeholder screens and ignores other objects.
 */
#include "game/shop/ShopStandIns.h"

#include "game/ui/PlaceholderLayer.h"
#include "game/ui/PlaceholderUI.h"

ShopStandIns& ShopStandIns::shared()
{
    static ShopStandIns* standIns = new ShopStandIns();
    return *standIns;
}

ShopStandIns::ShopStandIns()
{
    setSourceId = [](UIObject* screen, int sourceId) {
        if (auto* placeholder = dynamic_cast<PlaceholderUI*>(screen)) {
            placeholder->getScreen()->setSourceId(sourceId);
        }
    };
}
