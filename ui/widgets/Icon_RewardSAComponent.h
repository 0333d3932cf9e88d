#pragma once

#include "ui_holders/Icon_RewardSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "ui/links/IBaseItemData.h"

#include <memory>

namespace game {

// A cloned reward cell: the owner sets mData before the cell starts, and the cell draws itself when it starts.
class Icon_RewardSAComponent : public Icon_RewardSAComponent_Generated {
public:
    std::shared_ptr<IBaseItemData> mData;
    engine::Ref<engine::Image> SrcType;

    void InitWithData(const std::shared_ptr<IBaseItemData>& data) { mData = data; }

    static void Reflect(engine::TypeBuilder<Icon_RewardSAComponent>& t);

protected:
    void Start() override;
};

}  // namespace game
