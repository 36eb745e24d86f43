#pragma once

#include "engine/base/Ref.h"

#include <string>

// Temporary stand-in until the shop exists: asks the host for the install-for-reward offers
// and keeps their text.
class FreeRewardResDown : public engine::Ref {
public:
    static FreeRewardResDown* getInstance();

    void startDownRes();
    bool isReceiveData() const { return m_received; }
    void receiveData(const std::string& json);

private:
    FreeRewardResDown();
    ~FreeRewardResDown() override;

    bool m_received = false;
    std::string m_data;
};
