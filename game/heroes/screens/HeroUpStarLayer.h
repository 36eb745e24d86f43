#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

class PlayerData;
class UpStarData;

// The star-up screen (UI 301): a hero's values now and at the next star, the three materials of
// the step from the up-star table, and the button that pays them and raises the star.
class HeroUpStarLayer : public WidgetLayer {
public:
    static const int kUiId = 301;
    static const int kTopStar = 6;

    static HeroUpStarLayer* create();

    HeroUpStarLayer();
    ~HeroUpStarLayer() override;

    // Binds the hero (a PlayerData) and the buttons, then fills the screen.
    void attachData(engine::Ref* data) override;
    void updataInfo();
    void ConsumeData();
    void updataHeroInfo();
    void updataSkillInfo();
    void updataConsumeInfo();
    void updateStars(engine::ui::Widget* widget, const std::string& prefix, int last, int count, const std::string& child);
    bool isStar();
    // Takes the step's items and price; false when any of it could not be taken.
    bool deductionItem();

    void upStarEvent(engine::Ref* sender, engine::ui::TouchEventType type);
    void closeLayer(engine::Ref* sender, engine::ui::TouchEventType type);
    void onRuleBtnEvent(engine::Ref* sender, engine::ui::TouchEventType type);

    bool isReady() const { return m_ready; }
    bool isStarUpDone() const { return m_starUpDone; }

    virtual UpStarData* getConsumeData();
    virtual void setConsumeData(UpStarData* row);

private:
    // The step's price: currency 2 (diamonds) for a row of consume type 1, else 1 (coins).
    int priceCurrency() const;
    int priceAmount() const;
    int priceItemId() const;
    void showTopState(bool top);

    PlayerData* m_player = nullptr;
    int m_star = 1;
    bool m_ready = false;
    bool m_starUpDone = false;
    UpStarData* m_consumeData = nullptr;
    engine::ui::Widget* m_btnClose = nullptr;
    engine::ui::Widget* m_btnUpStar = nullptr;
    engine::ui::Widget* m_btnHelp = nullptr;
    engine::ui::Widget* m_imgMax = nullptr;
    engine::ui::Widget* m_upStarTip = nullptr;
    engine::ui::Widget* m_maxTip = nullptr;
};

// An amount as the screens write it: decimal; above 1,000,000 in units of 10,000 followed by the
// localised "万"; above 100,000,000 in units of 100,000,000 followed by the localised "亿".
std::string getItemNumberStrByNum(long long n);
