#pragma once

#include "engine/base/Rect.h"
#include "game/common/DataProperty.h"

#include <string>

// One tutorial step: a row of the step table of the current tutorial type. How the step is
// shown (DisplayType), what it highlights (Touch, moved by the window anchor ClickType), its
// texts and how it ends (StepEndType); Data and UIData come from the two extra columns.
class GuideStep : public engine::Ref {
public:
    // Posted by the tutorial with the step as object when a step starts and when it ends.
    static const char* const kStepMsg;
    static const char* const kStepFinishMsg;
    // Posted (no object) by a screen whose guided button was used; the guide layer ends the step.
    static const char* const kBtnClickMsg;

    static GuideStep* create();
    virtual bool init();

    QV_PROPERTY(int, Code)
    QV_PROPERTY(int, RestoreStepCode)
    QV_PROPERTY(int, RestoreGuideCode)
    QV_PROPERTY(int, DisplayType)
    QV_PROPERTY(std::string, DecPanel)
    QV_PROPERTY(int, ClickType)
    QV_PROPERTY(engine::Rect, Touch)
    QV_PROPERTY(int, ArrowType)
    QV_PROPERTY(int, DecType)
    QV_PROPERTY(std::string, Dec)
    QV_PROPERTY(int, StepEndType)
    QV_PROPERTY(int, StepEndValue)
    QV_PROPERTY(int, ActionType)
    QV_PROPERTY(bool, ISBigBG)
    QV_PROPERTY(bool, ISSmallBG)
    QV_PROPERTY(std::string, Data)
    QV_PROPERTY(std::string, UIData)

public:
    // Reads a step row (17 columns, 19 with the extra columns Data and UIData); the cursor ends
    // on the next row.
    void initWith(char** cells, int& column, bool extraColumns);

    // x, y, width and height joined by ";"; the empty rectangle unless the text has four pieces.
    static engine::Rect readRect(const std::string& text);

    GuideStep();
    ~GuideStep() override;
};
