/*
 * Shows a player's profile: avatar, name, gender, status, progress, equipment, planes and computed
 * attack and life. ShowSelfInfo or InitWithData supplies the data before Start, which wires the
 * widgets and then fills them. For the player's own profile, edits go straight to the running
 * model and set a shared change mark, and the profile is saved once in OnDestroy. The rename,
 * gender and status popups share one pair of show and hide methods.
 */
#include "screens/hangar/UI_PlayerInfo.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/TalentSkill.h"
#include "model/items/WingmanGoodData.h"
#include "model/links/EquipmentView.h"
#include "model/records/AvatarData.h"
#include "model/records/RankingShowData.h"
#include "model/records/StageData.h"
#include "persistence/config/Rankings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "protocol/Plane.pb.h"
#include "screens/hangar/PlaneItemSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/TopMenu.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// These four are row numbers for the model's GetShowText; the first three rows are formats that
// take one number.
constexpr int kHoursText = 24;
constexpr int kMinutesText = 25;
constexpr int kSecondsText = 26;
constexpr int kEmptyStatusText = 114;
constexpr const char* kFlagPath = "Textures/Icon_Country/Flag/{0}@3x";

// The anchors of the equipment slots, in slot order.
constexpr int kSlots = 8;

// Accepts two or three ASCII letters, so "us" passes while an empty code, "u1" or anything with a
// slash or a dot fails.
bool IsCountryCode(const std::string& code) {
    return code.size() >= 2 && code.size() <= 3 && std::all_of(code.begin(), code.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

// Rounds up, so a small bonus on a small value still adds a point: 5 percent of 101 is 5.05 and
// gives 6.
int Percent(float percent, int of) {
    return static_cast<int>(std::ceil(percent * 0.01f * static_cast<float>(of)));
}

}  // namespace

// Shows at most two units and drops the rest. 3725 seconds give 1 hour and 2 minutes without the 5
// seconds, 3605 give just 1 hour, 125 give 2 minutes and 5 seconds, and 0 gives 0 seconds. The
// texts come in through showText, so the method needs no model.
std::string UI_PlayerInfo::GetTimeStr(std::int64_t totalSeconds, const std::function<std::string(int)>& showText) {
    const std::int64_t h = totalSeconds / 3600;
    const std::int64_t m = (totalSeconds - 3600 * h) / 60;
    const std::int64_t s = totalSeconds % 60;
    if (h >= 1) return Format(showText(kHoursText), h) + (m >= 1 ? " " + Format(showText(kMinutesText), m) : "");
    if (m >= 1) return Format(showText(kMinutesText), m) + (s >= 1 ? " " + Format(showText(kSecondsText), s) : "");
    return Format(showText(kSecondsText), s);
}

// Works from the given player's levels and items and uses the model for the talent and plane
// tables. Order matters, because percentages cover gear and talents but not the plane's own
// values. Example: gear 400 and talent 55 make 455, a 10 percent bonus adds 46, giving 501; a
// plane with base 100, 5 per level, at level 4, and a flat bonus of 20 bring it to 636.
std::pair<int, int> UI_PlayerInfo::CalculateAtkAndHp(const PlayerInfo& info, const GameRunningData& model) {
    // Level 1 gives the base value and each further level adds the step: base 10, step 5, level 3
    // gives 20. A talent that is missing or at level 0 gives 0.
    const auto talent = [&](TalentType type) {
        const auto level = info.mTalentLvDic_.find(type);
        const auto record = model.mTalentSkillDataMap_.find(type);
        if (level == info.mTalentLvDic_.end() || level->second <= 0 || record == model.mTalentSkillDataMap_.end() ||
            !record->second)
            return 0;
        return record->second->mBaseVal_ + (level->second - 1) * record->second->mChangeVal_;
    };
    // Bonuses of the same type add up across all equipped items before any percentage is applied.
    std::map<ExtraSkillType, int> extra;
    for (const auto& [slot, item] : info.mEquipedEquipmentDic_)
        if (item)
            for (const ExtraSkill& skill : item->mExtraSkillList_) extra[skill.mABTtype_] += skill.mBaseVal_;
    std::map<PlaneExtraABType, int> planeAb;
    for (const auto& [index, plane] : model.mAllPlaneDataDic_) {
        const auto listed = info.mPlaneDataDic_.find(index);
        // The pair holds a flag and the plane's level; planes whose flag is false add no bonus.
        if (!plane || listed == info.mPlaneDataDic_.end() || !listed->second.first) continue;
        for (const PlaneExtraAB& ab : plane->mABList_)
            if (ab.mActiveLv_ <= listed->second.second && (ab.mEffectAllTag_ || index == info.mCurPlaneIndex_))
                planeAb[ab.mType_] += ab.mABValue_;
    }
    const auto x = [&](ExtraSkillType t) { return extra.count(t) ? extra.at(t) : 0; };
    const auto p = [&](PlaneExtraABType t) { return planeAb.count(t) ? planeAb.at(t) : 0; };
    // Turns the talent's percent into the fraction the items expect: 20 becomes 0.2.
    const float r = static_cast<float>(talent(TalentType::eRiseEquipment)) * 0.01f;

    int atk = 0;
    int hp = 0;
    for (const auto& [slot, item] : info.mEquipedEquipmentDic_) {
        if (!item) continue;
        // A wingman's attack is left out of the total, while its life is added like that of other
        // items.
        if (!dynamic_cast<const WingmanGoodData*>(item.get())) atk += item->GetAtkValue(r);
        hp += item->GetHpValue(r);
    }
    atk += talent(TalentType::eRiseAttack);
    atk += Percent(static_cast<float>(x(ExtraSkillType::eExtraAttack) + p(PlaneExtraABType::pabAttackPer)), atk);
    const int base = hp + talent(TalentType::eRiseLife);
    hp = base + Percent(static_cast<float>(x(ExtraSkillType::eExtraLife) + p(PlaneExtraABType::pabHPPer)), base);
    const auto flown = info.mPlaneDataDic_.find(info.mCurPlaneIndex_);
    const auto plane = model.mAllPlaneDataDic_.find(info.mCurPlaneIndex_);
    // If the current plane is in neither or just one of the tables, the result stays at gear and
    // talents alone.
    if (flown != info.mPlaneDataDic_.end() && plane != model.mAllPlaneDataDic_.end() && plane->second) {
        // Levels start at 1, so a level 1 plane adds its base value and no growth.
        const int levels = flown->second.second - 1;
        atk = plane->second->mAtkBaseVal_() + atk + plane->second->mAtkChangeVal_() * levels +
              p(PlaneExtraABType::pabAttack);
        hp = plane->second->mHpBaseVal_() + hp + plane->second->mHpChangeVal_() * levels + p(PlaneExtraABType::pabHP);
    }
    return {atk, hp};
}

// Must run before Start. Without a running model mPlayerInfo stays empty, and Start then stops
// after wiring the buttons.
void UI_PlayerInfo::ShowSelfInfo(int rankTag) {
    mRankInfoTag = rankTag != 0;
    mSelfTag = true;
    if (GameRunningData* model = LiveRunningData()) mPlayerInfo = Rankings::GetPlayerSelfInfo(*model);
}

void UI_PlayerInfo::InitWithData(const PlayerInfo& info, const RankingShowData* rankData) {
    mPlayerInfo = info;
    // A ranking record, when given, wins over the player info for icon, name, country and VIP
    // index; the other fields stay as they came.
    if (!rankData) return;
    mPlayerInfo->mIconIndex_ = rankData->mIconIndex_;
    mPlayerInfo->mNameStr_ = rankData->mNameStr_;
    mPlayerInfo->mCountryCode_ = rankData->mCountryCode_;
    mPlayerInfo->mVipIndex_ = rankData->mVipIndex_;
}

void UI_PlayerInfo::Start() {
    UI_PlayerInfo_Generated::Start();
    // Wired before the data test, so a window without player info can still be closed. The display
    // methods after the test read mPlayerInfo unchecked and have to stay below it.
    Wire();
    if (!mPlayerInfo) return;
    mStage.Open();
    ShowBaseInfo();
    ShowEquipment();
    ShowPlaneStrip();
    if (GameRunningData* model = LiveRunningData()) {
        const auto [atk, hp] = CalculateAtkAndHp(*mPlayerInfo, *model);
        WidgetSupport::SetText(Text_Attack_Num.get(), std::to_string(atk));
        WidgetSupport::SetText(Text_Hp_Num.get(), std::to_string(hp));
    }
}

// Connects buttons, backdrops, toggles and refresh events. The two helpers skip widgets that are
// not there, so a layout without one of them still works.
void UI_PlayerInfo::Wire() {
    const auto click = [](const engine::Ref<engine::Button>& b, std::function<void()> f) {
        if (b) b->onClick().AddListener(std::move(f));
    };
    const auto tap = [](const engine::Ref<UI_EventExtend>& e, std::function<void()> f) {
        if (e) e->OnClick = [f = std::move(f)](engine::PointerEventData&) { f(); };
    };
    RegisterBackKey([this] { OnBackKey(); });
    click(Btn_Close, [this] { CloseWindow(); });
    tap(Panel_PlayerInfo, [this] { CloseWindow(); });
    click(Btn_ChangeAvatar, [] { WidgetSupport::OpenPopUpObject(WindowNames::kUI_SelectAvatar); });
    click(Btn_ChangeName, [this] {
        // The edit field starts with the name on display, not with what was typed and abandoned
        // last time.
        if (InputName_Rename && InputName) InputName_Rename->SetText(InputName->text());
        ShowPopUp(Panel_Rename ? Panel_Rename->gameObject() : nullptr, Popup_Rename.get());
    });
    const auto hideRename = [this] {
        HidePopUp(Panel_Rename ? Panel_Rename->gameObject() : nullptr, Popup_Rename.get());
    };
    click(Btn_Close_Rename, hideRename);
    tap(Panel_Rename, hideRename);
    click(Btn_Confirm, [this] { ConfirmRename(); });
    click(Select_PlayerGender, [this] {
        GameRunningData* model = LiveRunningData();
        // Without a model the choice falls back to 2, the private setting.
        const int sex = model ? model->mSexIndex_ : 2;
        const std::pair<engine::Toggle*, int> toggles[] = {
            {Btn_Gender_Male.get(), 0}, {Btn_Gender_Female.get(), 1}, {Btn_Gender_Private.get(), 2}};
        // Set without notifying, because a normal change would call PickGender and mark the
        // profile as changed just by opening the popup.
        for (const auto& [toggle, value] : toggles)
            if (toggle) toggle->SetIsOnWithoutNotify(value == sex);
        UI_WindowBase::SetShown(Img_Set_Male.get(), sex == 0);
        UI_WindowBase::SetShown(Img_Set_Female.get(), sex == 1);
        UI_WindowBase::SetShown(Img_Set_Private.get(), sex == 2);
        ShowPopUp(Panel_SelectGender ? Panel_SelectGender->gameObject() : nullptr, Popup_SelectGender.get());
    });
    const auto hideGender = [this] {
        HidePopUp(Panel_SelectGender ? Panel_SelectGender->gameObject() : nullptr, Popup_SelectGender.get());
    };
    // Confirming just closes the popup; PickGender has already applied the choice when the toggle
    // changed.
    click(Btn_Confirm_SelectGender, hideGender);
    tap(Panel_SelectGender, hideGender);
    const std::pair<engine::Ref<engine::Toggle>, int> genders[] = {
        {Btn_Gender_Male, 0}, {Btn_Gender_Female, 1}, {Btn_Gender_Private, 2}};
    // A toggle also reports being switched off, which PickGender ignores, so changing the choice
    // is applied once.
    for (const auto& [toggle, value] : genders)
        if (toggle) toggle->onValueChanged().AddListener([this, sex = value](bool on) { PickGender(sex, on); });
    click(PersonalStatus, [this] {
        GameRunningData* model = LiveRunningData();
        if (InputField_PersonalStatus_Edit && model) InputField_PersonalStatus_Edit->SetText(model->mSignStr_);
        ShowPopUp(Panel_PersonalStatus_Edit ? Panel_PersonalStatus_Edit->gameObject() : nullptr,
                  Popup_PersonalStatus_Edit.get());
    });
    const auto hideStatus = [this] {
        HidePopUp(Panel_PersonalStatus_Edit ? Panel_PersonalStatus_Edit->gameObject() : nullptr,
                  Popup_PersonalStatus_Edit.get());
    };
    click(Btn_Close_PersonalStatus_Edit, hideStatus);
    tap(Panel_PersonalStatus_Edit, hideStatus);
    click(Btn_Confirm_PersonalStatus_Edit, [this] { ConfirmStatus(); });
    if (UI_Manager::IsInstantiated()) {
        UI_Manager* ui = UI_Manager::GetInstance();
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                // A new avatar icon has to be saved on closing, so it sets the mark. The login
                // event below redraws without marking anything.
                mBaseInfoChangeTag = true;
                ShowAvatar();
            },
            RefreshGroups::kRefresh_Avatar_Icon);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { ShowAvatar(); }, RefreshGroups::kRefreshFbLogin);
    }
}

void UI_PlayerInfo::ShowBaseInfo() {
    GameRunningData* model = LiveRunningData();
    const PlayerInfo& info = *mPlayerInfo;
    UI_WindowBase::SetShown(Btn_ChangeAvatar.get(), CanEdit());
    UI_WindowBase::SetShown(Btn_ChangeName.get(), CanEdit());
    if (Select_PlayerGender) Select_PlayerGender->SetInteractable(CanEdit());
    if (PersonalStatus) PersonalStatus->SetInteractable(CanEdit());
    // Has to follow the button lines above, because for a logged-in account it hides the avatar
    // and name buttons that they may have shown.
    ShowAvatar();
    ShowGender();
    if (!info.mCountryCode_.empty() && Country) {
        // The code names a packaged file: letters only, so it cannot lead out of the flag folder.
        if (IsCountryCode(info.mCountryCode_)) {
            if (auto flag = engine::Resources::Load<engine::Sprite>(Format(kFlagPath, info.mCountryCode_)))
                Country->SetSprite(flag);
        } else {
            // The picture stays as it was; a code that fails the test is logged and no file is
            // looked up.
            engine::Log::Warningf("UI_PlayerInfo: country code \"{}\" names no flag", info.mCountryCode_);
        }
    }
    // An index other than 0, 1 or 2 leaves all three frames hidden.
    const int badge = info.mExclusiveIndex();
    UI_WindowBase::SetShown(Bg_Avatar_Nomal.get(), badge == 0);
    UI_WindowBase::SetShown(Bg_Avatar_Silver.get(), badge == 1);
    UI_WindowBase::SetShown(Bg_Avatar_Gold.get(), badge == 2);
    if (model)
        WidgetSupport::SetText(Text_PersonalStatus.get(),
                               info.mSignStr_.empty() ? model->GetShowText(kEmptyStatusText) : info.mSignStr_);
    // The stored level is one below the one shown: 0 is displayed as 1. The format is read from
    // the label before the label is overwritten.
    WidgetSupport::SetText(Text_Level.get(), Format(WidgetSupport::LabelFormat(Text_Level.get()), info.mLevel_ + 1));
    if (model)
        WidgetSupport::SetText(Text_PlayTime_Num.get(),
                               GetTimeStr(info.mGameTime_, [model](int row) { return model->GetShowText(row); }));
    ShowStage();
    WidgetSupport::SetText(Text_KillEnemy_Num.get(), std::to_string(info.mKillCount_));
}

// The player's own profile outside the ranking reads the live model, because PickGender writes
// there and mPlayerInfo is a copy taken earlier. In other cases the copy is shown.
void UI_PlayerInfo::ShowGender() {
    const int sex =
        mSelfTag && !mRankInfoTag && LiveRunningData() ? LiveRunningData()->mSexIndex_ : mPlayerInfo->mSexIndex_;
    UI_WindowBase::SetShown(Icon_Chat_Gender_Male.get(), sex == 0);
    UI_WindowBase::SetShown(Icon_Chat_Gender_Female.get(), sex == 1);
    UI_WindowBase::SetShown(Icon_Chat_Gender_Private.get(), sex == 2);
}

// Stage numbers are stored from zero and shown from one. With 50 stages, stage 4 at wave 7 gives
// 5-7. Stage 50 is out of range, so the last stage stands in with its full wave count, for example
// 50-10.
void UI_PlayerInfo::ShowStage() {
    GameRunningData* model = LiveRunningData();
    const int count = model ? model->GetAllStagesCount() : 0;
    if (count <= 0) return;
    const PlayerInfo& info = *mPlayerInfo;
    const bool reached = info.mStage_ >= 0 && info.mStage_ < count;
    const StageData* stage = model->GetStageData(reached ? info.mStage_ : count - 1);
    if (!stage) return;
    WidgetSupport::SetText(Text_Stage_Num.get(), reached ? Format("{0}-{1}", info.mStage_ + 1, info.mWave_)
                                                         : Format("{0}-{1}", stage->mSortId_ + 1, stage->mWaveCount_));
    const StageDifficulty df = stage->mStageDf_;
    // The difficulty icons are just switched on here, so they have to start hidden.
    if (df == StageDifficulty::eHell) UI_WindowBase::SetShown(Icon_StageHell.get(), true);
    if (df == StageDifficulty::eHard) UI_WindowBase::SetShown(Icon_StageHard.get(), true);
    if (df == StageDifficulty::eSimple) UI_WindowBase::SetShown(Icon_StageSimple.get(), true);
}

void UI_PlayerInfo::ShowAvatar() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    if (!model || !mPlayerInfo) return;
    // A logged-in account replaces both picture and name, and neither can be changed here.
    if (mSelfTag && gm && gm->mFbInformation_ && gm->mFbInformation_->islogin()) {
        UI_WindowBase::SetShown(Btn_ChangeAvatar.get(), false);
        UI_WindowBase::SetShown(Btn_ChangeName.get(), false);
        if (InputName) InputName->SetText(gm->mFbInformation_->fbname());
        TopMenu::ShowAvatar(Avatar.get());
        return;
    }
    // The own profile reads the current avatar from the model, so the refresh event shows a new
    // choice at once; for another player the icon index from the data is used.
    const auto record = mSelfTag ? model->GetCurAvatarData() : model->GetAvatarDataByIndex(mPlayerInfo->mIconIndex_);
    if (!record) return;
    record->GetIcon(WidgetSupport::IntoImage(Avatar.get()));
    if (InputName) InputName->SetText(mSelfTag ? model->PlayerName() : mPlayerInfo->mNameStr_);
}

// The slot's number is the index into the anchors, so their order has to match the slot values.
// Items with a slot outside 0 to 7 or without an anchor are skipped. Icons come from a pool and
// are remembered in mEquipedItemList so that OnDestroy can give them back.
void UI_PlayerInfo::ShowEquipment() {
    const engine::Ref<engine::GameObject> anchors[kSlots] = {WeaponPos,         ArmorPos,           LeftChipPos,
                                                             RightChipPos,      LeftWingmanPos,     RightWingmanPos,
                                                             LeftSkillEquipPos, RightSkillEquipnPos};
    for (const auto& [slot, item] : mPlayerInfo->mEquipedEquipmentDic_) {
        const int at = static_cast<int>(slot);
        if (!item || at < 0 || at >= kSlots || !anchors[at]) continue;
        ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(item));
        if (!icon) continue;
        engine::Transform* t = icon->transform();
        t->SetParent(anchors[at]->transform(), false);
        t->SetLocalPosition({0, 0, 0});
        icon->mEquipedPos = at;
        icon->SetEquipState(EquipState::eNormal);
        icon->JustShowEquipment();
        mEquipedItemList.emplace_back(icon);
    }
}

// Builds the strip by cloning a hidden cell, going through the sort positions from 0 up to the
// number of planes. A position no plane has, or a plane the player's data does not list, is
// skipped.
void UI_PlayerInfo::ShowPlaneStrip() {
    GameRunningData* model = LiveRunningData();
    if (!model || !PlaneItem) return;
    engine::GameObject* prototype = PlaneItem->gameObject();
    prototype->SetActive(false);
    engine::Transform* parent = prototype->transform()->parent();
    const auto& planes = model->mAllPlaneDataDic_;
    int placed = 0;
    for (int position = 0; position < static_cast<int>(planes.size()); ++position) {
        const auto it = std::find_if(planes.begin(), planes.end(),
                                     [position](const auto& e) { return e.second && e.second->mSortID_ == position; });
        if (it == planes.end()) continue;
        const auto listed = mPlayerInfo->mPlaneDataDic_.find(it->first);
        if (listed == mPlayerInfo->mPlaneDataDic_.end()) continue;
        engine::GameObject* clone = engine::Object::Instantiate(prototype, parent);
        if (!clone) continue;
        clone->SetActive(true);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(clone->transform()))
            rt->SetAnchoredPosition({mCellWidth / 2 + mCellWidth * static_cast<float>(placed++), 0});
        // The flag and the level both go to the cell, so listed planes whose flag is false appear
        // too.
        if (auto* cell = clone->GetComponent<PlaneItemSAComponent>())
            cell->InitWithData(it->second, mPlayerInfo->mCurPlaneIndex_, listed->second.first, listed->second.second);
    }
    if (ScrollContent) ScrollContent->transform()->SetLocalPosition(mTargetPos);
    if (Icon_Left) Icon_Left->onClick().AddListener([this] { MoveStrip(-mCellWidth); });
    if (Icon_Right) Icon_Right->onClick().AddListener([this] { MoveStrip(mCellWidth); });
    StartCoroutine(ModelRoutine());
}

// OprateTag refuses clicks until the move has ended. The target is worked out from the current
// position, so a click halfway would otherwise leave the strip between two cells.
void UI_PlayerInfo::MoveStrip(float by) {
    if (!OprateTag || !ScrollContent) return;
    OprateTag = false;
    engine::Transform* content = ScrollContent->transform();
    mTargetPos = {content->localPosition().x + by, 0, 0};
    // The tween can end after the window is gone, so the callback holds a reference it can test
    // instead of a bare pointer.
    engine::Ref<UI_PlayerInfo> self(this);
    engine::TransformTweens::LocalMove(content, mTargetPos, kStripTime).OnComplete([self] {
        if (self) self->OprateTag = true;
    });
}

engine::Routine UI_PlayerInfo::ModelRoutine() {
    GameRunningData* model = LiveRunningData();
    // Without a model the iterator is default-built, and the next test returns before comparing
    // it.
    const auto plane = model ? model->mAllPlaneDataDic_.find(mPlayerInfo->mCurPlaneIndex_)
                             : decltype(model->mAllPlaneDataDic_.end()){};
    if (!model || plane == model->mAllPlaneDataDic_.end() || !plane->second) return {};
    return HangarStage::LoadModel(plane->second->mModelPath_, [this](engine::GameObject& prefab) {
        if (!mStage.mPlaneObj_Show) return;
        HangarStage::PlayShowIdle(HangarStage::PlaceModel(prefab, mStage.mPlaneObj_Show->transform(), false));
    });
}

bool UI_PlayerInfo::IsOpen(engine::GameObject* panel) const {
    return panel && panel->activeSelf();
}

// Opens nothing when editing is not allowed, which covers all three popups in one place. The group
// takes no input until the fade has ended.
void UI_PlayerInfo::ShowPopUp(engine::GameObject* panel, UI_Base* body) {
    if (!panel || !CanEdit()) return;
    panel->SetActive(true);
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    if (group) {
        group->SetInteractable(false);
        engine::Ref<engine::CanvasGroup> g(group);
        engine::UiTweens::Fade(group, 1, kPopUpFade).OnComplete([g] {
            if (g) g->SetInteractable(true);
        });
    }
    if (body) {
        body->transform()->SetLocalScale({1, 1, 1});
        body->RunEnterAction(false);
    }
}

// Does nothing for a panel that is not active. Its backdrop is switched off during the fade so
// that another tap cannot start a second one.
void UI_PlayerInfo::HidePopUp(engine::GameObject* panel, UI_Base* body) {
    if (!IsOpen(panel)) return;
    auto* tap = panel->GetComponent<UI_EventExtend>();
    if (tap) tap->SetEnabled(false);
    engine::Ref<engine::GameObject> p(panel);
    engine::Ref<UI_EventExtend> t(tap);
    const auto hide = [p, t] {
        // Has to be switched on again, or the backdrop could not close the popup the next time it
        // opens.
        if (t) t->SetEnabled(true);
        if (p) p->SetActive(false);
    };
    if (auto* group = panel->GetComponent<engine::CanvasGroup>()) {
        group->SetInteractable(false);
        engine::UiTweens::Fade(group, 0, kPopUpFade).OnComplete(hide);
    } else {
        // Without a CanvasGroup there is nothing to fade, so the panel is hidden at once.
        hide();
    }
    if (body) body->RunOutAction(false);
}

// An empty or unchanged name is refused and leaves the popup open. A new one goes to the model and
// the label now, and is saved when the window is destroyed.
void UI_PlayerInfo::ConfirmRename() {
    GameRunningData* model = LiveRunningData();
    if (!model || !InputName_Rename || !CanEdit()) return;
    const std::string name = InputName_Rename->text();
    if (name.empty() || name == model->PlayerName()) return;
    model->SetPlayerName(name);
    if (InputName) InputName->SetText(name);
    mBaseInfoChangeTag = true;
    HidePopUp(Panel_Rename ? Panel_Rename->gameObject() : nullptr, Popup_Rename.get());
}

void UI_PlayerInfo::PickGender(int sex, bool on) {
    GameRunningData* model = LiveRunningData();
    if (!on || !model || !CanEdit()) return;
    UI_WindowBase::SetShown(Img_Set_Male.get(), sex == 0);
    UI_WindowBase::SetShown(Img_Set_Female.get(), sex == 1);
    UI_WindowBase::SetShown(Img_Set_Private.get(), sex == 2);
    model->mSexIndex_ = sex;
    mBaseInfoChangeTag = true;
    ShowGender();
}

// Unlike the name, the status may be empty; the label then shows the placeholder text while the
// model keeps the empty string. Unchanged text leaves the popup open and marks nothing.
void UI_PlayerInfo::ConfirmStatus() {
    GameRunningData* model = LiveRunningData();
    if (!model || !InputField_PersonalStatus_Edit || !CanEdit()) return;
    const std::string text = InputField_PersonalStatus_Edit->text();
    if (text == model->mSignStr_) return;
    model->mSignStr_ = text;
    WidgetSupport::SetText(Text_PersonalStatus.get(), text.empty() ? model->GetShowText(kEmptyStatusText) : text);
    mBaseInfoChangeTag = true;
    HidePopUp(Panel_PersonalStatus_Edit ? Panel_PersonalStatus_Edit->gameObject() : nullptr,
              Popup_PersonalStatus_Edit.get());
}

// One press closes one popup, tried in the order rename, gender, status. The window itself closes
// when none of them is open.
void UI_PlayerInfo::OnBackKey() {
    const std::pair<engine::GameObject*, UI_Base*> popups[] = {
        {Panel_Rename ? Panel_Rename->gameObject() : nullptr, Popup_Rename.get()},
        {Panel_SelectGender ? Panel_SelectGender->gameObject() : nullptr, Popup_SelectGender.get()},
        {Panel_PersonalStatus_Edit ? Panel_PersonalStatus_Edit->gameObject() : nullptr,
         Popup_PersonalStatus_Edit.get()}};
    for (const auto& [panel, body] : popups)
        if (IsOpen(panel)) {
            HidePopUp(panel, body);
            return;
        }
    CloseWindow();
}

// The close button, the backdrop and the back key all lead here, and closed_ keeps the closing
// steps from running twice.
void UI_PlayerInfo::CloseWindow() {
    if (closed_) return;
    closed_ = true;
    mStage.Close();
    if (Btn_Close) Btn_Close->SetInteractable(false);
    if (Panel_PlayerInfo) Panel_PlayerInfo->OnClick = nullptr;
    RefuseClicksUntilDestroyed();
    if (auto* window = GetComponent<UI_Window>()) window->RunOutAction();
}

void UI_PlayerInfo::OnDestroy() {
    GameManager* gm = LiveGameManager();
    // Several edits in one visit lead to one save, and a visit without changes writes nothing.
    if (mBaseInfoChangeTag && gm) gm->SavePlayerInfo(gm->mArchiveData_.get(), true, false);
    // The icons sit under this window's anchors, so they go back to the pool before the window's
    // own cleanup. The reference is tested because an icon may already be gone.
    for (auto& icon : mEquipedItemList)
        if (icon) icon->PoolStore();
    mEquipedItemList.clear();
    HangarStage::DestroyChildren(mStage.mPlaneObj_Show.get());
    UI_PlayerInfo_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_PlayerInfo);

}  // namespace game
