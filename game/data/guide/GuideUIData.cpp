/*
 * Parses a step's element list, using init on each piece to decide whether it becomes an entry.
 */
#include "game/data/guide/GuideUIData.h"

#include "game/common/StringUtils.h"
#include "game/data/guide/GuideStep.h"

#include <cstdlib>

bool GuideUIData::init(const std::string& text)
{
    if (text.empty()) {
        return false;
    }
    const std::vector<std::string> fields = split(text, ",");
    if (fields.size() < 2) {
        return false;
    }
    m_ID = std::atoi(fields[0].c_str());
    m_Event = std::atoi(fields[1].c_str());
    return true;
}

std::vector<GuideUIData> GuideUIData::readGuideUIData(const GuideStep* step)
{
    std::vector<GuideUIData> list;
    // A lone "0" has one field and init would refuse it too; the test just spares the splitting.
    if (!step || step->getUIData() == "0") {
        return list;
    }
    // "3,1;7;4,0" gives the pairs (3, 1) and (4, 0).
    for (const std::string& piece : split(step->getUIData(), ";")) {
        GuideUIData entry;
        if (entry.init(piece)) {
            list.push_back(entry);
        }
    }
    return list;
}
