/*
 * Moves the player's equipment, items, talents and power between the live model and the JSON texts
 * held in the archive. Equipment, items and talents are built and read by hand, while power goes
 * through a table of keys shared by its save, load and reset. A load leaves the model as it was
 * when its text is empty or has another root, and gathers bad elements so that it fails only after
 * the good ones are in place. The registration objects at the end hand the save, load and reset
 * functions to the registry under each section's name.
 */
#include "persistence/sections/InventorySections.h"

#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/TalentSkill.h"
#include "persistence/ArchiveData.h"
#include "persistence/sections/SectionKeys.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <type_traits>

namespace game {
namespace {

using J = nlohmann::ordered_json;

// The text as an ordered object; nothing for an empty text or another root (a text that is no JSON throws).
std::optional<J> Root(const std::string& text) {
    // Nothing saved and a root of another kind look the same to the callers: they return before
    // clearing anything.
    if (text.empty()) return std::nullopt;
    // The last argument turns the parser's own exceptions off, so a broken text comes back as a
    // discarded value and leaves here as SectionDamage.
    J root = J::parse(text, nullptr, false);
    if (root.is_discarded()) throw SectionDamage("the text is not JSON");
    if (!root.is_object()) return std::nullopt;
    return root;
}

// A piece or item rebuilt from its element; null when it cannot be.
template <class T>
std::shared_ptr<T> Rebuild(const J& e) {
    // Stays null unless CreateByJsonObject fills it through the reference, and null is what the
    // loaders count as a skipped element.
    std::shared_ptr<T> made;
    if (e.is_object()) BaseItemData::CreateByJsonObject(e, made);
    return made;
}

// The stamina is read through Value() and written through SetmStamina, so it needs a custom key;
// the other two are plain fields and are bound directly.
const KeyTable& PowerKeys() {
    static const KeyTable keys = {
        Custom(
            "PowerCount", KeyKind::Int32, "0", [](const SaveOwners& o) { return J(o.M.mStamina_.Value()); },
            [](const SaveOwners& o, const nlohmann::json& v) { o.M.SetmStamina(section_detail::Whole<int>(v)); }),
        Bind("PowerTimeStamp", &GameRunningData::mStaminaTimeStamp_, "0"),
        Bind("GetStaminaFreeTimes", &GameRunningData::mGetStaminaFreeTimes_, "0"),
    };
    return keys;
}

}  // namespace

// Each piece is written by its own Visit, then its slot is looked up in the equipped map, because
// the piece's saved form and the slot come from different containers.
std::string EquipmentSection::Generate(const SaveOwners& o) {
    J content = J::array();
    for (const auto& piece : o.M.mAllEquipmentsList_) {
        J e = J::object();
        // A null piece, or one whose Visit returns false, gets no element.
        if (!piece || !piece->Visit(e)) continue;
        for (const auto& [pos, held] : o.M.mEquipedGoodDic_) {
            // Compares the pointers, not the contents, so two pieces with equal values are still
            // told apart.
            if (held == piece) {
                e["EquipedPos"] = static_cast<int>(pos);
                break;
            }
        }
        content.push_back(std::move(e));
    }
    J root = J::object();
    // This is the length of the storage, not of the array: with five entries of which one is left
    // out above, Count is 5 and Content has four elements. The loader only logs it and takes its
    // length from Content.
    root["Count"] = o.M.mAllEquipmentsList_.size();
    root["Content"] = std::move(content);
    return root.dump();
}

void EquipmentSection::Load(const SaveOwners& o, ArchiveData& archive) {
    auto& list = o.M.mAllEquipmentsList_;
    // However the reading ends, an empty storage is told to the analytics.
    struct EmptyReport {
        // A reference to the live list, so the destructor sees what it holds on leaving, whether
        // by an early return or by a throw. The object is made before the text is parsed so that
        // damaged text is covered too.
        const std::remove_reference_t<decltype(list)>& l;
        ~EmptyReport() {
            if (l.empty()) NimboSdk::Instance().TrackEvent("LoadEquipmentData", "Count,0");
        }
    } report{list};
    const auto root = Root(archive._mEquipmentData_);
    if (!root) return;
    if (SectionKeys::HasNumber(*root, "Count"))
        engine::Log::Infof("Load Equipment Count :{}", root->at("Count").dump());
    const auto content = root->find("Content");
    if (content == root->end() || !content->is_array()) return;
    // Cleared only once Content is known to be an array; until then the old storage stays. The
    // slots go with it because they point at pieces of the old list.
    list.clear();
    o.M.mEquipedGoodDic_.clear();
    SkippedElements skipped;
    for (std::size_t i = 0; i < content->size(); ++i) {
        const J& e = (*content)[i];
        auto piece = Rebuild<BaseEquipmentData>(e);
        if (!piece) {
            skipped.Add(i);
            continue;
        }
        // The same pointer goes into the list and, below, into the slot map; Generate finds the
        // slot by that identity. If two elements name one slot, the later one holds it.
        list.push_back(piece);
        o.C.RecordNewItem(*piece);
        if (SectionKeys::HasNumber(e, "EquipedPos"))
            o.M.mEquipedGoodDic_[static_cast<EquipGoodPos>(section_detail::Whole<int>(e["EquipedPos"]))] = piece;
    }
    // Thrown after the loop, so one bad element does not cost the pieces behind it.
    skipped.ThrowIfAny("equipment elements that cannot be rebuilt");
}

std::string ItemSection::Generate(const SaveOwners& o) {
    J content = J::array();
    for (const auto& item : o.M.mAllItemsList_) {
        J e = J::object();
        if (item && item->Visit(e)) content.push_back(std::move(e));
    }
    J root = J::object();
    root["Content"] = std::move(content);
    return root.dump();
}

void ItemSection::Load(const SaveOwners& o, ArchiveData& archive) {
    const auto root = Root(archive._mItemData_);
    if (!root) return;
    const auto content = root->find("Content");
    if (content == root->end() || !content->is_array()) return;
    // The list and the index must be emptied together: an entry left in the index would take the
    // counts of loaded elements that then miss the list.
    o.M.mAllItemsList_.clear();
    o.M.mAllItemsDic_.clear();
    SkippedElements skipped;
    for (std::size_t i = 0; i < content->size(); ++i) {
        auto item = Rebuild<ItemData>((*content)[i]);
        if (!item) {
            skipped.Add(i);
            continue;
        }
        // Keeps one object for each mDataIndex_. Two elements of index 7 with counts 3 and 4 leave
        // the first object set to 7, and the second object is dropped.
        const auto held = o.M.mAllItemsDic_.find(item->mDataIndex_);
        if (held != o.M.mAllItemsDic_.end()) {
            held->second->SetmCount_(held->second->mCount_() + item->mCount_());
            continue;
        }
        o.M.mAllItemsList_.push_back(item);
        o.M.mAllItemsDic_[item->mDataIndex_] = item;
    }
    skipped.ThrowIfAny("item elements that cannot be rebuilt");
}

std::string TalentSection::Generate(const SaveOwners& o) {
    J content = J::array();
    // A type without a talent object is still written, at level 0.
    for (const auto& [type, talent] : o.M.mTalentSkillDataMap_)
        content.push_back({{"TanlentType", static_cast<int>(type)}, {"TanlentLv", talent ? talent->mLv_ : 0}});
    const TalentUpgradeData& step = o.M.mTalentUpgradeData;
    J root = J::object();
    root["Content"] = std::move(content);
    root["TanlentUpgradeCostGold"] = step.mCostGold_;
    root["TanlentNextLv"] = step.mNextLv_;
    root["TanlentLvLimit"] = step.mLvLimit_;
    return root.dump();
}

// Writes levels into talents that already exist, so the map must be filled before this runs; a
// type it does not hold is passed over, not added. Nothing is cleared, and a talent the text does
// not name keeps its level.
void TalentSection::Load(const SaveOwners& o, ArchiveData& archive) {
    const auto root = Root(archive._mTalentSkillData_);
    if (!root) return;
    SkippedElements skipped;
    if (const auto content = root->find("Content"); content != root->end() && content->is_array()) {
        for (std::size_t i = 0; i < content->size(); ++i) {
            const J& e = (*content)[i];
            if (!e.is_object()) {
                skipped.Add(i);
                continue;
            }
            // An object without both numbers is passed over quietly; only elements that are not
            // objects count as damage.
            if (!SectionKeys::HasNumber(e, "TanlentType") || !SectionKeys::HasNumber(e, "TanlentLv")) continue;
            const auto talent =
                o.M.mTalentSkillDataMap_.find(static_cast<TalentType>(section_detail::Whole<int>(e["TanlentType"])));
            if (talent != o.M.mTalentSkillDataMap_.end() && talent->second)
                talent->second->mLv_ = section_detail::Whole<int>(e["TanlentLv"]);
        }
    }
    // The three values describe one upgrade step, so they are taken together or not at all, which
    // avoids a cost from the save beside a level from the table.
    if (SectionKeys::HasNumber(*root, "TanlentUpgradeCostGold") && SectionKeys::HasNumber(*root, "TanlentNextLv") &&
        SectionKeys::HasNumber(*root, "TanlentLvLimit")) {
        TalentUpgradeData& step = o.M.mTalentUpgradeData;
        step.mCostGold_ = section_detail::Whole<int>(root->at("TanlentUpgradeCostGold"));
        step.mNextLv_ = section_detail::Whole<int>(root->at("TanlentNextLv"));
        step.mLvLimit_ = section_detail::Whole<int>(root->at("TanlentLvLimit"));
    }
    // Comes last so that a damaged talent element does not keep the upgrade step from loading.
    skipped.ThrowIfAny("talent elements that are not objects");
}

void PowerSection::Save(const SaveOwners& o, ArchiveData& archive) {
    SectionKeys::Store(PowerKeys(), o, archive._mPowerData_);
}

void PowerSection::Load(const SaveOwners& o, ArchiveData& archive) {
    SectionKeys::Load(PowerKeys(), o, archive._mPowerData_);
}

namespace {
void SaveEquipment(const SaveOwners& o, ArchiveData& a) {
    a._mEquipmentData_ = EquipmentSection::Generate(o);
}
void ResetEquipment(const SaveOwners& o) {
    o.M.mAllEquipmentsList_.clear();
    o.M.mEquipedGoodDic_.clear();
}
void SaveItems(const SaveOwners& o, ArchiveData& a) {
    a._mItemData_ = ItemSection::Generate(o);
}
void ResetItems(const SaveOwners& o) {
    o.M.mAllItemsList_.clear();
    o.M.mAllItemsDic_.clear();
}
void SaveTalents(const SaveOwners& o, ArchiveData& a) {
    a._mTalentSkillData_ = TalentSection::Generate(o);
}
// The talents are made again from their table, as the game start makes them.
void ResetTalents(const SaveOwners& o) {
    // An empty map means there are no talents to put back, and it is left empty.
    if (!o.M.mTalentSkillDataMap_.empty()) o.M.InitTalentData();
}
void ResetPower(const SaveOwners& o) {
    SectionKeys::Reset(PowerKeys(), o);
}

// The constructor runs during static initialization, which is how the section gets registered
// without a call from elsewhere; nothing uses the object by name afterwards. The functions are
// given in the order save, load, reset.
[[maybe_unused]] const SectionRegistration kEquipment("_mEquipmentData_",
                                                      {&SaveEquipment, &EquipmentSection::Load, &ResetEquipment});
[[maybe_unused]] const SectionRegistration kItems("_mItemData_", {&SaveItems, &ItemSection::Load, &ResetItems});
[[maybe_unused]] const SectionRegistration kTalents("_mTalentSkillData_",
                                                    {&SaveTalents, &TalentSection::Load, &ResetTalents});
[[maybe_unused]] const SectionRegistration kPower("_mPowerData_",
                                                  {&PowerSection::Save, &PowerSection::Load, &ResetPower});
}  // namespace

}  // namespace game
