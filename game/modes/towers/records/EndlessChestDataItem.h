#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

// The count ranges of one item of a tower's chests: per chest type ("boxType<type>") a minimum and
// a maximum joined by ",".
class EndlessChestDataItem : public engine::Ref {
public:
    static EndlessChestDataItem* create(const std::string& itemId, const std::map<std::string, std::string>& ranges);
    virtual bool init(const std::string& itemId, const std::map<std::string, std::string>& ranges);

    const std::string& getItemID() const { return m_itemId; }
    // A count drawn from the range of the chest type; -1 (logged) when the item has none for it.
    int getCount(int boxType) const;

    EndlessChestDataItem();
    ~EndlessChestDataItem() override;

private:
    std::string m_itemId;
    std::map<std::string, std::string> m_ranges;
};
