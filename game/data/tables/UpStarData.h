#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One row of "Consume": what raising the hero ID to the star Star costs.
class UpStarData : public engine::Ref {
public:
    static UpStarData* create();
    virtual bool init();

    QV_PROPERTY(std::string, InstantiateID)
    QV_PROPERTY(std::string, ID)
    QV_PROPERTY(std::string, Name)
    QV_PROPERTY(int, Star)
    QV_PROPERTY(std::string, SoulID)
    QV_PROPERTY(int, SoulNum)
    QV_PROPERTY(std::string, StarID)
    QV_PROPERTY(int, StarNum)
    QV_PROPERTY(std::string, CoinID)
    QV_PROPERTY(int, CoinNum)
    QV_PROPERTY(std::string, GemID)
    QV_PROPERTY(int, GemNum)

public:
    // Reads a Consume row from its first cell on; the cursor ends on the next row.
    void initWith(char** cells, int& column);
    // 1 when the star-up is paid in gems (no coin cost), else 0.
    int getConsumeType() const;

    UpStarData();
    ~UpStarData() override;
};
