#pragma once

#include "game/shop/offers/FreeRewardData.h"

#include <string>
#include <vector>

// The icon and banner downloads of a list of offers: the base names still on their way. A
// download that fails or does not decode ends as well, so one bad picture holds up nothing.
class FreeRewardPictures {
public:
    // True when the picture is neither in the writable directory nor on its way.
    bool isLoadRes(const std::string& url) const;
    // Requests every missing icon and banner of the offers (the list of those on their way
    // starts afresh); the number requested.
    int requestMissing(const std::vector<FreeRewardData>& offers);
    // A download of the base name ended; true when that was the last one on its way.
    bool finish(const std::string& base);
    bool isDone() const { return m_pending.empty(); }

    // Whether the writable directory holds the picture as it was stored.
    static bool isPresent(const std::string& url);

private:
    void request(const std::string& url);

    std::vector<std::string> m_pending;
};
