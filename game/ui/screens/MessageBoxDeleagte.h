#pragma once

// Button numbers of the general message box; a box shows the sum of the numbers it needs.
enum MSG_BTN_INDEX { MSG_BTN_1 = 1, MSG_BTN_2 = 2, MSG_BTN_4 = 4, MSG_BTN_8 = 8 };

// Hears which button of a message box was pressed; false keeps the box open.
class MessageBoxDeleagte {
public:
    virtual ~MessageBoxDeleagte() = default;
    virtual bool onClickBtn(MSG_BTN_INDEX button, int actionId) = 0;
};
