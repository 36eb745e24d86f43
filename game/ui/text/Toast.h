#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Node;
}

class SystemRemindBar;

// The one way to show the player a short message: each message gets its own banner 130 points
// above the bottom of the window, under the root node the root scene carries. Texts come
// localised.
class Toast : public engine::Ref {
public:
    static Toast* sharedToast();

    virtual engine::Node* getRootNode();
    virtual void setRootNode(engine::Node* node);

    static void showToast(const char* text);
    SystemRemindBar* showSystemRemind(const std::string& text);
    SystemRemindBar* showRichText(engine::Array* items);

private:
    Toast();
    ~Toast() override;
    bool init();
    SystemRemindBar* addBar();

    engine::Node* m_rootNode = nullptr;
};
