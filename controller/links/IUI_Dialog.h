#pragma once

#include <string>

namespace game {

// The scripted conversation ("UI_Dialog"); it closes when the conversation is over.
class IUI_Dialog {
public:
    virtual ~IUI_Dialog() = default;
    // Plays the conversation loaded from `dialogPath` ("DialogMsg/0_0").
    virtual void Init(const std::string& dialogPath) = 0;
};

}  // namespace game
