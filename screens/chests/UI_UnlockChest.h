#pragma once

#include "ui_holders/UI_UnlockChest_Generated.h"

#include "model/records/TimeLimitBox.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <optional>

namespace game {

// The chooser of a locked or unlocking chest: the plain or pass unlock, the queue, or finishing now.
class UI_UnlockChest : public UI_UnlockChest_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_UnlockChest;

    std::optional<TimeLimitBox> mBoxData;
    int mPosIndex = -1;

    void InitWithData(const TimeLimitBox& box, int slot);
    void Init() override;
    void Exit();

    static void Reflect(engine::TypeBuilder<UI_UnlockChest>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    bool closed_ = false;
};

}  // namespace game
