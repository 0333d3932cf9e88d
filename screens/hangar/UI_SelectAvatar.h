#pragma once

#include "ui_holders/UI_SelectAvatar_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <string>
#include <vector>

namespace game {

class AvatarItemSAComponent;

// The avatar chooser of the profile card: the pick stays here until the window closes, which applies it.
class UI_SelectAvatar : public UI_SelectAvatar_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_SelectAvatar;
    static constexpr float kCell = 140;
    static constexpr int kColumns = 4;

    std::vector<engine::Ref<AvatarItemSAComponent>> mAvatarItemList;
    int mCurSelectedIndex = 0;

    static void Reflect(engine::TypeBuilder<UI_SelectAvatar>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Start() override;

private:
    void OnAvatarChange(const std::string& parameter);
    void ApplyAndClose();

    bool closed_ = false;
};

}  // namespace game
