// The shop's treasure boxes and packs, the box draw with its guarantees, and the in-battle wheel's prizes.
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "model/items/TableLinks.h"
#include "model/records/BoxDraws.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

#include <algorithm>

namespace game {

namespace {

// Links of exactly this weight form a box's guarantee pool.
constexpr int kGuaranteeWeight = 10;
constexpr int kWheelSlots = 6;
constexpr int kPassLevelWheel = 1;
constexpr int kAdWheel = 2;

// The result is used directly as an index, so every caller makes sure that its list is not empty.
int Uniform(std::size_t count) {
    return engine::Random::Range(0, static_cast<int>(count));
}

struct BoxLink {
    int table = 0;
    int row = 0;
    int weight = 0;
};

}  // namespace

// Clears the three containers first, so it can run again without doubling packs. Two rows with the
// same box type leave only the later one.
void GameRunningData::InitShopData() {
    mTreasureBoxDic_.clear();
    mDiamondSellDataList_.clear();
    mGoldSellDataList_.clear();
    const KeshGameData kesh = BaseItemData::GetKeshData();
    for (int r = 0; r < kesh.GetGameDataCount(GameDataId::GD_TYPE_Lottery); ++r) {
        TreasureBox box;
        box.Init(r);
        mTreasureBoxDic_[box.mBoxType] = box;
    }
    for (int r = 0; r < kesh.GetGameDataCount(GameDataId::GD_TYPE_Shop_diamond); ++r) {
        DiamondSellInfo pack;
        pack.Init(r);
        mDiamondSellDataList_.push_back(std::move(pack));
    }
    for (int r = 0; r < kesh.GetGameDataCount(GameDataId::GD_TYPE_Shop_gold); ++r) {
        GoldSellInfo pack;
        pack.Init(r);
        mGoldSellDataList_.push_back(std::move(pack));
    }
}

// The pointer refers into the dictionary, which InitShopData clears; do not hold it across a
// reload.
TreasureBox* GameRunningData::GetTreasureBoxDataByType(TreasureType type) {
    const auto it = mTreasureBoxDic_.find(type);
    return it == mTreasureBoxDic_.end() ? nullptr : &it->second;
}

GameRunningData::EquipPtr GameRunningData::MakeBoxPiece(int table, int row) {
    auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(CreateBaseItem(table, row, 1, 1, 0));
    if (!piece) engine::Log::Warningf("GetBoxEquipments: link ({}, {}) is no equipment and gives nothing", table, row);
    return piece;
}

// Swaps one drawn piece for the given one, so a guarantee never changes how many pieces come out.
// A null piece or an empty draw leaves everything as it was.
void GameRunningData::ReplaceAtRandom(EquipList& drawn, const EquipPtr& piece) {
    if (!piece || drawn.empty()) return;
    drawn[static_cast<std::size_t>(Uniform(drawn.size()))] = piece;
}

// Tests in advance what would make GetBoxEquipments return nothing: an unknown box or weights that
// add up to zero. It also refuses a box that draws no pieces.
bool CanDrawBox(GameRunningData& model, TreasureType type) {
    const TreasureBox* box = model.GetTreasureBoxDataByType(type);
    if (!box || box->mGetCount < 1) return false;
    int total = 0;
    ForEachLink(BaseItemData::GetKeshData(), GameDataId::GD_TYPE_Lottery, box->mDataIndex,
                [&total](int, int, const std::vector<int>& v) { total += LinkValue(v, 0); });
    return total > 0;
}

// Draws mGetCount pieces by weight, then applies the guarantees by replacing pieces in the result.
// An empty optional means that the box is unknown or has no usable weights, and the run state is
// then untouched.
std::optional<GameRunningData::EquipList> GameRunningData::GetBoxEquipments(TreasureType type) {
    const TreasureBox* box = GetTreasureBoxDataByType(type);
    if (!box) {
        engine::Log::Error("GetBoxEquipments-Err!");
        return std::nullopt;
    }
    const KeshGameData kesh = BaseItemData::GetKeshData();
    std::vector<BoxLink> links;
    std::vector<std::size_t> pool;
    EquipList blues;
    int total = 0;
    ForEachLink(kesh, GameDataId::GD_TYPE_Lottery, box->mDataIndex, [&](int table, int row, const std::vector<int>& v) {
        const BoxLink link{table, row, LinkValue(v, 0)};
        if (type == TreasureType::eTreasureSuperLegend) {
            // For the super legend box each link is built once just to learn its quality, since
            // the link itself does not carry it.
            if (auto piece = MakeBoxPiece(table, row); piece && piece->mQualityType_ == QualityType::eBlue)
                blues.push_back(std::move(piece));
        }
        total += link.weight;
        // Taken before the push, links.size() is the index this link is about to get.
        if (link.weight == kGuaranteeWeight) pool.push_back(links.size());
        links.push_back(link);
    });
    if (links.empty() || total <= 0) {
        engine::Log::Error("GetBoxEquipments-Err!");
        return std::nullopt;
    }
    const auto poolPiece = [&]() -> EquipPtr {
        if (pool.empty()) {
            engine::Log::Warningf("GetBoxEquipments: box {} has no guarantee links", box->mDataIndex);
            return nullptr;
        }
        const BoxLink& link = links[pool[static_cast<std::size_t>(Uniform(pool.size()))]];
        return MakeBoxPiece(link.table, link.row);
    };
    EquipList drawn;
    for (int i = 0; i < box->mGetCount; ++i) {
        const int r = engine::Random::Range(0, total);
        int sum = 0;
        for (const BoxLink& link : links) {
            // Each link covers a span as wide as its weight. With weights 10, 30 and 60, a roll of
            // 35 lands in the second span, 10 to 39. A link that is no equipment uses up its draw,
            // so fewer pieces than mGetCount can come out.
            if (r >= sum && r < sum + link.weight) {
                if (auto piece = MakeBoxPiece(link.table, link.row)) drawn.push_back(std::move(piece));
                break;
            }
            sum += link.weight;
        }
    }
    GameRunState* run = IModelHost::State();
    // The tenth legend opening is paid like the others: one of its pieces comes from the guarantee pool.
    if (type == TreasureType::eTreasureLegend && run && run->mLuckyDrawDoTimes_ == GameRunState::LuckDrawCount - 1)
        ReplaceAtRandom(drawn, poolPiece());
    if (!blues.empty()) ReplaceAtRandom(drawn, blues[static_cast<std::size_t>(Uniform(blues.size()))]);
    if ((type == TreasureType::eTreasureLegend || type == TreasureType::eTreasureSuperLegend) && run) {
        // Has to look after the replacements above, because either of them may have overwritten a
        // purple piece or brought one in.
        const bool purple = std::any_of(drawn.begin(), drawn.end(),
                                        [](const EquipPtr& p) { return p->mQualityType_ == QualityType::ePurple; });
        if (purple) {
            run->mOpenEpicBoxNoPurpleTimes_ = 0;
        } else if (type == TreasureType::eTreasureSuperLegend) {
            ReplaceAtRandom(drawn, poolPiece());
            run->mOpenEpicBoxNoPurpleTimes_ = 0;
        } else {
            // Counts pieces, not openings: a box of ten adds 10 each time.
            run->mOpenEpicBoxNoPurpleTimes_ += box->mGetCount;
            // The limit is 25, 35 or 45 pieces for protect levels 0, 1 and 2. At level 0 with ten
            // pieces an opening, the counts 10 and 20 pass and 30 triggers the replacement. The
            // level then rises by one, up to 2, and the count restarts.
            if (run->mOpenEpicBoxNoPurpleTimes_ > 25 + 10 * run->mOpenEpicProtectLevel) {
                ReplaceAtRandom(drawn, poolPiece());
                run->mOpenEpicProtectLevel = std::min(run->mOpenEpicProtectLevel + 1, 2);
                run->mOpenEpicBoxNoPurpleTimes_ = 0;
            }
        }
    }
    MarkSection(Section::SaveOtherInfo);
    return drawn;
}

// Groups the wheel's links by slot, picks one alternative per slot and returns at most six prizes.
// Too few links or slots are only logged, so callers must accept a shorter list.
std::vector<GameRunningData::ItemPtr> GameRunningData::GetLuckyWheelData(int wType) {
    const StageData* stage = GetCurrentStageData();
    const int s = stage ? stage->mSortId_ : 0;
    const KeshGameData kesh = BaseItemData::GetKeshData();
    constexpr auto t = GameDataId::GD_TYPE_Turntable;
    if (kesh.GetGameDataLinkCount(t, wType) <= kWheelSlots - 1) engine::Log::Error("GetLuckyWheelData-Err!");
    struct Choice {
        int table, row, count;
    };
    // Slots in the order their first link names them, each with its alternatives.
    std::vector<std::pair<int, std::vector<Choice>>> slots;
    ForEachLink(kesh, t, wType, [&](int table, int row, const std::vector<int>& v) {
        int count = LinkValue(v, 0);
        const int slot = LinkValue(v, 1);
        // Replaces the table's count for slots 0 to 2. With stage number 0 they give 200, 300 and
        // 400; with stage number 1 they give 200, 400 and 600.
        if (wType == kAdWheel && slot >= 0 && slot <= 2) count = (s == 0 ? 100 : 200) * (slot + s - 2) + 400;
        if (table == ItemTable::kStageSkill) {
            auto skill = StageSkill::CreateStageSkill<StageSkill>(row);
            if (!skill) return;
            skill->Init(ItemTable::kStageSkill, row, 1, 0);
            // Skills that cannot be levelled up on the wheel are dropped before the pick, so they
            // take no share of the chance. A slot whose links all drop out never appears.
            if (!skill->IsLvUpVaild(StageSkill::SelectSkillType::kTurnTable)) return;
        }
        auto it = std::find_if(slots.begin(), slots.end(), [slot](const auto& e) { return e.first == slot; });
        if (it == slots.end()) it = slots.insert(slots.end(), {slot, {}});
        it->second.push_back({table, row, count});
    });
    if (static_cast<int>(slots.size()) <= kWheelSlots - 1) engine::Log::Error("GetLuckyWheelData-Err2!");
    std::vector<ItemPtr> prizes;
    for (std::size_t i = 0; i < slots.size() && i < static_cast<std::size_t>(kWheelSlots); ++i) {
        const auto& [slot, choices] = slots[i];
        // The list cannot be empty here, as a slot is created only together with its first choice.
        Choice c = choices[static_cast<std::size_t>(Uniform(choices.size()))];
        // Slots 2 to 4 grow with the stage: a count of 50 at stage number 3 becomes 200. Below
        // stage number 1 the achieved stage is used instead.
        if (wType == kPassLevelWheel && slot >= 2 && slot <= 4) c.count *= s < 1 ? mAchieveStage_ + 1 : s + 1;
        ItemPtr prize = CreateBaseItem(c.table, c.row, c.count, 1, 0);
        // A skipped prize closes the gap, so a position in the result is not a slot number.
        if (!prize) continue;
        if (wType == kPassLevelWheel && slot == 5) {
            const auto* skill = dynamic_cast<const StageSkill*>(prize.get());
            const int count = skill ? skill->mBaseVal_ : 0;
            // For this slot the amount comes from the skill's base value, not from the link.
            // Anything but a skill gets 0, which is logged, and the prize stays in the list.
            prize->SetmCount_(count);
            if (count < 1) engine::Log::Error("GetLuckyWheelData-Err3!");
        }
        prizes.push_back(std::move(prize));
    }
    return prizes;
}

}  // namespace game
