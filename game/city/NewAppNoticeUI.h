/*
 * Wraps a NewAppNotice as a screen named "NewAppNoticeUI" with Centred placement; make builds the
 * pair for create.
 */
#pragma once

#include "game/city/NewAppNotice.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the new-version notice for UI 503.
class NewAppNoticeUI : public ScreenWrapper<NewAppNotice> {
public:
    static NewAppNoticeUI* create() { return make<NewAppNoticeUI>(); }

    explicit NewAppNoticeUI(NewAppNotice* screen)
        : ScreenWrapper(screen, "NewAppNoticeUI", UIPlacement::Centred)
    {
    }
};
