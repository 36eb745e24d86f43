#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Widget.h"
#include "game/common/DataProperty.h"

#include <string>

namespace engine {
class HttpClient;
class HttpRequest;
class HttpResponse;
namespace ui {
class TouchGroup;
}
} // namespace engine

// The weekly discount pack (UI 223, layout "newRes/ui/QVN_2.2.0_1.json"), described by the remote
// setting "Discountpacks" (the hub's text: price; product id; rewards "id,count"...; picture
// address; version) and bought once per version: the settings key "Discountpacks" is 1 once
// bought, "DiscountpacksVersion" the version last seen. The picture is downloaded once per version
// and kept as "X1.png" in the writable directory. The grants work without the screen too.
class UIDiscountpacks : public engine::Layer {
public:
    static const int kUiId = 223;
    // The tag of the picture's download.
    static const char* const kPictureTag;
    // The cached picture in the writable directory.
    static const char* const kPictureFile;

    static UIDiscountpacks* create();
    // Grants the pack without the screen, marks it bought and gives its product id; "" when no
    // pack is on sale (a text of fewer than five fields), with nothing granted, or when the save
    // did not keep one of its grants (the caller's transaction then takes back the rest), with
    // nothing shown or marked. The arguments are only logged.
    static std::string RemoveNoUi(const std::string& productId, bool flag);
    // The analytics event "game_discount_pack" of a bought pack.
    static void trankEvent(const std::string& productId, int uiId);

    UIDiscountpacks();
    ~UIDiscountpacks() override;
    bool init() override;

    QV_PROPERTY(engine::ui::Widget*, Btok)
    QV_PROPERTY(engine::ui::Widget*, BtClose)

    // The grant with the screen open: the pack, its event with the screen's source id, and the
    // screen closed; false, the screen left open, when nothing was granted.
    bool RemoveUi(const std::string& productId, bool flag);

    void onBuy(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    int getPrice() const { return m_price; }
    const std::string& getProductId() const { return m_productId; }
    const std::string& getPictureUrl() const { return m_pictureUrl; }
    engine::ui::Widget* getRootWidget() const { return m_root; }

private:
    // Reads the pack text and the version rules; true when the current version is bought.
    bool readPack();
    void showPicture(const std::string& path);
    void requestPicture();

    engine::ui::TouchGroup* m_widgets = nullptr;
    engine::ui::Widget* m_root = nullptr;
    int m_price = 0;
    std::string m_productId;
    std::string m_pictureUrl;
    engine::HttpRequest* m_request = nullptr;
};
