#pragma once

#include "ui_holders/UI_VersionPrompt_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// A new version: update opens the store address, close leaves unless the update is forced.
class UI_VersionPrompt : public UI_VersionPrompt_Generated {
public:
    std::string mUpdateUrl;

    void Init() override;
    void InitWithUrl(const std::string& url, bool isForceUpdate);
    // Only an https address or a store page may be opened.
    static bool IsOpenableUrl(const std::string& url);

    static void Reflect(engine::TypeBuilder<UI_VersionPrompt>& t);

private:
    void ShowUpdate();
};

}  // namespace game
