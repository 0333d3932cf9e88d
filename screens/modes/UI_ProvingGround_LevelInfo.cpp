/*
 * Shows the next proving-ground floor and starts its battle. Init fixes the floor number, then
 * fills in rewards, strength comparison, events and bonus from it; the strength result has to
 * exist before the events are shown. OnStart checks stamina and waits for the bundles, and Begin
 * then pays, sets the floor's wave factors and launches the battle. The event records and waves
 * changed here belong to the shared model, so they outlive the window.
 */
#include "screens/modes/UI_ProvingGround_LevelInfo.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/ColorExtension.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/ItemDataView.h"
#include "model/records/BattleWaveData.h"
#include "model/records/HonorRoadEventData.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/ScreenControls.h"
#include "screens/links/AssetDelivery.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/ProvingGroundRules.h"
#include "screens/modes/Text_Buff_DescSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

ENGINE_REGISTER_TYPE(game::UI_ProvingGround_LevelInfo)

namespace game {

namespace {

const engine::Color kShortColour = ColorExtension::GetNewColorWithIntValue(0x80E0FF, 1);
const engine::Color kReachedColour = ColorExtension::GetNewColorWithIntValue(0x6FFF28, 1);

// A template because it colours any widget type with a SetColor method; an unbound label is
// skipped.
template <class C>
void Paint(const engine::Ref<C>& label, bool short_) {
    if (label) label->SetColor(short_ ? kShortColour : kReachedColour);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// ShowStrength must come before ShowEvents, which uses the mBuffType_ it stores. The event
// prototype is hidden before it is cloned, so it does not appear as a line of its own.
void UI_ProvingGround_LevelInfo::Init() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    mCurrentFloors_ = gm->GetHonorRoadCompleteLevelNum();
    // Floors count from 1 while stage records are indexed from 0, so a floor below 1 would ask for
    // record -1. It is raised to 1 and logged.
    if (mCurrentFloors_ < 1) {
        engine::Log::Warningf("[ UI_ProvingGround_LevelInfo:] next floor {} read as floor 1", mCurrentFloors_);
        mCurrentFloors_ = 1;
    }
    if (Btn_Start) Btn_Start->onClick().AddListener([this] { OnStart(); });
    UI_WindowBase::SetShown(Text_Buff_Desc, false);
    const int attack = model->GetPlayerBaseAttackValue();
    const int hp = model->GetPlayerBaseMaxHp();
    ShowRewards();
    ShowStrength(attack, hp);
    ShowEvents();
    if (Text) Text->SetText(ScreenControls::FormatOne(WidgetSupport::LabelFormat(Text.get()), mCurrentFloors_));
    ShowBonus();
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string& state) {
                // An "Open" event does not re-enable the button after a start, so lifting the
                // input shield cannot offer the same floor twice.
                if (!Btn_Start) return;
                if (state == "Close") Btn_Start->SetInteractable(false);
                if (state == "Open" && !started_) Btn_Start->SetInteractable(true);
            },
            RefreshGroups::kShieldAllInput);
    RegisterBackKey([this] { CloseWindow(); });
}

// A floor without a record is logged and shows no rewards. Icons come from the pool and are
// remembered in rewardIcons_ so that OnDestroy can return them; without a list in the prefab they
// are placed under the window itself.
void UI_ProvingGround_LevelInfo::ShowRewards() {
    const GameRunningData* model = LiveRunningData();
    const StageData* record = model->GetHonorRoadStageData(mCurrentFloors_ - 1);
    if (!record) {
        engine::Log::Warningf("[ UI_ProvingGround_LevelInfo:] floor {} has no record; no rewards or events shown",
                              mCurrentFloors_);
        return;
    }
    engine::Transform* parent = Reward_ItemList ? Reward_ItemList.get() : transform();
    for (const auto& item : record->mOverGoodsList_) {
        ItemNormal* icon = item ? ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(item)) : nullptr;
        if (!icon) continue;
        icon->transform()->SetParent(parent, false);
        rewardIcons_.emplace_back(icon->gameObject());
    }
}

// Compares the player's base values with those recommended for the floor. Only a strictly lower
// value counts as short: 500 against a recommended 500 is painted as reached. Caption and number
// of each pair get the same colour.
void UI_ProvingGround_LevelInfo::ShowStrength(int attack, int hp) {
    const int floor = mCurrentFloors_;
    SetText(Text_AtkNum_Recommend, std::to_string(ProvingGround::RecommendedAttack(floor)));
    SetText(Text_HpNum_Recommend, std::to_string(ProvingGround::RecommendedHp(floor)));
    SetText(Text_AtkNum_Now, std::to_string(attack));
    SetText(Text_HpNum_Now, std::to_string(hp));
    mBuffType_ = ProvingGround::StrengthBuffType(attack, hp, floor);
    const bool attackShort = attack < ProvingGround::RecommendedAttack(floor);
    const bool hpShort = hp < ProvingGround::RecommendedHp(floor);
    Paint(Text_Atk_Now, attackShort);
    Paint(Text_AtkNum_Now, attackShort);
    Paint(Text_Hp_Now, hpShort);
    Paint(Text_HpNum_Now, hpShort);
}

// Does two jobs in one pass: it writes each event's buff direction into its shared record and adds
// a text line for it. The record is written first, so it is set even if the clone fails.
void UI_ProvingGround_LevelInfo::ShowEvents() {
    GameRunningData* model = LiveRunningData();
    const StageData* record = model->GetHonorRoadStageData(mCurrentFloors_ - 1);
    if (!record || !Text_Buff_Desc) return;
    engine::GameObject* prototype = Text_Buff_Desc->gameObject();
    engine::Transform* parent = prototype->transform()->parent();
    for (const auto& [type, kind, flag] : record->mHREventDataTupleList_) {
        HonorRoadEventData* event = model->GetHonorRoadEventData(static_cast<HonorRoadEventType>(type));
        if (!event) {
            engine::Log::Warningf("[ UI_ProvingGround_LevelInfo:] floor {}: event {} has no record; no line",
                                  mCurrentFloors_, type);
            continue;
        }
        // The battle reads the direction from the shared record.
        const int buffType = ProvingGround::EventBuffType(kind, mBuffType_);
        // Kind 0 marks the event as one whose buff can change; EventBuffType gets the same kind
        // together with the strength result.
        event->mIsChangeBuff_ = kind == 0;
        event->mBuffType_ = static_cast<HonorRoadEventData::BuffType>(buffType);
        engine::GameObject* clone = engine::Object::Instantiate(prototype, parent);
        if (!clone) continue;
        // Filled while active (its children bind when it wakes), then hidden on the first floors.
        clone->SetActive(true);
        auto* line = clone->GetComponent<Text_Buff_DescSAComponent>();
        if (line) {
            line->Show(*event, buffType, flag);
            lines_.push_back(line);
        }
        // Only the visibility depends on the floor; the records above are set on the early floors
        // too.
        clone->SetActive(mCurrentFloors_ >= ProvingGround::kFirstFloorWithEventLines);
    }
}

// Does nothing on floors for which the rules give no bonus preview. Otherwise both icons show the
// same item and the two labels show its percentage before and after, so 10 and 15 would read +10%
// and +15%.
void UI_ProvingGround_LevelInfo::ShowBonus() {
    const ProvingGround::BonusPreview bonus = ProvingGround::BonusPreviewAt(mCurrentFloors_);
    if (!bonus.shown) return;
    UI_WindowBase::SetShown(Bg_TimeReward_Bonus, true);
    GameRunningData* model = LiveRunningData();
    if (const auto item = model->CreateBaseItem(ItemTable::kItem, bonus.itemRow, 1, 0, 0)) {
        for (const engine::Ref<engine::Image>& image : {Icon_TimeReward_Bonus_Before, Icon_TimeReward_Bonus_After}) {
            if (!image) continue;
            // Each callback captures its own image reference, as the sprite may come later; a null
            // sprite leaves the image unchanged.
            item->GetIcon([image](engine::Sprite* sprite) {
                if (image && sprite) image->SetSprite(engine::Ref<engine::Sprite>(sprite));
            });
        }
    }
    SetText(Text_BonusNum_Before, fmt::format("+{}%", bonus.before));
    SetText(Text_BonusNum_After, fmt::format("+{}%", bonus.after));
}

// started_ is not set here, so several presses during a download can each leave a pending
// continuation. Begin lets only the first of them through.
void UI_ProvingGround_LevelInfo::OnStart() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model || started_) return;
    if (!ActivityEntrySequence::CheckStamina(*gm, kStaminaCost, this)) return;
    const engine::Ref<UI_ProvingGround_LevelInfo> self(this);
    CheckExpeditionStageBundle([self] {
        if (self) self->Begin();
    });
}

bool UI_ProvingGround_LevelInfo::CheckExpeditionStageBundle(std::function<void()> action) {
    return RunWhenBundlesPresent(kDownloadStageIndex, AssetDelivery::Get().MissingBundlesOfHonorRoadStage(0),
                                 std::move(action));
}

// Everything that costs or changes something happens here, after the bundles are present. started_
// is set before stamina is taken, so a later call returns at the check above it.
void UI_ProvingGround_LevelInfo::Begin() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    // A second start (a download finishing after a start, or one already under way) pays nothing.
    if (!model || started_ || ActivityEntrySequence::IsStarting()) return;
    started_ = true;
    if (Btn_Start) Btn_Start->SetInteractable(false);
    model->ConsumeStorageItem(ItemType::ePower, kStaminaCost, true, "");
    // The mode index counts from 0: floor 12 is index 11.
    gm->SetCurrentHonorRoadModeIndex(mCurrentFloors_ - 1);
    // The factors are written into the stage's waves before the battle coroutine is started, so
    // the battle finds them in place.
    if (StageData* stage = model->GetHonorRoadStageData(mCurrentFloors_ - 1))
        UpdateAtkAndHpByBuff(stage->mBattleWaveDataList_);
    gm->StartCoroutine(ActivityEntrySequence::WaitToBattle(kStartPause));
    NimboSdk::Instance().TrackEvent("join_proving", "");
    // A recall notice only makes sense while stamina is below its maximum, which is tested after
    // the cost has been taken.
    if (model->mStamina() < model->mMaxStamina_()) gm->DoStaminaRecallNotice();
}

// Assigns the factors and does not multiply them in, so repeating it for the same stage does not
// compound the change. All waves of the floor get the same pair.
void UI_ProvingGround_LevelInfo::UpdateAtkAndHpByBuff(std::vector<BattleWaveData>& waves) const {
    const ProvingGround::WaveFactors factors = ProvingGround::WaveFactorsFor(mCurrentFloors_, mBuffType_);
    for (BattleWaveData& wave : waves) {
        wave.mWaveEnemyAttackChangeValue_ = factors.attack;
        wave.mWaveEnemyHpChangeValue_ = factors.hp;
    }
}

void UI_ProvingGround_LevelInfo::CloseWindow() {
    CloseRefusingClicks();
}

void UI_ProvingGround_LevelInfo::OnDestroy() {
    for (const auto& icon : rewardIcons_)
        if (icon) WidgetSupport::ReturnToPool(icon.get());
    rewardIcons_.clear();
    // Asks whether the manager exists before fetching it, so that closing down does not call
    // GetInstance when there is none.
    if (UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr)
        ui->UnRegisterRefreshEvent(gameObject());
    UI_ProvingGround_LevelInfo_Generated::OnDestroy();
}

}  // namespace game
