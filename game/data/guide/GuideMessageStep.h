#pragma once

#include "engine/base/Rect.h"
#include "game/common/DataProperty.h"

#include <string>

// One line of a tutorial dialogue: a row of the scenario table. Who speaks (HeroID, on the side
// that Flip gives), the language key of what is said (Dec) and the backdrop (PlayBG, or a
// half-transparent black one for MessageBgType 1).
class GuideMessageStep : public engine::Ref {
public:
    static GuideMessageStep* create();
    virtual bool init();

    QV_PROPERTY(int, Code)
    QV_PROPERTY(int, HeroID)
    QV_PROPERTY(engine::Rect, HeroRect)
    QV_PROPERTY(std::string, Dec)
    QV_PROPERTY(engine::Rect, DesRect)
    QV_PROPERTY(int, Flip)
    QV_PROPERTY(int, ActionType)
    QV_PROPERTY(std::string, PlayBG)
    QV_PROPERTY(int, MessageBgType)

public:
    // Reads a scenario row (10 columns; the table has no extra columns, so the flag is not
    // used); the cursor ends on the next row.
    void initWith(char** cells, int& column, bool extraColumns);
    // A line from "code,heroId,flip,playBG,messageBgType" and the language key dec; false when
    // the text has fewer than five fields.
    bool initWithString(const std::string& text, const std::string& dec);

    GuideMessageStep();
    ~GuideMessageStep() override;
};
