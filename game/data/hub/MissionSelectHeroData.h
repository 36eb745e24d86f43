/*
 * Declares a reference-counted record that holds a mission type's line-up both as text and as a
 * dictionary, beside the type number and a row flag.
 */
#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <string>

// The saved line-up of one mission type (save table `mission_heros`).
class MissionSelectHeroData : public engine::Ref {
public:
    static MissionSelectHeroData* create();

    virtual bool init();
    ~MissionSelectHeroData() override;

    virtual int getType();
    virtual void setType(int value);
    virtual std::string getHeros();
    virtual void setHeros(const std::string& value);
    virtual engine::Dictionary* getDicHeros();
    virtual void setDicHeros(engine::Dictionary* value);

    void initWithMissionType(int type);
    void updateDicHeros();
    void updateData();
    void clrearHeroData(int type);

    MissionSelectHeroData();

private:
    void fillArenaHeros();
    void fillHeros();

    int m_type = 0;
    // A new object starts with the text "0" here, not with an empty string, until something
    // assigns another line-up.
    std::string m_heros = "0";
    engine::Dictionary* m_dicHeros = nullptr;
    bool m_rowExists = false;
};
