/*
 * Saves, loads and resets the game manager's analytics marks and counters as three JSON texts in
 * the archive. The largest is driven by a key table that ties each JSON name to a GameManager
 * field, and the shared SectionKeys functions walk it in all three directions. The first-time bits
 * and the goods counts are read and written by hand. Static registrations at the end of the
 * unnamed namespace hand these functions over under the archive's section names, so a new section
 * needs one as well.
 */
#include "online/DotDataSection.h"

#include "persistence/ArchiveData.h"

#include <fmt/format.h>

namespace game {
namespace {

using GM = GameManager;
using J = nlohmann::ordered_json;

// The number of per-stage counts kept. Load and Reset size the vector with it, and the reader
// ignores list entries beyond it.
constexpr std::size_t kStageBits = 29;

// Stores a vector of flags as one text of 0 and 1 characters. The default is itself JSON, hence
// the quotes inside the string. The lambdas capture only the member pointer; the object comes with
// the owners at each call.
SectionKey Bits(std::string_view key, std::vector<bool> GM::*field) {
    return Custom(
        key, KeyKind::Text, "\"00000000000000000000000000000\"",
        [field](const SaveOwners& o) { return J(DotDataSection::BitText(o.C.*field)); },
        [field](const SaveOwners& o, const nlohmann::json& v) {
            // ReadBits does not resize the field, so the vector must already have its full length
            // when a save is read.
            DotDataSection::ReadBits(v.get<std::string>(), o.C.*field);
        },
        "\"10100000000000000000000000001\"");
}

// Gives one element of a flag array a key of its own. The index is captured by value and not
// checked, so the caller must keep it below N.
template <std::size_t N>
SectionKey Element(std::string_view key, std::array<bool, N> GM::*field, std::size_t i) {
    return Custom(
        key, KeyKind::Bool, "false", [field, i](const SaveOwners& o) { return J((o.C.*field)[i]); },
        [field, i](const SaveOwners& o, const nlohmann::json& v) { (o.C.*field)[i] = v.get<bool>(); });
}

// Names that must stay alive for the table's string views.
const std::vector<std::string>& Numbered(std::string_view stem, int first, int count) {
    // Map nodes do not move when other stems are added, and a list is filled only once, so views
    // into its strings stay valid. A second call with the same stem returns the first list,
    // whatever range it asks for. Numbered("BuyGems", 1, 6) gives BuyGems1 to BuyGems6.
    static std::map<std::string, std::vector<std::string>> names;
    auto& list = names[std::string(stem)];
    if (list.empty())
        for (int i = 0; i < count; ++i) list.push_back(fmt::format("{}{}", stem, first + i));
    return list;
}

// The names are the saved format, unusual spellings included: renaming a key would leave the value
// in existing saves unread. The last argument of each Bind is the field's default, written as
// JSON.
KeyTable MakeKeys() {
    KeyTable keys;
    keys.push_back(Bits("FirstDeadInSevenStage", &GM::mFirstDeadInSevenStage_));
    keys.push_back(Bits("FirstPassSevenStage", &GM::mFirstPassSevenStage_));
    // A list with one object per stage, where the position is the stage's index. Counts 0 and 2
    // are written as [{"EnterTimes":0},{"EnterTimes":2}].
    keys.push_back(Custom(
        "FirstPassStageEnterTimes", KeyKind::Array, "[]",
        [](const SaveOwners& o) {
            J list = J::array();
            for (const int n : o.C.mFirstPassStageEnterTimes_) list.push_back(J{{"EnterTimes", n}});
            return list;
        },
        [](const SaveOwners& o, const nlohmann::json& v) {
            auto& counts = o.C.mFirstPassStageEnterTimes_;
            // Sized before the loop, so each index below kStageBits can be written even if the
            // vector was empty. A short list, or an entry without a number, leaves the count at
            // its place unchanged.
            counts.resize(kStageBits, 0);
            for (std::size_t i = 0; i < v.size() && i < kStageBits; ++i)
                if (v[i].is_object() && SectionKeys::HasNumber(v[i], "EnterTimes"))
                    counts[i] = section_detail::Whole<int>(v[i]["EnterTimes"]);
        },
        R"([{"EnterTimes":3}])"));
    keys.push_back(Bind("FirstPassStageUpgradeTalentTimes", &GM::mFirstPassStageUpgradeTalentTimes_, "0"));
    keys.push_back(Bind("FirstReviveDeadWave", &GM::mFirstReviveDeadWave_, "false"));
    keys.push_back(Bind("EveryDayFisrtLoginGame", &GM::mEveryDayFisrtLoginGame_, "false"));
    // This counter starts at 20, where the other counters in the table start at 0.
    keys.push_back(Bind("EveryDayUseStamina", &GM::mEveryDayUseStamina_, "20"));
    keys.push_back(Bind("PassFirstMode", &GM::mPassFirstMode_, "false"));
    keys.push_back(Bind("UpgradeEquipTimes", &GM::mUpgradeEquipTimes_, "0"));
    keys.push_back(Bind("StartLoading", &GM::mStartLoading_, "false"));
    keys.push_back(Bind("mStartLearning", &GM::mStartLearning, "false"));
    keys.push_back(Bind("StartPlay", &GM::mStartPlay_, "false"));
    keys.push_back(Bind("FirstPassFirstStage", &GM::mFirstPassFirstStage_, "false"));
    keys.push_back(Bind("FirstDeadInFirstStage", &GM::mFirstDeadInFirstStage_, "false"));
    keys.push_back(Bind("FirstPassFirstStageEnterTimes", &GM::mFirstPassFirstStageEnterTimes_, "0"));
    keys.push_back(Bind("LastLevel", &GM::mLastLevel_, "0"));
    keys.push_back(Bind("LastWave", &GM::mLastWave_, "0"));
    keys.push_back(Bind("ConsumeStamina", &GM::mConsumeStamina_, "0"));
    keys.push_back(Bind("ConsumeStaminaValue", &GM::mConsumeStaminaValue_, "0"));
    keys.push_back(Bind("GetCoinValue", &GM::mGetCoinValue_, "0"));
    keys.push_back(Bind("GetDiamondValue", &GM::mGetDiamondValue_, "0"));
    keys.push_back(Bind("DoGetCoin60000Dot", &GM::mDoGetCoin60000Dot_, "false"));
    keys.push_back(Bind("DoGetCoin18399Dot", &GM::mDoGetCoin18399Dot_, "false"));
    keys.push_back(Bind("DoFpsDot", &GM::mDoFpsDot_, "false"));
    keys.push_back(Bind("FirstPurchase", &GM::mFirstPurchase_, "false"));
    keys.push_back(Bind("DoGetCoin6000Dot", &GM::mDoGetCoin6000Dot_, "false"));
    keys.push_back(Bind("DoGetCoin12000Dot", &GM::mDoGetCoin12000Dot_, "false"));
    keys.push_back(Bind("DoGetCoin32000Dot", &GM::mDoGetCoin32000Dot_, "false"));
    keys.push_back(Bind("DoGetCoin46000Dot", &GM::mDoGetCoin46000Dot_, "false"));
    keys.push_back(Bind("DoGetCoin50000Dot", &GM::mDoGetCoin50000Dot_, "false"));
    const auto& chapters = Numbered("BuyChapterPack", 1, 7);
    // The names count from 1 and the array from 0, so BuyChapterPack1 is element 0 and
    // BuyChapterPack7 is element 6.
    for (std::size_t i = 0; i < chapters.size(); ++i) keys.push_back(Element(chapters[i], &GM::mBuyChapterPack_, i));
    keys.push_back(Bind("BuyCoins", &GM::mBuyCoins_, "false"));
    keys.push_back(Bind("BuyEpicSupply", &GM::mBuyEpicSupply_, "false"));
    const auto& gems = Numbered("BuyGems", 1, 6);
    for (std::size_t i = 0; i < gems.size(); ++i) keys.push_back(Element(gems[i], &GM::mBuyGems_, i));
    keys.push_back(Bind("BuyGrowth", &GM::mBuyGrowth_, "false"));
    keys.push_back(Bind("BuyHeroPack", &GM::mBuyHeroPack_, "false"));
    const auto& newbie = Numbered("BuyNewBiePack", 1, 4);
    for (std::size_t i = 0; i < newbie.size(); ++i) keys.push_back(Element(newbie[i], &GM::mBuyNewBiePack_, i));
    keys.push_back(Bind("BuyPromotionPack", &GM::mBuyPromotionPack_, "false"));
    keys.push_back(Bind("BuyRareSupply", &GM::mBuyRareSupply_, "false"));
    keys.push_back(Bind("BuyWarriorPack", &GM::mBuyWarriorPack_, "false"));
    keys.push_back(Bind("FreePlaneUpgradeTimes", &GM::mFreePlaneUpgradeTimes_, "0"));
    keys.push_back(Bind("OpenLegendBoxTimes", &GM::mOpenLegendBoxTimes_, "0"));
    keys.push_back(Bind("AdPlayTimes", &GM::mAdPlayTimes_, "0"));
    keys.push_back(Bind("ConsumeDiamondCount", &GM::mConsumeDiamondCount_, "0"));
    keys.push_back(Bind("LevelStartTimes", &GM::mLevelStartTimes_, "0"));
    keys.push_back(Bind("AmountSpent10", &GM::mAmountSpent10_, "false"));
    keys.push_back(Bind("PurChaseBeforeLvl2", &GM::mPurChaseBeforeLvl2_, "false"));
    keys.push_back(Bind("PurchaseIntention", &GM::mPurchaseIntention_, "false"));
    keys.push_back(Bind("GemSpent500", &GM::mGemSpent500_, "false"));
    keys.push_back(Bind("GemSpent1000", &GM::mGemSpent1000_, "false"));
    keys.push_back(Bind("GemSpent2000", &GM::mGemSpent2000_, "false"));
    keys.push_back(Bind("BuyFightPack10", &GM::mBuyFightPack10_, "false"));
    keys.push_back(Bind("BuySelectPack6", &GM::mBuySelectPack6_, "false"));
    keys.push_back(Bind("BuySelectPack15", &GM::mBuySelectPack15_, "false"));
    keys.push_back(Bind("BuySelectPack30", &GM::mBuySelectPack30_, "false"));
    keys.push_back(Bind("BuyLoyaltyCard10", &GM::mBuyLoyaltyCard10_, "false"));
    keys.push_back(Bind("DailyRewardDot", &GM::mDailyRewardDot_, "false"));
    keys.push_back(Bind("CloseDailyReward", &GM::mCloseDailyReward_, "false"));
    keys.push_back(Bind("ClickTabTalent", &GM::mClickTabTalent_, "false"));
    keys.push_back(Bind("ClickUpdateTalent", &GM::mClickUpdateTalent_, "false"));
    keys.push_back(Bind("CloseTalentUpdate", &GM::mCloseTalentUpdate_, "false"));
    keys.push_back(Bind("ClickTabMainMenu", &GM::mClickTabMainMenu_, "false"));
    keys.push_back(Bind("ClickTabEquip", &GM::mClickTabEquip_, "false"));
    keys.push_back(Bind("ClickTabActivity", &GM::mClickTabActivity_, "false"));
    keys.push_back(Bind("ClickTabShaop", &GM::mClickTabShaop_, "false"));
    keys.push_back(Bind("ClickStartBtn", &GM::mClickStartBtn_, "false"));
    keys.push_back(Bind("GewWheelPopBuyGem", &GM::mGewWheelPopBuyGem_, "false"));
    keys.push_back(Bind("LuckyChesetPopBuyGem", &GM::mLuckyChesetPopBuyGem_, "false"));
    keys.push_back(Bind("EpicTreasurePopBuyGem", &GM::mEpicTreasurePopBuyGem_, "false"));
    keys.push_back(Bind("AfterOpenBoxTeachPlayGameTag", &GM::mAfterOpenBoxTeachPlayGameTag_, "false"));
    keys.push_back(Bind("OpenTenChestTimes", &GM::mOpenTenChestTimes_, "0"));
    keys.push_back(Bind("IsStartEquipment", &GM::mIsStartEquipment_, "false"));
    keys.push_back(Bind("mTutorialTalentMenu_", &GM::mTutorialTalentMenu_, "false"));
    // The one flag in the table that defaults to true.
    keys.push_back(Bind("HaveSuperPlaneTag", &GM::mHaveSuperPlaneTag_, "true"));
    keys.push_back(Bind("SignDayThreeTag", &GM::mSignDayThreeTag_, "false"));
    keys.push_back(Bind("SignDayFiveTag", &GM::mSignDayFiveTag_, "false"));
    keys.push_back(Bind("SignDaySevenTag", &GM::mSignDaySevenTag_, "false"));
    keys.push_back(Bind("GemWheelDotTag", &GM::mGemWheelDotTag_, "false"));
    return keys;
}

// Only the constructor's effect matters, so the object is never read and the attribute keeps the
// compiler quiet. It passes plain function pointers, so the key table is not built during static
// initialisation.
[[maybe_unused]] const SectionRegistration kDots("_mDotData_", {&DotDataSection::Save, &DotDataSection::Load,
                                                                &DotDataSection::Reset});
[[maybe_unused]] const SectionRegistration kFirstTime("_mFirstTimeDot2_",
                                                      {&DotDataSection::SaveFirstTime, &DotDataSection::LoadFirstTime,
                                                       [](const SaveOwners& o) {
                                                           // ReadBits fills only bits that exist, so this size
                                                           // also limits how many first-time bits a later load
                                                           // can restore.
                                                           o.C.mFirstTimeDotBit_.assign(160, false);
                                                       }});
[[maybe_unused]] const SectionRegistration kGoods("_mDotDataWithGoods_",
                                                  {&DotDataSection::SaveGoods, &DotDataSection::LoadGoods,
                                                   [](const SaveOwners& o) { o.C.mGoodsGetValue_.clear(); }});

}  // namespace

// The first flag becomes the first character: true, false, true gives "101".
std::string DotDataSection::BitText(const std::vector<bool>& bits) {
    std::string text;
    text.reserve(bits.size());
    for (const bool b : bits) text.push_back(b ? '1' : '0');
    return text;
}

// Stops at the shorter of the two. The text "11" read over four flags sets the first two and
// leaves the others as they were. Any character other than 1 reads as false.
void DotDataSection::ReadBits(const std::string& text, std::vector<bool>& bits) {
    for (std::size_t i = 0; i < text.size() && i < bits.size(); ++i) bits[i] = text[i] == '1';
}

// Built on first use and then shared. A local static avoids any dependence on the order in which
// other files' statics are initialised.
const KeyTable& DotDataSection::Keys() {
    static const KeyTable keys = MakeKeys();
    return keys;
}

void DotDataSection::Save(const SaveOwners& owners, ArchiveData& archive) {
    SectionKeys::Store(Keys(), owners, archive._mDotData_);
}

// If the text cannot be parsed, the fields of the table keep their present values, except for the
// stage counts, which are cleared up front.
void DotDataSection::Load(const SaveOwners& owners, ArchiveData& archive) {
    // Cleared before reading because the key's reader overwrites only the stages it finds, and
    // counts from earlier play would otherwise remain.
    owners.C.mFirstPassStageEnterTimes_.assign(kStageBits, 0);
    // A key of another kind is no damage here: the field keeps its value.
    if (const auto root = SectionKeys::Parse(archive._mDotData_)) SectionKeys::Read(Keys(), owners, *root);
}

void DotDataSection::Reset(const SaveOwners& owners) {
    SectionKeys::Reset(Keys(), owners);
    // The key's default is an empty list, which names no stage, so the counts are set to zero here
    // directly.
    owners.C.mFirstPassStageEnterTimes_.assign(kStageBits, 0);
}

void DotDataSection::SaveFirstTime(const SaveOwners& owners, ArchiveData& archive) {
    archive._mFirstTimeDot2_ = J{{"FirstTimeDotBit2", BitText(owners.C.mFirstTimeDotBit_)}}.dump();
}

// Nothing is cleared first: if the text, the key or its kind does not fit, the bits stay as they
// are.
void DotDataSection::LoadFirstTime(const SaveOwners& owners, ArchiveData& archive) {
    const auto root = SectionKeys::Parse(archive._mFirstTimeDot2_);
    if (!root) return;
    const auto it = root->find("FirstTimeDotBit2");
    if (it != root->end() && it->is_string()) ReadBits(it->get<std::string>(), owners.C.mFirstTimeDotBit_);
}

// A count of 10 for type 3 is written as {"ItemTypeAndCount":[{"ItemType":3,"ItemCount":10}]}.
void DotDataSection::SaveGoods(const SaveOwners& owners, ArchiveData& archive) {
    J list = J::array();
    for (const auto& [type, count] : owners.C.mGoodsGetValue_)
        list.push_back(J{{"ItemType", type}, {"ItemCount", count}});
    archive._mDotDataWithGoods_ = J{{"ItemTypeAndCount", list}}.dump();
}

void DotDataSection::LoadGoods(const SaveOwners& owners, ArchiveData& archive) {
    // Cleared before parsing, unlike the first-time bits, so an unreadable or missing list leaves
    // no counts rather than old ones.
    owners.C.mGoodsGetValue_.clear();
    const auto root = SectionKeys::Parse(archive._mDotDataWithGoods_);
    if (!root) return;
    const auto it = root->find("ItemTypeAndCount");
    // Only a wrong kind for the whole list ends the load. Within the list, an entry that lacks
    // either number is skipped and the next one is read.
    if (it == root->end() || !it->is_array()) return;
    // A type listed twice: the last one wins and the rest are still read.
    for (const auto& e : *it)
        if (e.is_object() && SectionKeys::HasNumber(e, "ItemType") && SectionKeys::HasNumber(e, "ItemCount"))
            owners.C.mGoodsGetValue_[section_detail::Whole<int>(e["ItemType"])] =
                section_detail::Whole<int>(e["ItemCount"]);
}

}  // namespace game
