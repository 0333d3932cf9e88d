/*
 * Splits granted records into pages, grants them in one go and then walks through the pages, one
 * per close. The list form of InitWithData fills the pages through Expand, hands them to Grant and
 * then displays, because Grant rewrites experience counts in the shared records that icons and
 * collect effects read later. mItemDataList and mEquipDataList hold the page on screen, and
 * mShowTimes counts the pages shown so far. PreparePlaces starts PopIn to fill the places;
 * CloseAction empties the icon lists and either calls ShowItems or closes the dialog.
 */
#include "ui/widgets/UI_GotItem.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "ui/ClickRefusal.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/links/IGameManager.h"
#include "ui/links/IGameRunningData.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kPlaceSize = 120.0f;
constexpr float kParticleScale = 0.09f;

// Stamina (ePower) is left out on purpose of the check in StoreItems: a grant of stamina alone
// still reports the item section. CloseAction has its own test, which does include stamina.
bool IsCurrency(ItemType t) {
    return t == ItemType::eGold || t == ItemType::eDiamond || t == ItemType::eExp;
}

}  // namespace

// Sorts one record into the page. Equipment is tested first, plain items are kept as they are, and
// a random item is replaced by what it resolves to, so the bundle itself is never listed.
// Resolving goes one level deep: a bundle giving one piece of equipment and two items adds three
// entries from a single record.
void UI_GotItem::Expand(const std::shared_ptr<IBaseItemData>& record, Page& page) {
    if (auto equipment = RecordAs<IBaseEquipmentData>(record)) {
        page.equipment.push_back(equipment);
        return;
    }
    auto item = RecordAs<IItemData>(record);
    if (!item) return;  // stage skills, time-limit boxes and planes are neither shown nor stored here
    if (!item->IsRandomItem()) {
        page.items.push_back(item);
        return;
    }
    for (const auto& resolved : item->GetRandomList()) {
        if (auto e = RecordAs<IBaseEquipmentData>(resolved))
            page.equipment.push_back(e);
        else if (auto i = RecordAs<IItemData>(resolved))
            page.items.push_back(i);
    }
}

bool UI_GotItem::StoreItems(const std::vector<std::shared_ptr<IItemData>>& items, const std::string& label) {
    IGameRunningData& model = RunningData();
    bool itemSection = false;
    for (const auto& item : items) {
        const ItemType type = item->GetItemType();
        model.AddBaseItemToStorage(item, false, type == ItemType::ePower ? std::string() : label);
        if (!IsCurrency(type)) itemSection = true;
    }
    return itemSection;
}

// Expects mIsAddToStorage_ and mDiamondEventName to be set already. The save calls come after the
// loop, so several pages lead to at most one request per section.
void UI_GotItem::Grant(const std::vector<Page>& pages) {
    bool itemSection = false;
    bool anyEquipment = false;
    for (const Page& page : pages) {
        // The converted count overwrites the one in the shared record, so storage, icon and
        // collect effect agree on it. This happens even when nothing is stored, and a second pass
        // over the same record would convert it again.
        for (const auto& item : page.items)
            if (item->GetItemType() == ItemType::eExp) item->SetCount(WidgetSupport::ExpWorth(item->GetCount()));
        // StoreItems has to stay on the left of the ||. With the operands swapped, a flag already
        // set by an earlier page would skip the call and leave this page's items unstored.
        if (mIsAddToStorage_) itemSection = StoreItems(page.items, mDiamondEventName) || itemSection;
        if (mIsAddToStorage_)
            for (const auto& equipment : page.equipment) RunningData().AddEquipmentToStorage(equipment, false);
        anyEquipment = anyEquipment || !page.equipment.empty();
    }
    if (itemSection) GameController().SaveItemData(true, false);
    if (anyEquipment) GameController().SaveEquipmentData(true, false);
}

void UI_GotItem::InitWithData(const BaseItemList& list, bool needTitle, bool isAddToStorage,
                              const std::string& diamondEventName) {
    mAllDataList = list;
    mTitleTag = needTitle;
    mIsAddToStorage_ = isAddToStorage;
    mDiamondEventName = diamondEventName;
    mShowTimes = 0;
    pages_.clear();
    // Pages are cut by record count before expansion: 23 records give pages of 10, 10 and 3
    // records, and a page with bundles can hold more entries than that. An empty list gives no
    // page, and the dialog then opens without icons.
    for (std::size_t i = 0; i < list.size(); i += kPageSize) {
        Page page;
        for (std::size_t j = i; j < std::min(list.size(), i + kPageSize); ++j) Expand(list[j], page);
        pages_.push_back(std::move(page));
    }
    Grant(pages_);
    ShowItems();
}

void UI_GotItem::InitWithData(const std::shared_ptr<IBaseItemData>& data, bool needTitle,
                              const std::string& diamondEventName) {
    mDiamondEventName = diamondEventName;
    mAllDataList.clear();
    // Counts the single grant as a page already shown. Together with the emptied mAllDataList this
    // makes CloseAction compare 10 < 0, so the first close ends the dialog and pages_ is not
    // consulted.
    mShowTimes = 1;
    mIsAddToStorage_ = true;
    mTitleTag = needTitle;
    std::vector<Page> page(1);
    if (data) Expand(data, page[0]);
    Grant(page);
    mItemDataList = page[0].items;
    mEquipDataList = page[0].equipment;
    PreparePlaces();
}

// Loads the page numbered mShowTimes, counted from zero, and then advances the counter. Past the
// last page both lists stay empty.
void UI_GotItem::ShowItems() {
    mItemDataList.clear();
    mEquipDataList.clear();
    if (mShowTimes >= 0 && mShowTimes < static_cast<int>(pages_.size())) {
        mItemDataList = pages_[static_cast<std::size_t>(mShowTimes)].items;
        mEquipDataList = pages_[static_cast<std::size_t>(mShowTimes)].equipment;
    }
    mShowTimes += 1;
    PreparePlaces();
}

// The first page with content creates the places, and later pages reuse them after their children
// are destroyed. The number is capped at the page size: 7 items and 5 pieces of equipment make 10
// places, not 12.
void UI_GotItem::PreparePlaces() {
    if (mPlaceholders.empty() && ItemGroup) {
        const std::size_t count = std::min<std::size_t>(mItemDataList.size() + mEquipDataList.size(), kPageSize);
        for (std::size_t i = 0; i < count; ++i) {
            engine::GameObject* place =
                engine::GameObject::Create("Place" + std::to_string(i), ItemGroup->transform(), true);
            auto* rt = dynamic_cast<engine::RectTransform*>(place->transform());
            rt->SetSizeDelta({kPlaceSize, kPlaceSize});
            mPlaceholders.emplace_back(rt);
        }
    } else {
        for (const auto& place : mPlaceholders) {
            if (!place) continue;
            // Runs from the last child down, so the remaining indices stay valid if a child leaves
            // its parent at once.
            for (int c = place->childCount() - 1; c >= 0; --c) Destroy(place->GetChild(c)->gameObject());
        }
    }
    // The previous pop-in must stop before it can resume, since it iterates the data lists that
    // have just been replaced.
    if (mRunningCoroutine) StopCoroutine(mRunningCoroutine);
    if (gameObject()->activeInHierarchy()) mRunningCoroutine = StartCoroutine(PopIn());
}

engine::GameObject* UI_GotItem::MakeParticle(const IBaseEquipmentData& equipment, engine::Transform* parent) const {
    if (EquipParticles.empty()) return nullptr;
    // Qualities above the last effect share it; an unset quality takes the first.
    const int last = static_cast<int>(EquipParticles.size()) - 1;
    // With three effects, quality 3 is limited to index 2; with eight effects, quality 6 is
    // limited to index 4.
    const int index = std::clamp(static_cast<int>(equipment.GetQualityType()), 0, std::min(4, last));
    const engine::GameObject* effect = EquipParticles[static_cast<std::size_t>(index)].get();
    if (!effect) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(effect, parent);
    copy->transform()->SetLocalScale({kParticleScale, kParticleScale, kParticleScale});
    copy->SetActive(true);
    return copy;
}

engine::Routine UI_GotItem::PopIn() {
    co_await engine::WaitForSecondsRealtime(0.2);
    std::size_t place = 0;
    // Captures the routine's own locals by reference, which works across the waits because they
    // live in the coroutine frame. The place advances only here, so an icon that could not be
    // created leaves its place to the next entry.
    auto put = [&](engine::Component* icon) {
        icon->transform()->SetParent(mPlaceholders[place]->transform(), false);
        icon->transform()->SetLocalScale(engine::Vector3::zero());
        icon->transform()->SetLocalPosition(engine::Vector3::zero());
        engine::TransformTweens::Scale(icon->transform(), 1.0f, 0.2f);
        ++place;
    };
    for (const auto& item : mItemDataList) {
        if (place < mPlaceholders.size() && mPlaceholders[place]) {
            if (ItemNormal* icon = ItemNormal::CreateItemFromPool(item)) {
                icon->SetClickEnable(false);
                put(icon);
                mItemList.emplace_back(icon);
            }
        }
        co_await engine::WaitForSecondsRealtime(0.1);
    }
    for (const auto& equipment : mEquipDataList) {
        if (place < mPlaceholders.size() && mPlaceholders[place]) {
            if (ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(equipment)) {
                icon->SetClickEnable(false);
                put(icon);
                mEquipList.emplace_back(icon);
                if (engine::GameObject* effect = MakeParticle(*equipment, icon->transform())) {
                    effect->transform()->SetLocalPosition(engine::Vector3::zero());
                    mTempBgParticleList.emplace_back(effect);
                }
            }
        }
        co_await engine::WaitForSecondsRealtime(0.1);
    }
}

engine::Routine UI_GotItem::WaitToShowBgParticles() {
    co_await engine::WaitForSeconds(0.9);
    // Fewer icons than data entries can exist, for example while PopIn is still adding them, so
    // the shorter list sets the limit.
    const std::size_t n = std::min(mEquipDataList.size(), mEquipList.size());
    for (std::size_t i = 0; i < n; ++i) {
        ItemEquip* icon = mEquipList[i].get();
        if (!icon || EquipParticles.empty() || !EquipParticles[0]) continue;
        // The copy hangs beside the first effect rather than under the icon, hence the world
        // position taken from the icon below. Adding it to mTempBgParticleList lets CloseAction
        // remove it.
        if (engine::GameObject* effect = MakeParticle(*mEquipDataList[i], EquipParticles[0]->transform()->parent())) {
            effect->transform()->SetPosition(icon->transform()->position());
            mTempBgParticleList.emplace_back(effect);
        }
    }
}

// Runs for both the close button and the back key. Icons go back to the pool before ShowItems
// runs, because PreparePlaces destroys whatever is still under the places.
void UI_GotItem::CloseAction() {
    ClickRefusal::Refuse();
    for (const auto& icon : mItemList)
        if (icon) icon->PoolStore();
    mItemList.clear();
    // Effects made by PopIn are children of equipment icons. They are destroyed at once, before
    // those icons are stored, so that no pooled icon keeps an old effect.
    for (const auto& effect : mTempBgParticleList)
        if (effect) engine::Object::DestroyImmediate(effect.get());
    mTempBgParticleList.clear();
    for (const auto& icon : mEquipList)
        if (icon) icon->PoolStore();
    mEquipList.clear();
    for (const auto& item : mItemDataList) {
        const ItemType type = item->GetItemType();
        if (type == ItemType::eGold || type == ItemType::eDiamond || type == ItemType::ePower || type == ItemType::eExp)
            GameController().ShowItemCollectEffect(type, item->GetCount(), mTitleTag, false, "");
    }
    if (mRefreshEquipUI)
        if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI);
    // With 23 records, closing page one tests 10 < 23 and page two 20 < 23, so both lead on; page
    // three tests 30 < 23 and closes.
    if (kPageSize * mShowTimes < static_cast<int>(mAllDataList.size()))
        ShowItems();
    else
        Close(true);
}

void UI_GotItem::Init() {
    if (ItemGroup) {
        auto* own = GetComponent<engine::Canvas>();
        auto* group = ItemGroup->GetComponent<engine::Canvas>();
        if (own && group) {
            // Without its own override the group's canvas would not use this order. An own order
            // of 5 puts the icons at 6, just above the dialog.
            group->SetOverrideSorting(true);
            group->SetSortingOrder(own->sortingOrder() + 1);
        }
    }
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseAction(); });
    RegisterBackKey([this] { CloseAction(); });
}

void UI_GotItem::OnDestroy() {
    // The routines use this object's members, so they end before the base class cleans up.
    StopAllCoroutines();
    UI_GotItem_Generated::OnDestroy();
}

void UI_GotItem::Reflect(engine::TypeBuilder<UI_GotItem>& t) {
    t.Base<UI_WindowBase>();
    t.Field("EquipParticles", &UI_GotItem::EquipParticles);
}

ENGINE_REGISTER_TYPE(UI_GotItem);

}  // namespace game
