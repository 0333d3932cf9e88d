#pragma once

#include "ui_holders/UI_GotItem_Generated.h"

#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "ui/links/IBaseItemData.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class ItemEquip;
class ItemNormal;

// The items-obtained dialog every grant passes through. It expands random bundles, turns experience rewards
// into experience points, stores everything and asks for the save sections when it opens (all pages at once,
// so a dialog closed early loses nothing), then shows the grants ten at a time, popping the icons in. Closing a
// page plays the collect effect of its currencies and shows the next page, or removes the dialog.
class UI_GotItem : public UI_GotItem_Generated {
public:
    static constexpr int kPageSize = 10;

    std::vector<engine::Ref<engine::GameObject>> EquipParticles;
    bool mTitleTag = false;
    bool mRefreshEquipUI = false;
    BaseItemList mAllDataList;
    std::vector<std::shared_ptr<IItemData>> mItemDataList;
    std::vector<std::shared_ptr<IBaseEquipmentData>> mEquipDataList;
    std::vector<engine::Ref<ItemNormal>> mItemList;
    std::vector<engine::Ref<ItemEquip>> mEquipList;
    std::vector<engine::Ref<engine::RectTransform>> mPlaceholders;
    int mShowTimes = 0;
    std::vector<engine::Ref<engine::GameObject>> mTempBgParticleList;
    bool mIsAddToStorage_ = true;
    std::string mDiamondEventName;

    // List form: every entry, in the caller's order.
    void InitWithData(const BaseItemList& list, bool needTitle, bool isAddToStorage,
                      const std::string& diamondEventName);
    // Single form: one grant, expanded; always stored.
    void InitWithData(const std::shared_ptr<IBaseItemData>& data, bool needTitle, const std::string& diamondEventName);
    // Shows the next page.
    void ShowItems();
    void RefreshEquipUIWhenExit() { mRefreshEquipUI = true; }
    const std::vector<std::shared_ptr<IBaseEquipmentData>>& GetEquipmentData() const { return mEquipDataList; }
    // Highlight effects placed over the equipment icons after 0.9 s.
    engine::Routine WaitToShowBgParticles();

    // Stores items (stamina with an empty label, the rest with `label`); true when one of them is not gold,
    // diamonds or experience, so the item section is to be saved.
    static bool StoreItems(const std::vector<std::shared_ptr<IItemData>>& items, const std::string& label);

    static void Reflect(engine::TypeBuilder<UI_GotItem>& t);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    struct Page {
        std::vector<std::shared_ptr<IItemData>> items;
        std::vector<std::shared_ptr<IBaseEquipmentData>> equipment;
    };

    static void Expand(const std::shared_ptr<IBaseItemData>& record, Page& page);
    // Experience conversion, storage and the save marks of the pages, each section asked for once.
    void Grant(const std::vector<Page>& pages);
    // Icon places and the pop-in of the current page.
    void PreparePlaces();
    engine::Routine PopIn();
    engine::GameObject* MakeParticle(const IBaseEquipmentData& equipment, engine::Transform* parent) const;
    void CloseAction();

    std::vector<Page> pages_;
    engine::Coroutine mRunningCoroutine;
};

}  // namespace game
