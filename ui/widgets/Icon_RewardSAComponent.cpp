/*
 * Fills one reward cell when it starts: the amount goes into the text, the picture into the cell's
 * own Image. Without data the cell stays as it was built.
 */
#include "ui/widgets/Icon_RewardSAComponent.h"

#include "ui/widgets/WidgetSupport.h"

#include <string>

namespace game {

void Icon_RewardSAComponent::Start() {
    if (!mData) return;
    int shown = mData->GetCount();
    // Experience shows its worth instead of its count, and both type checks must hold for that.
    if (auto item = RecordAs<IItemData>(mData);
        item && mData->GetBaseItemType() == BaseItemType::eItem && item->GetItemType() == ItemType::eExp)
        shown = WidgetSupport::ExpWorth(shown);
    WidgetSupport::SetText(Text_rNum.get(), std::to_string(shown));
    mData->GetIcon(WidgetSupport::IntoImage(GetComponent<engine::Image>()));
}

void Icon_RewardSAComponent::Reflect(engine::TypeBuilder<Icon_RewardSAComponent>& t) {
    t.Field("SrcType", &Icon_RewardSAComponent::SrcType);
}

ENGINE_REGISTER_TYPE(Icon_RewardSAComponent);

}  // namespace game
