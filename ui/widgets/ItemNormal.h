#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/links/IBaseItemData.h"

#include <memory>

namespace game {

// A pooled icon of a stackable item with its count "x{0}"; a click opens the material pop-up.
class ItemNormal : public engine::Behaviour {
public:
    static constexpr const char* kPrototypeName = "Item_Normal";

    engine::Ref<engine::Image> mIcon;
    engine::Ref<engine::Text> mNumTxt;
    engine::Ref<engine::GameObject> mSkeloPos;
    std::shared_ptr<IItemData> mData;
    engine::Ref<engine::Image> mIconBak;
    bool mIsShowCount_ = true;

    // Null for null data or a missing prototype.
    static ItemNormal* CreateItemFromPool(const std::shared_ptr<IItemData>& data);

    void InitWithData(const std::shared_ptr<IItemData>& data);
    // Swaps to another item with a shrink, a grow and a counting number, all on real time.
    void ReloadWithData(const std::shared_ptr<IItemData>& newData, float duration);
    const std::shared_ptr<IItemData>& GetItemData() const { return mData; }
    void SetCountShow(bool show);
    void HideCountText(bool hide);
    void SetClickEnable(bool enable);
    void SetBackgroundVisible(bool visible);
    void SetRaycastTarget(bool raycast);
    void PoolStore();

    static void Reflect(engine::TypeBuilder<ItemNormal>& t);

protected:
    void Start() override;

private:
    void OnClick();
    void LoadIcon(engine::Image* image, const std::shared_ptr<IItemData>& data, bool show);

    std::shared_ptr<int> drawToken_ = std::make_shared<int>(0);
};

}  // namespace game
