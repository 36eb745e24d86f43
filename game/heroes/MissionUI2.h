#pragma once

#include "engine/scene/Layer.h"

// Temporary stand-in until the mission screen exists: its tab host remembers the tab chosen.
class MissionTabAttach {
public:
    void selectTab(int index) { m_selected = index; }
    int getSelected() const { return m_selected; }

private:
    int m_selected = 0;
};

class MissionUI2 : public engine::Layer {
public:
    MissionTabAttach* getTabAttach() { return &m_tabs; }

private:
    MissionTabAttach m_tabs;
};
