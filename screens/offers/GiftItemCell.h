#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>

namespace game {

class BaseItemData;

// A reward cell: the item's icon (set when it arrives, while the cell lives) and its "x{0}" count; the stage
// cells also show the green or purple marker of their position.
class GiftItemCell : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<engine::Text> Text_Count;
    engine::Ref<engine::GameObject> Img_Green;
    engine::Ref<engine::GameObject> Img_Purple;
    std::shared_ptr<BaseItemData> mItem;
    int mStageIndex = -1;

    // When the "x{0}" count label shows: always, above 1, or above 1 for ordinary items only (never for planes
    // and equipment).
    enum class CountRule { Always, AboveOne, OrdinaryAboveOne };
    // `planeGiftPicture`: a plane shows its gift picture instead of its icon.
    void InitWithItemData(const std::shared_ptr<BaseItemData>& item, CountRule rule, bool planeGiftPicture = false);
    static GiftItemCell* On(engine::GameObject& cell);
    static void Reflect(engine::TypeBuilder<GiftItemCell>&) {}

private:
    // Found again on every draw: a copied cell keeps no bindings of its original.
    void Bind();
};

}  // namespace game
