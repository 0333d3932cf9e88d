#pragma once

#include <functional>

namespace game {

// The video-or-ticket chooser ("UI_Video_AdOrTickets").
class IUI_Video_AdOrTickets {
public:
    // Mode 0: a rewarded video was watched to its end; 1: a movie ticket was spent. The action, when there is
    // one, closes the chooser.
    using Callback = std::function<void(int mode, std::function<void()> action)>;

    virtual ~IUI_Video_AdOrTickets() = default;
    // `cancelCallback` runs when the player leaves without paying.
    virtual void RegisterCallback(Callback callback, std::function<void()> cancelCallback) = 0;
};

}  // namespace game
