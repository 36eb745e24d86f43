/*
 * Splits a text at its semicolons and converts the first two pieces, so "5;30;9" gives 5 and 30.
 */
#include "game/shop/store/strSepData.h"

#include "game/common/StringUtils.h"

#include <cstdlib>

bool strSepData::init(const std::string& text)
{
    const std::vector<std::string> pieces = split(text, ";");
    if (pieces.size() < 2) {
        return false;
    }
    first = std::atoi(pieces[0].c_str());
    second = std::atoi(pieces[1].c_str());
    return true;
}
