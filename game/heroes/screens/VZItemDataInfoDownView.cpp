/*
 * Creates the empty panel through the engine's create-and-init helper and pairs its leak-counter
 * entry between constructor and destructor.
 */
#include "game/heroes/screens/VZItemDataInfoDownView.h"

#include "game/common/VZLeakUtils.h"

VZItemDataInfoDownView* VZItemDataInfoDownView::create()
{
    return engine::createWithInit<VZItemDataInfoDownView>();
}

VZItemDataInfoDownView::VZItemDataInfoDownView()
{
    VZLeakUtils::share()->addClass("VZItemDataInfoDownView");
}

VZItemDataInfoDownView::~VZItemDataInfoDownView()
{
    VZLeakUtils::share()->removeClass("VZItemDataInfoDownView");
}
