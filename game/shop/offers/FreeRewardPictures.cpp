/*
 * Works out which offer pictures must be fetched and tracks those under way. requestMissing feeds
 * each icon and banner address through request, which keeps the base name in m_pending once the
 * hub accepts the download. finish later takes the names out one by one, so m_pending has to hold
 * the same base name that the end of a download reports.
 */
#include "game/shop/offers/FreeRewardPictures.h"

#include "engine/assets/FileUtils.h"
#include "game/data/hub/DataManager.h"

#include <algorithm>

bool FreeRewardPictures::isLoadRes(const std::string& url) const
{
    if (isPresent(url)) {
        return false;
    }
    return std::find(m_pending.begin(), m_pending.end(), freeRewardPictureBase(url)) == m_pending.end();
}

int FreeRewardPictures::requestMissing(const std::vector<FreeRewardData>& offers)
{
    m_pending.clear();
    for (const FreeRewardData& offer : offers) {
        request(offer.icon);
        request(offer.banner);
    }
    return static_cast<int>(m_pending.size());
}

void FreeRewardPictures::request(const std::string& url)
{
    if (!isLoadRes(url)) {
        return;
    }
    // A picture shared by several offers is requested once: after its first acceptance the base
    // name is in m_pending and isLoadRes turns the repeats away.
    const std::string base = freeRewardPictureBase(url);
    if (DataManager::shareDataManager()->requestHttpImgUrl(url, base)) {
        m_pending.push_back(base);
    }
}

bool FreeRewardPictures::finish(const std::string& base)
{
    // Names that are not pending give false, so unrelated image downloads cannot signal the end.
    // With two pending, the first finish returns false and the second true.
    const auto found = std::find(m_pending.begin(), m_pending.end(), base);
    if (found == m_pending.end()) {
        return false;
    }
    m_pending.erase(found);
    return m_pending.empty();
}

bool FreeRewardPictures::isPresent(const std::string& url)
{
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + freeRewardPictureFile(url);
    return engine::FileUtils::getInstance()->isFileExist(path) && DataManager::checkImgIsEnabledByFileName(path);
}
