#pragma once

class VZListButton;

// Told which button of a list became selected by a press.
class VZListButtonDelegate {
public:
    virtual ~VZListButtonDelegate() = default;

    virtual void onListButtonSelect(VZListButton*, int) {}
};
