#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Invocation;
}

// One run of a rich text. Callers set the plain fields directly after create().
class RichTextData : public engine::Ref {
public:
    enum Type { kText = 1, kLink = 2, kImage = 3, kLineBreak = 4 };

    static RichTextData* create();

    RichTextData();
    ~RichTextData() override;
    bool init();

    virtual engine::Invocation* getInvocation();
    virtual void setInvocation(engine::Invocation* invocation);
    virtual engine::Ref* getUserObject();
    virtual void setUserObject(engine::Ref* object);

    int type = kText;
    // For an image, the sprite-frame or file name.
    std::string text;
    std::string fontName = "Arial";
    engine::Color3B color = engine::Color3B(255, 255, 255);
    int fontSize = 20;
    float scale = 1.0f;
    int userData = 0;
    // The image comes from the shared emoticon sheet.
    bool faceBatch = false;
    // A black outline of width 1 around a text run.
    bool stroke = false;

private:
    engine::Invocation* m_invocation = nullptr;
    engine::Ref* m_userObject = nullptr;
};
