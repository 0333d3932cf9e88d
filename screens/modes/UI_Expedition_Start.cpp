/*
 * Shows the event of a chosen cell and, once it is paid for, runs it. Control goes from
 * OnStartClicked through the bundle check to Pay, which takes the stamina and hands over to
 * RunEvent. A random cell takes a detour: Init preloads hidden candidate pictures, RunEvent draws
 * and saves a type, and Roll animates towards it and calls RunEvent again. SetExpeditionEventType
 * has to come before Init to affect the pictures. mIsClick guards the payment, and the asked and
 * finished counters tell Roll when the pictures are in.
 */
#include "screens/modes/UI_Expedition_Start.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IUI_Supply.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/links/ItemDataView.h"
#include "model/records/ExpeditionEventData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "screens/battle/Panel_Shop_ExpSAComponent.h"
#include "screens/battle/UI_InGame_Shop_Exp.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/ExpeditionShared.h"
#include "screens/modes/UI_Expedition_QA.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

namespace {

using Event = ExpeditionEventType;

void Track(const std::string& event, const std::string& data = "") {
    NimboSdk::Instance().TrackEvent(event, data);
}

}  // namespace

void UI_Expedition_Start::Init() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // The label's text serves as the format, so it is read before the price overwrites it below.
    mSpText = WidgetSupport::LabelFormat(Text_SpNum.get());
    mDiffiData = model->GetExpeditionDifficultyData(gm->mCurrentDifficult_);
    if (!mExpData) mExpData = gm->mCurrentExpeditionModeData_;
    if (mExpData) {
        // With all records present, a random cell asks for seven hidden pictures (six events and
        // the elite battle's base) and then two shown ones. The normal battle gets no base here
        // because Roll reuses the cell's own.
        if (mExpData->mExpeditionEventType_ == Event::eRandom)
            for (const Event candidate : kRandomEventTypes)
                CreatePicture(candidate, candidate == Event::eEliteBattle, false);
        CreatePicture(mExpData->mExpeditionEventType_, true, true);
    }
    if (Btn_StartGame) Btn_StartGame->onClick().AddListener([this] { OnStartClicked(); });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseRefusingClicks(); });
    RegisterBackKey([this] { CloseRefusingClicks(); });
    WidgetSupport::SetText(Text_SpNum.get(),
                           FillFormat(mSpText, std::to_string(mDiffiData ? mDiffiData->mEnergy_ : 0)));
}

// Without a record nothing is asked, so the counters stay level and Roll does not wait for this
// type.
void UI_Expedition_Start::CreatePicture(ExpeditionEventType type, bool createBase, bool show) {
    GameRunningData* model = LiveRunningData();
    const ExpeditionEventData* record = model ? model->GetExpeditionEventData(static_cast<int>(type)) : nullptr;
    if (!record) {
        engine::Log::Warning(fmt::format("UI_Expedition_Start: event {} has no record", static_cast<int>(type)));
        return;
    }
    if (show) {
        WidgetSupport::SetText(Text_Title.get(), Localizer::Get(record->mTitle_));
        WidgetSupport::SetText(Level_Desc.get(), Localizer::Get(record->mDescribe_));
    }
    const auto load = [this, type, show](const std::string& address, const std::string& name) {
        // Counted before the request, so the finished count cannot run ahead of the asked one.
        ++(show ? shownAsked_ : hiddenAsked_);
        expedition::LoadPicture(
            LevelInfo ? LevelInfo->transform() : transform(), address, name, show,
            [self = engine::Ref<UI_Expedition_Start>(this), type, show, name](engine::GameObject* made) {
                if (!self) return;
                // Counted before the null test: a failed load left out would keep Roll waiting
                // forever.
                ++(show ? self->shownLoads_ : self->hiddenLoads_);
                if (!made) return;
                if (show)
                    self->mRandomEventModeDic[name] = made;
                else
                    self->mEventModeObjectDic[type] = made;
                if (engine::Transform* bubble = made->transform()->Find("Bg_Bubble"))
                    UI_WindowBase::SetShown(bubble, false);
            });
    };
    if (createBase) load(expedition::BasePicture(*record, type, true), "Model");
    load(expedition::EventPicture(*record, type, true), "EventModel");
}

void UI_Expedition_Start::OnStartClicked() {
    if (mIsClick) return;
    // Nothing is spent before the stage's bundles are all there.
    CheckActivityBundle(expedition::kActivityId, [self = engine::Ref<UI_Expedition_Start>(this)] {
        if (self) self->Pay();
    });
}

void UI_Expedition_Start::Pay() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    // Checked again because the bundle check answers through a callback: two quick taps can both
    // pass OnStartClicked, but only the first to arrive here pays.
    if (mIsClick || !gm || !model || !mExpData) return;
    if (!mDiffiData) {
        engine::Log::Warning(fmt::format("UI_Expedition_Start: difficulty {} has no record", gm->mCurrentDifficult_));
        return;
    }
    const int price = mDiffiData->mEnergy_;
    // Too little stamina leaves mIsClick false, so Start can be pressed again.
    if (!ActivityEntrySequence::CheckStamina(*gm, price, this)) return;
    mIsClick = true;
    model->SetUnShowActivityMark(expedition::kActivityId);
    model->ConsumeStorageItem(ItemType::ePower, price, true, "");
    // The event may close this window, so afterwards only the local price is used.
    RunEvent(mExpData->mExpeditionEventType_);
    Track("yzh_energy", fmt::format("value,{}", price));
}

// Battles and the random roll return early; supply, shop and quiz reach the Close at the end. Roll
// calls this again with its drawn type, and as kRandomEventTypes holds no eRandom, that cannot
// start another roll.
void UI_Expedition_Start::RunEvent(ExpeditionEventType type) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    switch (type) {
        case Event::eNormalBattle:
        case Event::eEliteBattle:
        case Event::eBossBattle:
            expedition::StartBattle(*gm, type);
            return;
        case Event::eAngel:
        case Event::eDemon:
            if (auto* supply = WidgetSupport::OpenPopUp<IUI_Supply>(WindowNames::kUI_Supply)) {
                if (type == Event::eAngel)
                    supply->ShowAngel();
                else
                    supply->ShowDevil();
            }
            Track(type == Event::eAngel ? "yzh_supply" : "yzh_dealers");
            break;
        case Event::eBusinessman:
            if (auto* shop = WidgetSupport::OpenPopUp<UI_InGame_Shop_Exp>(WindowNames::kUI_InGame_Shop_Exp)) {
                if (Panel_Shop_ExpSAComponent* panel = shop->Shop()) panel->LoadExpeditionBattleData();
                // The difficulty is an offset from the base row: difficulty 2 gives 64 + 2 = 66.
                shop->InitUIInfo(kShopRowBase + gm->mCurrentDifficult_, false);
            }
            Track("yzh_shop");
            break;
        case Event::eFAQ:
            WidgetSupport::OpenPopUpObject(UI_Expedition_QA::kName);
            break;
        case Event::eRandom: {
            const Event drawn = kRandomEventTypes[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(kRandomEventTypes.size())))];
            // The cell is the drawn event from now on, also in the saved map.
            mExpData->mExpeditionEventType_ = drawn;
            // Saved before the animation starts, so a roll cut short still leaves the drawn event
            // in the cell.
            gm->SaveExpeditionModeData(gm->mArchiveData_.get(), true, false);
            // With both buttons hidden, a tap on them can neither start nor close the window
            // during the roll; Roll closes it.
            UI_WindowBase::SetShown(Btn_StartGame.get(), false);
            UI_WindowBase::SetShown(Btn_Close.get(), false);
            StartCoroutine(Roll(drawn));
            Track("yzh_random");
            return;
        }
        default:
            engine::Log::Warning(fmt::format("UI_Expedition_Start: event {} has no action", static_cast<int>(type)));
            return;
    }
    Close(true);
}

// Plays 31 steps of 0.1 s, about 3.1 s, then waits 1.5 s before running the event. The result is
// fixed beforehand: steps 0 to 29 go through the six candidates five times, and step 30 shows the
// drawn one.
engine::Routine UI_Expedition_Start::Roll(ExpeditionEventType drawn) {
    rolling_ = true;
    // Every picture the roll may show has finished loading (a failed one too).
    engine::WaitUntil loaded([this] { return hiddenLoads_ >= hiddenAsked_ && shownLoads_ >= shownAsked_; });
    co_await loaded;
    if (SoundManager::IsInstantiated()) SoundManager::GetInstance()->PlaySoundFromResources(kRollSound, false);
    if (const auto it = mRandomEventModeDic.find("EventModel"); it != mRandomEventModeDic.end() && it->second)
        it->second->SetActive(false);
    // The random cell's own base becomes the normal battle's entry in place of its event picture,
    // so a normal step shows just the base.
    if (const auto it = mRandomEventModeDic.find("Model"); it != mRandomEventModeDic.end())
        mEventModeObjectDic[Event::eNormalBattle] = it->second;
    GameRunningData* model = LiveRunningData();
    engine::GameObject* last = nullptr;
    for (int k = 0; k < kRollSteps; ++k) {
        const Event type = RollTypeAt(k, drawn);
        // A candidate whose picture never came is skipped over, so the roll still ends on time.
        const auto it = mEventModeObjectDic.find(type);
        if (engine::GameObject* picture = it != mEventModeObjectDic.end() ? it->second.get() : nullptr) {
            // The normal battle's picture is not hidden when the roll moves on: step 0 shows it,
            // step 1 adds the elite picture, step 2 hides that one and shows the angel.
            const auto normal = mEventModeObjectDic.find(Event::eNormalBattle);
            const bool lastIsNormal = normal != mEventModeObjectDic.end() && normal->second.get() == last;
            // Hiding comes before showing because both can be the same object: step 29 is eFAQ,
            // and if eFAQ is also drawn, step 30 turns its picture off and on again. The other
            // order would leave it hidden.
            if (last && !lastIsNormal) last->SetActive(false);
            picture->SetActive(true);
            last = picture;
        }
        if (const ExpeditionEventData* record = model ? model->GetExpeditionEventData(static_cast<int>(type)) : nullptr)
            WidgetSupport::SetText(Level_Desc.get(), Localizer::Get(record->mDescribe_));
        rollShown_.push_back(type);
        co_await engine::WaitForSeconds(kRollStepSeconds);
    }
    expedition::AddLevelEffect(LevelInfo ? LevelInfo->transform() : transform(), "ModeEffect", true,
                               expedition::EffectPlay::eShowThenStand, [](engine::GameObject* made) {
                                   if (made && made->transform()->parent()) made->transform()->SetSiblingIndex(2);
                               });
    co_await engine::WaitForSeconds(kRollEndWait);
    rolling_ = false;
    // Goes straight to the event and not through Pay, so a random cell costs its price once.
    RunEvent(drawn);
    Close(true);
}

ENGINE_REGISTER_TYPE(UI_Expedition_Start);

}  // namespace game
