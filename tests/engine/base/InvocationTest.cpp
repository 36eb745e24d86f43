/*
 * Checks that an invocation calls a member function on its target with the given sender, while
 * holding no reference to that target.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Invocation.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

namespace {

class Button : public engine::Ref {
public:
    void pressed(engine::Ref* sender) { lastSender = sender; }
    engine::Ref* lastSender = nullptr;
};

TEST(Invocation, CallsTheTargetsMethodWithTheSenderWithoutRetainingTheTarget)
{
    Button* button = new Button();
    engine::Invocation* invocation = engine::Invocation::create(button, menu_selector(Button::pressed), 4);
    EXPECT_EQ(button->getReferenceCount(), 1u);
    engine::String* sender = engine::String::create("sender");
    invocation->invoke(sender);
    EXPECT_EQ(button->lastSender, sender);
    EXPECT_EQ(invocation->getControlEvents(), 4u);
    // The pool is drained before the last release, so whatever it holds goes while the target
    // still exists.
    engine::AutoreleasePool::getInstance()->clear();
    button->release();
}

} // namespace
