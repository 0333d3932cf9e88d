/*
 * Draws the offers of one shop row from the data tables and shows each as a cell cloned from a
 * hidden template. InitUIInfo turns the result of DrawOffers into cells; the endless entry point
 * first sets the flag that switches the shop table. Each cell receives mParent_ when it is built,
 * so SetDecribeParent has to come before either call. The skill rows already drawn stay in
 * skillHadSet_ across draws, while the candidates per slot are rebuilt each time. A refresh event
 * keeps the crystal count current until OnDestroy removes it.
 */
#include "screens/battle/Panel_Shop_ExpSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "model/items/ItemEnums.h"
#include "model/items/StageSkill.h"
#include "model/items/TableLinks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/battle/Bg_ExpShop_ItemSAComponent.h"
#include "screens/battle/ExpShopShared.h"
#include "screens/battle/UI_InGame_Shop_Exp.h"
#include "ui/ClickRefusal.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace game {

namespace {

// DrawOffers follows the links of one row in a shop table; a link into kPoolTable leads on to a
// row whose own links are the pool's entries.
constexpr int kShopTable = 49;
constexpr int kPoolTable = 50;
constexpr int kEndlessShopTable = 53;
constexpr const char* kError = "GetExpShopData-Error";

// Skill rows the expedition never offers in its shop.
constexpr int kExpeditionSkipSkills[] = {33, 40};

}  // namespace

// A coin flight outlives the shop; it only shows gold the purchase already added.

void Panel_Shop_ExpSAComponent::Awake() {
    if (auto* close = ScreenControls::Find<engine::Button>(transform(), "Popup/Btn_Close"))
        close->onClick().AddListener([this] { Close(); });
    // InitUIInfo clones this object and switches on the copies, so the template itself must stay
    // hidden or it would show as an extra cell.
    UI_WindowBase::SetShown(transform(), "Popup/Item_List/Bg_ExpShop_Item", false);
}

void Panel_Shop_ExpSAComponent::Start() {
    RefreshCrystals();
    // The callback holds this panel by raw pointer, so it is registered under the panel's own
    // object, the same key OnDestroy uses to remove it.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshCrystals(); }, RefreshGroups::kUpdateBattleUI_ExpCount);
    FirstTimeDot();
}

void Panel_Shop_ExpSAComponent::RefreshCrystals() {
    if (GameRunningData* model = LiveRunningData())
        expshop::SetText(transform(), "Popup/Text_ExpNum_Lave", std::to_string(model->mExpInBattle_()));
}

void Panel_Shop_ExpSAComponent::FirstTimeDot() {
    GameManager* gm = LiveGameManager();
    using Mode = GameManager::GameModeType;
    // The stage and wave pairs below are only compared outside activity and endless mode.
    if (!gm || gm->mGameModeType_ == Mode::eActivityMode || gm->mGameModeType_ == Mode::eEndlessMode) return;
    struct Dot {
        int stage, wave;
        const char* event;
    };
    // An entry fires when both numbers match the running game: stage index 1 at wave 30 sends
    // "FirstTime71_2_EnergyCrystal".
    static constexpr Dot kDots[] = {{0, 10, "FirstTime14_1_EnergyCrystal "}, {0, 20, "FirstTime26_1_EnergyCrystal "},
                                    {1, 10, "FirstTime47_2_EnergyCrystal"},  {1, 20, "FirstTime59_2_EnergyCrystal"},
                                    {1, 30, "FirstTime71_2_EnergyCrystal"},  {1, 40, "FirstTime83_2_EnergyCrystal"},
                                    {1, 50, "FirstTime95_2_EnergyCrystal"},  {2, 10, "FirstTime107_3_EnergyCrystal"},
                                    {2, 20, "FirstTime119_3_EnergyCrystal"}, {2, 30, "FirstTime123_3_EnergyCrystal"}};
    for (const Dot& d : kDots)
        if (d.stage == gm->mCurrentStageIndex_ && d.wave == gm->GetCurrentWaveIndex()) gm->DoFirstTimeDotLogic(d.event);
}

// Works in two passes: the first turns every link into at most one candidate and groups the
// candidates by slot, the second draws one candidate per slot. Without a live game, running data
// or tables the result is empty.
std::vector<std::shared_ptr<BaseItemData>> Panel_Shop_ExpSAComponent::DrawOffers(int index) {
    std::vector<std::shared_ptr<BaseItemData>> shown;
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return shown;
    const auto view = gm->GetKeshData();
    if (!view) {
        engine::Log::Warning(fmt::format("{}: no data tables", kError));
        return shown;
    }
    const GameDataContainer& data = ContainerOf(view);
    const int table = mIsEndlessShop_ ? kEndlessShopTable : kShopTable;
    // Only the candidates are reset. skillHadSet_ is kept, so a second draw on this panel does not
    // repeat a skill.
    mAllItemData_.clear();
    std::vector<int> slotOrder;
    int links = 0;
    // A link's values are count, price and slot, and a missing one reads as 0: {2, 30, 1} offers
    // two pieces for 30 in slot 1.
    ForEachLink(data, table, index, [&](int linkTable, int linkRow, const std::vector<int>& values) {
        ++links;
        const int count = values.size() > 0 ? values[0] : 0;
        const int price = values.size() > 1 ? values[1] : 0;
        const int slot = values.size() > 2 ? values[2] : 0;
        // Rejected before the pool is drawn, so a dropped link uses up no skill.
        if (count < 0 || price < 0) {
            engine::Log::Warning(fmt::format("{}: shop {} offers a negative count or price; dropped", kError, index));
            return;
        }
        // Stays -1 for a link into a table that is neither kItem nor the pool table; such a link
        // is then passed over without a log.
        int candidateTable = -1;
        int candidateRow = -1;
        if (linkTable == ItemTable::kItem) {
            candidateTable = linkTable;
            candidateRow = linkRow;
        } else if (linkTable == kPoolTable) {
            std::vector<std::pair<int, int>> pool;
            ForEachLink(data, kPoolTable, linkRow,
                        [&pool](int t, int r, const std::vector<int>&) { pool.emplace_back(t, r); });
            if (pool.empty()) {
                engine::Log::Warning(fmt::format("{}: pool {} has no entries", kError, linkRow));
                return;
            }
            // The first entry decides how the whole pool is treated. A skill there restricts the
            // draw to skill entries that pass the filters; otherwise all entries have an equal
            // place in the draw, unfiltered.
            if (pool.front().first == expshop::kSkillTable) {
                std::vector<int> skills;
                const bool expedition = expshop::IsExpedition();
                const auto skipped = [expedition](int r) {
                    return expedition && std::find(std::begin(kExpeditionSkipSkills), std::end(kExpeditionSkipSkills),
                                                   r) != std::end(kExpeditionSkipSkills);
                };
                for (const auto& [t, r] : pool)
                    if (t == expshop::kSkillTable && !skillHadSet_.count(r) && !skipped(r) &&
                        StageSkill::IsLvUpVaildStatic(static_cast<StageSkillType>(r),
                                                      StageSkill::SelectSkillType::kNormal))
                        skills.push_back(r);
                // With every skill filtered out this link adds nothing, but another link may still
                // fill the same slot.
                if (skills.empty()) return;
                candidateTable = expshop::kSkillTable;
                candidateRow =
                    skills[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(skills.size())))];
                // Marked as soon as it becomes a candidate. The skill stays used up even when
                // another candidate wins the slot.
                skillHadSet_.insert(candidateRow);
            } else {
                const auto& pick =
                    pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
                candidateTable = pick.first;
                candidateRow = pick.second;
            }
        }
        if (candidateTable < 0) return;
        auto item = model->CreateBaseItem(candidateTable, candidateRow, count, price, slot);
        if (!item) return;
        // Remembers the order in which slots first appear, which the map does not keep. The check
        // must come before operator[] below, which creates the slot's entry.
        if (!mAllItemData_.count(slot)) slotOrder.push_back(slot);
        mAllItemData_[slot].push_back(item);
    });
    if (links == 0) engine::Log::Warning(fmt::format("{}: shop {} of table {} has no offers", kError, index, table));
    for (const int slot : slotOrder) {
        const auto& candidates = mAllItemData_[slot];
        // Display slots count from 1. A link without a third value lands in slot 0, so its item
        // stays in mAllItemData_ but is not shown.
        if (slot < 1 || candidates.empty()) continue;
        const auto& pick =
            candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        // The clamp keeps the insertion inside the list when lower slots are not filled yet. For
        // slots met as 1, 3, 2: slot 3 goes to min(1, 2) = 1, then slot 2 to min(2, 1) = 1, ahead
        // of slot 3, giving 1, 2, 3.
        const auto at = std::min(shown.size(), static_cast<std::size_t>(slot - 1));
        shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(at), pick);
    }
    return shown;
}

// Cells are appended both to the list on screen and to cells_, so a second call adds to those of
// the first.
void Panel_Shop_ExpSAComponent::InitUIInfo(int index, bool isPausePlayer) {
    engine::Transform* cellTemplate = transform()->Find("Popup/Item_List/Bg_ExpShop_Item");
    if (!cellTemplate) return;
    for (const auto& item : DrawOffers(index)) {
        engine::GameObject* copy = engine::Object::Instantiate(cellTemplate->gameObject(), cellTemplate->parent());
        copy->SetActive(true);
        auto* cell = copy->GetComponent<Bg_ExpShop_ItemSAComponent>();
        if (!cell) continue;
        cell->InitInfo(item, mParent_.get(), isPausePlayer);
        if (item->mBaseItemType_ == BaseItemType::eEquipment) cell->ShowRecommend();
        cells_.emplace_back(cell);
    }
}

void Panel_Shop_ExpSAComponent::InitUIInfoInEndless(int index, bool isPausePlayer) {
    // Must be set before InitUIInfo, because DrawOffers reads it to choose the table. It is not
    // set back, so later draws on this panel use the endless table too.
    mIsEndlessShop_ = true;
    InitUIInfo(index, isPausePlayer);
}

void Panel_Shop_ExpSAComponent::LoadExpeditionBattleData() {
    if (GameManager* gm = LiveGameManager()) gm->LoadBattleExpeditionData(gm->mArchiveData_.get());
}

void Panel_Shop_ExpSAComponent::Close() {
    if (GameManager* gm = LiveGameManager()) {
        // In an expedition level, closing the shop is also what passes the level. This runs before
        // the window that holds the panel is removed.
        if (gm->IsExpeditionLevel()) gm->DoPassLevelLogicByExpeditionMode();
        ClickRefusal::Refuse();
    }
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RemoveWindowByName(WidgetSupport::kPopUp, WindowNames::kUI_InGame_Shop_Exp, true);
}

void Panel_Shop_ExpSAComponent::OnDestroy() {
    // Asks first whether the manager exists, so GetInstance is not called during teardown once it
    // is gone.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(Panel_Shop_ExpSAComponent);

}  // namespace game
