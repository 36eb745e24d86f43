#pragma once

#include <string>
#include <vector>

class GuideStep;

// One entry of a tutorial step's element list: which element of the observing screen (ID) and
// what to do with it (Event). The screens decide what a pair means: the main city's element 0
// is its scroll view; the battle controls and the hero equipment screen show and enable an
// element on event 1 and hide and disable it on event 0.
class GuideUIData {
public:
    GuideUIData() = default;
    GuideUIData(int id, int event) : m_ID(id), m_Event(event) {}
    virtual ~GuideUIData() = default;

    virtual int getID() const { return m_ID; }
    virtual int getEvent() const { return m_Event; }

    // Parses "id,event" (later fields ignored); false for an empty text or fewer than two fields.
    bool init(const std::string& text);

    // The step's element list from its UIData, in the text's order: entries joined by ";",
    // empty and malformed entries skipped; "0" is the empty list. None for no step.
    static std::vector<GuideUIData> readGuideUIData(const GuideStep* step);

private:
    int m_ID = 0;
    int m_Event = 0;
};
