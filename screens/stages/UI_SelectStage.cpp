/*
 * Runs the stage strip window, where a scrolling list of blank items steers the stage models
 * borrowed from the carousel. Init adds one item per model; Update then places and scales the
 * models from the list's scroll position. Scroll events shrink the stage details while the strip
 * moves and refresh them for the item it stops on, with mCurIndex as the shared index into items,
 * models and stages. SetModelObj has to supply the lists before Init reads them. OnDestroy raises
 * the refresh that lets the carousel take its models back.
 */
#include "screens/stages/UI_SelectStage.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/StageSkill.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"
#include "screens/ScreenControls.h"
#include "screens/battle/SkillIconCell.h"
#include "screens/equipment/EquipmentSprites.h"
#include "screens/stages/Bg_SkillUnlocked_ItemSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Base.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

namespace {

using Scroll = TListView::ScrollEventType;

constexpr const char* kSkillGroup = RefreshGroups::kSelectStage_Skill_Info_Show;
constexpr const char* kSkillCellName = "SkillItem";
constexpr int kEquipmentTypeText = 68;
constexpr float kInfoTweenTime = 0.2f;
constexpr float kBackdropFadeTime = 0.3f;
constexpr float kRewardScale = 0.8f;
constexpr float kStripCentre = 360;
constexpr float kDragDivisor = 3;

void RunEnter(engine::GameObject* go) {
    if (UI_Base* base = go ? go->GetComponent<UI_Base>() : nullptr) base->RunEnterAction(false);
}

void FadeTo(engine::CanvasGroup* group, float alpha, engine::TweenId id) {
    if (!group) return;
    // The tween calls these functions on later frames, so they hold a checked reference instead of
    // the raw pointer.
    engine::Ref<engine::CanvasGroup> g(group);
    engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                       [g](float a) {
                           if (g) g->SetAlpha(a);
                       },
                       alpha, kBackdropFadeTime)
        .SetId(std::move(id))
        .SetLink(group->gameObject());
}

}  // namespace

// The vectors are copied, but the models in them are the carousel's own objects. Index i must mean
// the same stage in both lists.
void UI_SelectStage::SetModelObj(engine::GameObject* allObj,
                                 const std::vector<engine::Ref<engine::GameObject>>& modelList,
                                 const std::vector<std::shared_ptr<StageData>>& showDataList) {
    mAllStageModelObj_ = allObj;
    mModelList_ = modelList;
    mShowDataList_ = showDataList;
}

void UI_SelectStage::Init() {
    mGm_ = LiveGameManager();
    if (mGm_ && NimboSdk::Instance().HasNotch() && StageDifficultyGroup) {
        engine::Transform* t = StageDifficultyGroup->transform();
        engine::Vector3 p = t->localPosition();
        p.y -= mGm_->mNotchAdaptY_;
        t->SetLocalPosition(p);
    }
    mCurIndex = mGm_ ? mGm_->mCurrentStageIndex_ : 0;
    // The format is taken from the label before RefreshInfo writes the first progress text over
    // it.
    if (Text_TMP_StageComplete) mStageProgressFormatStr = Text_TMP_StageComplete->text();
    // The main menu stays hidden for the life of the window; OnDestroy brings it back.
    if (mGm_) mGm_->ShowOrHideMainMenu(false);

    if (TListView* list = Stage_ItemList.get()) {
        list->RemoveAllItems();
        list->SetMagneticType(TListView::MagneticType::CENTER);
        list->SetBounceEnabled(true);
        list->SetInertiaScrollEnabled(true);
        list->SetAttenuatingScrollMaxItemCount(3);
        list->SetAttenuatingDeltaMoveFun([](engine::Vector2 d) { return d / kDragDivisor; });
        // The time grows slowly with v and ignores its sign: 1 gives 0.25, and 256 gives 0.25 * 2
        // = 0.5.
        list->SetAttenuatingAutoScrollTimeChangeFunc(
            [](float v) { return 0.25f * std::pow(std::abs(v), 1.0f / 8.0f); });
        list->EnsureScrollEvent().AddListener([this](Scroll e) { OnScrollEvent(static_cast<int>(e)); });
        // Scrolling is off while the items are added and comes on with the last one. With no
        // models or no EmptyItem it stays off.
        list->ScrollAble = false;
        float itemWidth = 0;
        if (EmptyItem) {
            if (auto* rt = dynamic_cast<engine::RectTransform*>(EmptyItem->transform())) itemWidth = rt->rect().width;
            for (std::size_t i = 0; i < mModelList_.size(); ++i) {
                engine::GameObject* item = engine::Object::Instantiate(EmptyItem.get(), nullptr);
                item->SetActive(true);
                list->AddItem(item, -1);
                if (i + 1 == mModelList_.size()) list->ScrollAble = true;
            }
        }
        // The test keeps a zero width out of the division. With a width of 240 the half width is
        // 120, and scrolling by 240 moves the models by one StageModelDistance.
        if (itemWidth > 0) {
            mItemHalfWidth = itemWidth / 2;
            MoveRatio = GameManager::StageModelDistance / itemWidth;
        }
        // The layout is forced first so that the jump can work with the positions of the items
        // just added.
        list->ForceDoLayout(true);
        list->JumpToItem(mCurIndex, {0.5f, 0.5f}, {0.5f, 0.5f});
    }

    if (Btn_Back) Btn_Back->onClick().AddListener([this] { CloseWindow(); });
    RegisterBackKey([this] { CloseWindow(); });
    if (Btn_Select)
        Btn_Select->onClick().AddListener([this] {
            // The choice is stored before closing, because the refresh raised in OnDestroy makes
            // the carousel redraw from this index.
            if (mGm_) mGm_->SetCurrentStageIndex(mCurIndex);
            CloseWindow();
        });
    WireSkillDetailClose(transform(), "SelectStage_Item_Desc");
    if (auto* equip =
            ScreenControls::Find<engine::Button>(transform(), "FirstReward_List/Equip_ItemList/Bg_Equip_Item"))
        equip->onClick().AddListener([this] {
            // The equipment is read at the tap, not captured at wiring time, so one listener
            // serves whichever stage RefreshInfo last filled the rewards for.
            if (!mStageEquip) return;
            ShowDescription(mStageEquip->mName_(), mGm_ ? mGm_->GetRunningData()->GetShowText(kEquipmentTypeText) : "",
                            mStageEquip->mDescription_(), false, false);
            if (SelectStage_Item_Desc)
                if (auto* icon = ScreenControls::Find<engine::Image>(SelectStage_Item_Desc->transform(), "IconSkill"))
                    mStageEquip->GetIcon(equipmentsprites::Into(icon, false));
        });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& a) { OnSkillInfoEvent(a); }, kSkillGroup);

    IsOpenHard = mShowDataList_.size() > 1 && mShowDataList_.back()->mStageDf_ > StageDifficulty::eSimple;
    // Scroll events refresh the details only when the centre index changes, and mCurIndex already
    // holds the opening stage, so the first fill is made here.
    RefreshInfo();
}

void UI_SelectStage::Update() {
    PlaceModels();
}

void UI_SelectStage::PlaceModels() {
    TListView* list = Stage_ItemList.get();
    engine::RectTransform* content = list ? list->content() : nullptr;
    if (!content) return;
    // With a half width of 120, a content x of -120 puts the container at -100, where the carousel
    // has it for stage 0. One item width further left takes it one StageModelDistance further, as
    // for stage 1, so the models do not jump between the two windows.
    if (mAllStageModelObj_)
        mAllStageModelObj_->transform()->SetLocalPosition(
            {(content->localPosition().x + mItemHalfWidth) * MoveRatio - 100, -50, 8});
    const float contentX = content->anchoredPosition().x;
    for (std::size_t i = 0; i < mModelList_.size(); ++i) {
        engine::GameObject* model = mModelList_[i].get();
        engine::RectTransform* item = list->GetItem(static_cast<int>(i));
        if (!model || !item) continue;
        // t is the item's distance from the strip's centre, cut off at 1. With content at -240 and
        // an item at 780, the distance is |540 - 360| = 180, so t is 0.5 and the scale lies midway
        // between largest and smallest. At the centre the scale is the largest, from 360 away the
        // smallest.
        const float t =
            std::clamp(std::abs(contentX + item->anchoredPosition().x - kStripCentre) / kStripCentre, 0.0f, 1.0f);
        const float s =
            GameManager::StageModelMaxScale + (GameManager::StageModelMinScale - GameManager::StageModelMaxScale) * t;
        model->transform()->SetLocalScale({s, s, s});
    }
}

void UI_SelectStage::OnScrollEvent(int type) {
    const auto e = static_cast<Scroll>(type);
    if (e == Scroll::eScrollBegan || e == Scroll::eAutoScrollBegan) {
        // Running scale tweens are stopped first; otherwise a growing and a shrinking one would
        // pull at the same objects.
        engine::Tweens::Kill(this);
        ShrinkInfo(0);
    } else if (e == Scroll::eScrollEnded || e == Scroll::eAutoScrollEnded) {
        engine::Tweens::Kill(this);
        const int centre = Stage_ItemList ? Stage_ItemList->GetCenterItemIndexInCurrentView() : -1;
        // An index of -1, when there is no list, leaves the current stage alone. The details grow
        // back below in any case, since the start of the scroll shrank them.
        if (centre >= 0 && centre != mCurIndex) {
            mCurIndex = centre;
            RefreshInfo();
        }
        ShrinkInfo(1);
    }
}

void UI_SelectStage::ShrinkInfo(float scale) {
    const auto tween = [this](engine::Component* c, float s) {
        if (c) engine::TransformTweens::Scale(c->transform(), s, kInfoTweenTime).SetId(this).SetLink(c->gameObject());
    };
    // The casts give the braced list a single element type; the helper skips null entries.
    for (engine::Component* c :
         {static_cast<engine::Component*>(Text_Stage_NewDifficulty.get()),
          static_cast<engine::Component*>(Icon_StageSimple.get()),
          static_cast<engine::Component*>(Icon_StageHard.get()), static_cast<engine::Component*>(Icon_StageHell.get()),
          static_cast<engine::Component*>(Text_TMP_Stage.get()), static_cast<engine::Component*>(Btn_Select.get()),
          static_cast<engine::Component*>(Text_TMP_StageComplete.get()),
          static_cast<engine::Component*>(Text_TMP_StageDesc.get()),
          static_cast<engine::Component*>(Text_Unlocked.get())})
        tween(c, scale);
    // The reward list is a game object, not a component, so its transform is passed. Its full size
    // is 0.8, not 1.
    if (FirstReward_List) tween(FirstReward_List->transform(), scale > 0 ? kRewardScale : 0);
}

void UI_SelectStage::RefreshInfo() {
    // The index is compared with mAchieveStage_ further down, so a stage's place in the list has
    // to equal its stage number.
    if (mCurIndex < 0 || mCurIndex >= static_cast<int>(mShowDataList_.size()) || !mGm_) return;
    GameRunningData* model = mGm_->GetRunningData();
    const StageData& stage = *mShowDataList_[static_cast<std::size_t>(mCurIndex)];
    const int last = static_cast<int>(mShowDataList_.size()) - 1;
    const bool isLast = mCurIndex == last;
    const int df = static_cast<int>(stage.mStageDf_);
    UI_WindowBase::SetShown(Text_Stage_NewDifficulty, isLast && stage.mStageDf_ != StageDifficulty::eHell);
    // The backdrops fade only when the difficulty differs from the last one shown, so scrolling
    // among stages of equal difficulty starts no new fade.
    if (df != mLastStageDF) {
        mLastStageDF = df;
        FadeTo(Bg_StageHard.get(), df == 1 ? 1.0f : 0.0f, this);
        FadeTo(Bg_StageHell.get(), df == 2 ? 1.0f : 0.0f, this);
    }
    if (IsOpenHard) {
        UI_WindowBase::SetShown(Icon_StageSimple, !isLast && df == 0);
        UI_WindowBase::SetShown(Icon_StageHard, !isLast && df == 1);
        UI_WindowBase::SetShown(Icon_StageHell, !isLast && df == 2);
    }
    const int achieved = model->mAchieveStage_;
    if (Text_TMP_Stage) Text_TMP_Stage->SetText(stage.mName_());
    if (Text_TMP_StageDesc) Text_TMP_StageDesc->SetText(stage.mDescription_());
    // With achieved stage 3 at wave 4, index 2 shows all its waves, index 3 shows 4 and index 4
    // shows 0.
    const int done = mCurIndex > achieved ? 0 : mCurIndex == achieved ? model->mAchieveWave_ : stage.mWaveCount_;
    if (Text_TMP_StageComplete)
        Text_TMP_StageComplete->SetText(fmt::format(fmt::runtime(mStageProgressFormatStr), done, stage.mWaveCount_));
    // The last entry can be viewed but not chosen. With five entries and achieved stage 3, indices
    // 0 to 3 are selectable; even with achieved stage 4, index 4 is not.
    const bool selectable = mCurIndex <= achieved && mCurIndex < last;
    UI_WindowBase::SetShown(Btn_Select, selectable);
    UI_WindowBase::SetShown(Text_TMP_StageComplete, selectable);

    if (mCurIndex < achieved) {
        UI_WindowBase::SetShown(FirstReward_List, false);
        // The entry animation runs only when the text was hidden, so moving from one passed stage
        // to another does not replay it.
        if (Text_Unlocked && !Text_Unlocked->gameObject()->activeSelf()) {
            UI_WindowBase::SetShown(Text_Unlocked, true);
            RunEnter(Text_Unlocked->gameObject());
        }
    } else {
        UI_WindowBase::SetShown(FirstReward_List, true);
        UI_WindowBase::SetShown(Text_Unlocked, false);
        unlockStageSkill = mGm_->getUnluckStageSkills(mCurIndex + 1);
        engine::Transform* templ =
            FirstReward_List ? FirstReward_List->transform()->Find("SkillList/Bg_SkillUnlocked_Item") : nullptr;
        // This succeeds the first time only. The template then moves out to the window's root,
        // where the lookup below finds it, and its old parent is remembered as the container for
        // the cells.
        if (templ) {
            mStageSkillContainer_ = templ->parent();
            UI_WindowBase::SetShown(templ, false);
            templ->SetParent(transform(), false);
        }
        if (engine::Transform* container = mStageSkillContainer_.get()) {
            // Going backwards, an immediate removal shifts only indices already visited. Cells are
            // picked out by the name given to them below, so other children of the container
            // survive.
            for (int i = container->childCount(); i-- > 0;) {
                engine::Transform* child = container->GetChild(i);
                if (child->gameObject()->name() == kSkillCellName)
                    engine::Object::DestroyImmediate(child->gameObject());
            }
            UI_WindowBase::SetShown(container, !unlockStageSkill.empty());
            engine::Transform* source = transform()->Find("Bg_SkillUnlocked_Item");
            for (std::size_t k = 0; source && k < unlockStageSkill.size(); ++k) {
                engine::GameObject* go = engine::Object::Instantiate(source->gameObject(), container);
                go->SetName(kSkillCellName);
                // The template was hidden before it was cloned, so each clone has to be switched
                // on.
                go->SetActive(true);
                go->transform()->SetLocalScale({1, 1, 1});
                go->transform()->SetLocalPosition({0, 0, 0});
                if (auto* cell = go->GetComponent<Bg_SkillUnlocked_ItemSAComponent>()) {
                    // OnSkillInfoEvent uses an index into the same unlockStageSkill list, so this
                    // number must match the skill's place there.
                    cell->mIndex = static_cast<int>(k);
                    cell->Show(unlockStageSkill[k]);
                }
            }
        }
        // A stage without a weapon gives null here, which hides the equipment part and swaps the
        // background.
        mStageEquip = stage.mUnlockWeapon;
        UI_WindowBase::SetShown(Equip_ItemList, mStageEquip != nullptr);
        UI_WindowBase::SetShown(Background1, mStageEquip != nullptr);
        UI_WindowBase::SetShown(Background2, mStageEquip == nullptr);
        if (mStageEquip) {
            if (EquipIcon) mStageEquip->GetIcon(equipmentsprites::Into(EquipIcon.get(), false));
            if (auto* frame =
                    ScreenControls::Find<engine::Image>(transform(), "FirstReward_List/Equip_ItemList/Bg_Equip_Item"))
                model->GetBackIconByType(mStageEquip->mQualityType_, equipmentsprites::Into(frame, false));
        }
        // The layout is rebuilt a frame later, once the cells and parts changed above are in
        // place. The window may be gone by then, hence the checked reference.
        if (FirstReward_List) {
            engine::Ref<engine::GameObject> list(FirstReward_List.get());
            mGm_->PushActionDelayFrame(
                [list] {
                    if (list)
                        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
                            dynamic_cast<engine::RectTransform*>(list->transform()));
                },
                1);
        }
    }
    // This overrides both branches above: the last entry shows neither rewards nor the unlocked
    // text, whatever the achieved stage is.
    if (isLast) {
        UI_WindowBase::SetShown(FirstReward_List, false);
        UI_WindowBase::SetShown(Text_Unlocked, false);
    }
}

void UI_SelectStage::OnSkillInfoEvent(const std::string& argument) {
    int index = -1;
    const auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), index);
    // The whole argument has to be a number: "2" passes, while an empty text or "2x" is ignored.
    // The range check below then drops -1, or 7 when three skills are listed.
    if (ec != std::errc() || end != argument.data() + argument.size()) return;
    if (index < 0 || index >= static_cast<int>(unlockStageSkill.size())) return;
    const auto& skill = unlockStageSkill[static_cast<std::size_t>(index)];
    if (!skill || !mGm_) return;
    ShowSkillDetail(transform(), *skill, *mGm_->GetRunningData(), "SelectStage_Item_Desc");
    // The equipment description hides this box in the same shared panel, so a skill has to show it
    // again.
    if (SelectStage_Item_Desc) UI_WindowBase::SetShown(SelectStage_Item_Desc->transform(), "Bg_Skill_Box", true);
}

void UI_SelectStage::ShowDescription(const std::string& name, const std::string& type, const std::string& desc,
                                     bool skill, bool improved) {
    if (!SelectStage_Item_Desc) return;
    engine::Transform* p = SelectStage_Item_Desc->transform();
    if (auto* t = ScreenControls::Find<engine::Text>(p, "Text_Name")) t->SetText(name);
    if (auto* t = ScreenControls::Find<engine::Text>(p, "Text_Type")) t->SetText(type);
    if (auto* t = ScreenControls::Find<engine::Text>(p, "Text_Desc")) t->SetText(desc);
    UI_WindowBase::SetShown(p, "Bg_Skill_Box", skill);
    // The plus mark needs both flags; for equipment, skill is false and hides it whatever improved
    // says.
    UI_WindowBase::SetShown(p, "Bg_SkillPlus", skill && improved);
    UI_WindowBase::SetShown(SelectStage_Item_Desc, true);
    // The panel is one object used for each description, so scale and interaction are set anew
    // before the entry animation runs.
    p->SetLocalScale({1, 1, 1});
    SelectStage_Item_Desc->SetInteractable(true);
    RunEnter(SelectStage_Item_Desc->gameObject());
}

void UI_SelectStage::CloseWindow() {
    // The back button, the back key and the select button all lead here; the flag lets only the
    // first call remove the window.
    if (closing_) return;
    closing_ = true;
    if (mGm_) RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
}

// The tweens carry this window as their id and are stopped before it goes. The menu is restored
// here rather than in CloseWindow, so it also returns when the window is removed in another way.
void UI_SelectStage::OnDestroy() {
    engine::Tweens::Kill(this);
    if (mGm_) mGm_->ShowOrHideMainMenu(true);
    // The manager's existence is tested first, since this can run during shutdown. The event makes
    // the carousel redraw, which hides the other models and resets the scale of the current one.
    if (UI_Manager::IsInstantiated())
        UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kRefreshStageIndex);
    UI_SelectStage_Generated::OnDestroy();
}

void UI_SelectStage::Reflect(engine::TypeBuilder<UI_SelectStage>& t) {
    t.Base<UI_WindowBase>();
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::UI_SelectStage)
