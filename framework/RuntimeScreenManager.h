/*
 * Declares a navigation service that registers itself on waking and holds a stack of scene names
 * as its only state.
 */
#pragma once

#include "framework/SceneScriptService.h"
#include "framework/collections/FastStack.h"
#include "platform/engine/TypeRegistry.h"

#include <optional>
#include <string>

namespace game::runtime {

// Scene-history navigation: remembers where it came from and goes back, quitting at the bottom.
class ScreenManager : public SceneScriptService<ScreenManager> {
public:
    // game::FullTypeName<T>() returns this in place of the demangled C++ name.
    static std::string FullTypeName() { return "VelkEngine.Runtime.Common.ScreenManager"; }
    static void Reflect(engine::TypeBuilder<ScreenManager>& t) { t.Name("RuntimeScreenManager"); }

    std::string Current() const;
    // Looks at the top of the history without removing it; nullopt when there is none.
    std::optional<std::string> Previous() const;
    void NavigateTo(const std::string& screenName, bool saveToHistory);
    void NavigateBack();
    // After this NavigateBack quits the application until a new entry is saved.
    void ClearHistory() { _history.Clear(); }

protected:
    void OnCreateService() override;
    void OnDestroyService() override {}

private:
    FastStack<std::string> _history{8, {}};
};

}  // namespace game::runtime
