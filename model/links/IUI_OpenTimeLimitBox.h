#pragma once

namespace game {

class TimeLimitBox;

// The opening of a time-limit box ("UI_OpenTimeLimitBox"): it draws the box's equipment and grants the contents.
class IUI_OpenTimeLimitBox {
public:
    virtual ~IUI_OpenTimeLimitBox() = default;

    virtual void InitWithData(const TimeLimitBox& box) = 0;

    // Opens the window on "PopUp" over the others and gives it the box; a window without this interface is just
    // opened. False when no window could be made.
    static bool Open(const TimeLimitBox& box);
};

}  // namespace game
