#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>

namespace game {

class BaseItemData;

// The login gift's cell: shows its item's count as "x{0}" and its icon once it starts.
class Daily_ItemSAComponent : public engine::Behaviour {
public:
    std::shared_ptr<BaseItemData> mData;
    engine::Ref<engine::Image> Icon_Item;
    engine::Ref<engine::Text> Text_Count;

    void InitWithData(std::shared_ptr<BaseItemData> data);
    static void Reflect(engine::TypeBuilder<Daily_ItemSAComponent>&) {}

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
