#pragma once

#include "ui_holders/AvatarItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

class AvatarData;

// One avatar of the chooser; a press on another avatar than the pick asks for it.
class AvatarItemSAComponent : public AvatarItemSAComponent_Generated {
public:
    std::shared_ptr<AvatarData> mData;
    int mSelectedIndex = -1;

    void InitWithData(std::shared_ptr<AvatarData> record) { mData = std::move(record); }
    void RefreshState(int selectIndex);

    static void Reflect(engine::TypeBuilder<AvatarItemSAComponent>&) {}

protected:
    void Start() override;
};

}  // namespace game
