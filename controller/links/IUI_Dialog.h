#pragma once

#include <string>

namespace game {

// The scripted conversation window ("UI_Dialog"): plays the dialogue asset at `dialogPath` and closes itself
// when the conversation is over.
class IUI_Dialog {
public:
    virtual ~IUI_Dialog() = default;

    virtual void Init(const std::string& dialogPath) = 0;
};

}  // namespace game
