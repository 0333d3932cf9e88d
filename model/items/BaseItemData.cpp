/*
 * Creates ownable items from table ids or saved JSON and implements the behaviour they share. One
 * table maps each table id to a maker, and both creation paths look it up: MakeForTable followed
 * by InitOrNull for new items, MakeForJson followed by LoadFromJson for saved ones. Makers return
 * objects whose row has yet to be read; the second step does that and turns exceptions into a
 * logged failure. Game tables are reached through the host's current run state.
 */
#include "model/items/BaseItemData.h"

#include "framework/data/GameDataContainer.h"
#include "framework/data/GameDataError.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunState.h"
#include "model/IModelHost.h"
#include "model/items/ArmorGoodData.h"
#include "model/items/ItemData.h"
#include "model/items/LimitTimeBoxData.h"
#include "model/items/MicrochipGoodData.h"
#include "model/items/PlaneItemData.h"
#include "model/items/SkillEQGoodData.h"
#include "model/items/StageSkill.h"
#include "model/items/WeaponGoodData.h"
#include "model/items/WingmanGoodData.h"
#include "model/links/KeyedAssetLoader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <limits>

namespace game {

namespace {

using Maker = std::shared_ptr<BaseItemData> (*)(int dataIndex);

// The row is ignored here because the class depends on the table alone; the parameter only makes
// the signature fit Maker.
template <class T>
std::shared_ptr<BaseItemData> Make(int) {
    return std::make_shared<T>();
}

// For stage skills the row takes part in the creation, so this table needs its own maker.
std::shared_ptr<BaseItemData> MakeStageSkill(int dataIndex) {
    return StageSkill::CreateStageSkill<BaseItemData>(dataIndex);
}

// The class made for each table id that holds ownable things; `saved` marks the tables whose objects the
// save writes as items.
struct TableClass {
    int table;
    Maker make;
    bool saved;
};

// Entries with false can be made by MakeForTable but are refused by MakeForJson. A new ownable
// table needs a line here, or both paths answer null for it.
constexpr std::array<TableClass, 9> kTableClasses{{
    {ItemTable::kPlane, &Make<PlaneItemData>, false},
    {ItemTable::kWingman, &Make<WingmanGoodData>, true},
    {ItemTable::kWeapon, &Make<WeaponGoodData>, true},
    {ItemTable::kArmor, &Make<ArmorGoodData>, true},
    {ItemTable::kMicrochip, &Make<MicrochipGoodData>, true},
    {ItemTable::kSkillEquipment, &Make<SkillEQGoodData>, true},
    {ItemTable::kItem, &Make<ItemData>, true},
    {ItemTable::kStageSkill, &MakeStageSkill, false},
    {ItemTable::kTimeLimitBox, &Make<LimitTimeBoxData>, false},
}};

const TableClass* ClassOf(int table) {
    for (const auto& c : kTableClasses) {
        if (c.table == table) return &c;
    }
    return nullptr;
}

// A 32-bit whole number stored under `key`.
std::optional<int> IntAt(const ItemJson& obj, const char* key) {
    const auto it = obj.find(key);
    // Strings, booleans and fractional numbers such as 3.0 are refused, not converted.
    if (it == obj.end() || !it->is_number_integer()) return std::nullopt;
    const auto v = it->get<long long>();
    // Checked on the wide value, since after the narrowing an out-of-range number could no longer
    // be told apart.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

void BaseItemData::Init(int typeIndex, int dataIndex, int consumeExpCount, int sortIndex) {
    mDataTypeIndex_ = typeIndex;
    mDataIndex_ = dataIndex;
    mConsumeExpCount_ = consumeExpCount;
    mSortIndex_ = sortIndex;
}

void BaseItemData::GetIcon(SpriteCallback callback) const {
    LoadSprite(mIconSpriteAAPath_, std::move(callback));
}

void BaseItemData::GetIconBack(SpriteCallback callback) const {
    LoadSprite(mIconBackSpriteAAPath_, std::move(callback));
}

void BaseItemData::LoadSprite(const std::string& key, SpriteCallback callback) {
    KeyedAssetLoader::GetAssetAsync<engine::Sprite>(key, std::move(callback));
}

std::shared_ptr<BaseItemData> BaseItemData::GetRandomItem(bool) {
    // The plain item stands for itself. The object must already be owned by a shared_ptr,
    // otherwise shared_from_this throws.
    return shared_from_this();
}

std::string BaseItemData::mName_() const {
    return Localizer::Get(mNameKey_);
}
std::string BaseItemData::mDescription_() const {
    return Localizer::Get(mDescriptionKey_);
}

// Writes the four keys that MakeForJson demands; dropping or renaming one here would make saved
// items unreadable.
bool BaseItemData::Visit(ItemJson& obj) const {
    obj["BaseItemType"] = static_cast<int>(mBaseItemType_);
    obj["DataTypeIndex"] = mDataTypeIndex_;
    obj["DataIndex"] = mDataIndex_;
    obj["Count"] = mCount_();
    return true;
}

void BaseItemData::LoadBy(const ItemJson&) {
    // Runs the virtual Init with the table and row already in the fields, so those must be set
    // before this call.
    Init(mDataTypeIndex_, mDataIndex_, 1, 0);
}

std::string BaseItemData::ToString() const {
    return fmt::format(" {}{}:{}:{}", mName_(), mDataTypeIndex_, mDataIndex_, mCount_());
}

std::string BaseItemData::ToGoodItemString() const {
    // Table and row form one number: table 7, row 12 and a count of 3 print as "70012:3". The
    // product is computed in long long to avoid int overflow.
    return fmt::format("{}:{}", static_cast<long long>(mDataTypeIndex_) * 10000 + mDataIndex_, mCount_());
}

void BaseItemData::LoadIconTest() {
    using V = VornGameDataId;
    const auto vorn = GetVornData();
    constexpr auto column = V::GD_ID_MainOption_AsyncSpriteTest_Sprite;
    mIconSpriteAAPath_ = vorn.GetGameDataSprite(V::GD_TYPE_MainOption, 0, column).value_or("");
    mIconBackSpriteAAPath_ = vorn.GetGameDataSprite(V::GD_TYPE_MainOption, 1, column).value_or("");
}

KeshGameData BaseItemData::GetKeshData() {
    // Without a run state the caller gets a default-constructed container instead of a null
    // dereference.
    const GameRunState* run = IModelHost::State();
    return run ? run->GetKeshData() : KeshGameData();
}
VornGameData BaseItemData::GetVornData() {
    const GameRunState* run = IModelHost::State();
    return run ? run->GetVornData() : VornGameData();
}

std::shared_ptr<BaseItemData> BaseItemData::MakeForTable(int typeIndex, int dataIndex) {
    const TableClass* c = ClassOf(typeIndex);
    return c ? c->make(dataIndex) : nullptr;
}

// Answers false when Init throws. The item may then be partly filled, so the caller should drop
// it; the cause goes to the debug log, the table and row to the warning.
bool BaseItemData::InitOrNull(const std::shared_ptr<BaseItemData>& item, int typeIndex, int dataIndex) {
    try {
        item->Init(typeIndex, dataIndex, 1, 0);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warningf("CreateBaseItem Error typeIndex {} dataIndex {}", typeIndex, dataIndex);
        engine::Log::Debugf("CreateBaseItem: {}", e.what());
        return false;
    }
}

std::shared_ptr<BaseItemData> BaseItemData::MakeForJson(const ItemJson& obj) {
    if (!obj.is_object()) return nullptr;
    const auto baseType = IntAt(obj, "BaseItemType");
    const auto table = IntAt(obj, "DataTypeIndex");
    const auto row = IntAt(obj, "DataIndex");
    const auto count = IntAt(obj, "Count");
    // All four must be present and fit an int, because LoadFromJson dereferences them without
    // another check.
    if (!baseType || !table || !row || !count) return nullptr;
    const TableClass* c = ClassOf(*table);
    // An unknown table and a known one that is not saved as items end the same way: a warning and
    // no item.
    if (!c || !c->saved) {
        engine::Log::Warningf("Load EquipmentData error {} {}", *table, *row);
        return nullptr;
    }
    return c->make(*row);
}

// Second half of loading, valid only for an object that MakeForJson accepted. On false the item
// has its identity set, but its row or saved values may be incomplete.
bool BaseItemData::LoadFromJson(BaseItemData& item, const ItemJson& obj) {
    // MakeForJson has checked the four keys.
    item.mBaseItemType_ = static_cast<BaseItemType>(*IntAt(obj, "BaseItemType"));
    // Table and row go in before LoadBy, which passes these fields to Init. The base type set
    // above may be replaced there, as BaseEquipmentData::Init does with eEquipment.
    item.mDataTypeIndex_ = *IntAt(obj, "DataTypeIndex");
    item.mDataIndex_ = *IntAt(obj, "DataIndex");
    try {
        item.LoadBy(obj);
    } catch (const std::exception& e) {
        engine::Log::Warningf("Load EquipmentData error {} {}: {}", item.mDataTypeIndex_, item.mDataIndex_, e.what());
        return false;
    }
    // The count is applied last, so an item whose load failed does not receive it.
    item.SetmCount_(*IntAt(obj, "Count"));
    return true;
}

}  // namespace game
