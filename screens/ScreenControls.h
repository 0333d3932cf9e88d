#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "ui/UI_WindowBase.h"

#include <string>
#include <string_view>

namespace game {

// Small helpers the screens share: a template's text used as a format, and a child the holder does not bind,
// found by path.
class ScreenControls {
public:
    // A template's text used as a format for one number ("{0}"); a text without it is kept.
    static std::string FormatOne(const std::string& pattern, int value) {
        const auto at = pattern.find("{0}");
        if (at == std::string::npos) return pattern;
        return pattern.substr(0, at) + std::to_string(value) + pattern.substr(at + 3);
    }
    // The same with a text in place of "{0}".
    static std::string FormatText(std::string pattern, const std::string& value) {
        if (const auto at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, value);
        return pattern;
    }
    template <class T>
    static T* Find(engine::Transform* root, std::string_view path) {
        engine::Transform* t = root ? root->Find(path) : nullptr;
        return t ? t->GetComponent<T>() : nullptr;
    }
};

}  // namespace game
