#pragma once

namespace game {

// The in-battle supply window ("UI_Supply"), opened by the angel and devil timeline signals.
class IUI_Supply {
public:
    virtual ~IUI_Supply() = default;

    virtual void ShowAngel() = 0;
    virtual void ShowDevil() = 0;
};

}  // namespace game
