/*
 * Draws the equipment page from the live game model and animates equipping. Start wires buttons
 * and refresh events and fills the slot tables; the slots, numbers, list and badges are then
 * redrawn when a refresh event or filter toggle arrives. An equip goes straight to a fly-in, or
 * through the swap panel for kinds that have a left and a right slot, and both paths end in FlyIn,
 * which redraws the page. The showroom models load in coroutines: the plane comes first, because
 * its model carries the anchors that the wingmen sit on.
 */
#include "screens/equipment/Page_EquipSAComponent.h"

#include "bullets/BulletEmitter.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/Format.h"
#include "framework/TransformExtension.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/BaseItemView.h"
#include "model/links/EquipmentView.h"
#include "model/links/KeyedAssetLoader.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "screens/hangar/HangarStage.h"
#include "screens/links/IUI_Plane_Upgrade.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemRow.h"
#include "ui/widgets/RecycleScrollController.h"
#include "ui/widgets/RowCell.h"
#include "ui/widgets/WidgetSupport.h"

#include <map>

namespace game {

namespace {

constexpr int kEquipSound = 36;
constexpr int kLockedTip = 66;
constexpr float kFlyTime = 0.5f;
constexpr float kChangeRise = 1.3f;
constexpr float kChangeFade = 0.3f;
// The fade-out starts at 1.0 s and lasts 0.3 s, so it ends at 1.3 s together with the rise. Change
// the three times together, or the label stops moving before it has vanished.
constexpr float kChangeFadeOutAt = 1.0f;
constexpr float kChangeX = -160;
constexpr int kSkillLeftLevelText = 20;
constexpr int kSkillRightLevelText = 10;
constexpr int kLockTipStage = 2;
// Enough pieces of one kind and row, or of one quality, make a fuse or a recast possible.
constexpr int kForgeInputs = 3;
// A list cell hides an entry of this table: the notch's blank row.
constexpr int kBlankEntry = -100;
constexpr int kNotchBlanks = 5;
// Rest angles of the holder. Dragging turns the holder away from them, and a plane refresh event
// or a newly loaded model puts it back.
const engine::Vector3 kHolderRest{18.8f, 200, 7};
const engine::Vector3 kModelPose{90, 0, 0};
// The layer the showroom camera draws.
constexpr int kModelLayer = 31;

// Sets the layer on the object and, by recursion, on its whole subtree. Setting a layer on a
// parent does not reach its children, so a model needs the full walk to be drawn by the showroom
// camera.
void SetLayerDeep(engine::GameObject* go) {
    go->SetLayer(kModelLayer);
    for (int i = 0; i < static_cast<int>(go->transform()->childCount()); ++i)
        SetLayerDeep(go->transform()->GetChild(i)->gameObject());
}

// Parents without keeping the world pose and then resets the local one, so the object lands
// exactly on the anchor whatever offset, scale or rotation it had before.
void Seat(engine::Transform* t, engine::Transform* anchor) {
    t->SetParent(anchor, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalEulerAngles({0, 0, 0});
}

// A wingman's model key: column 0 of its row in the second container.
std::string WingmanKey(const BaseEquipmentData& wingman) {
    const VornGameData vorn = BaseItemData::GetVornData();
    // The row index is checked against the table size first. A row outside the table gives an
    // empty key, on which WingmanRoutine leaves the current model as it is.
    if (wingman.mDataIndex_ < 0 ||
        wingman.mDataIndex_ >= vorn.GetGameDataCount(static_cast<VornGameDataId>(wingman.mDataTypeIndex_)))
        return {};
    return std::string(
        vorn.GetGameDataString(static_cast<VornGameDataId>(wingman.mDataTypeIndex_), wingman.mDataIndex_, 0));
}

UI_Manager* Ui() {
    // Gives null when no manager exists, for example while the game is closing, so every caller
    // tests the result.
    return UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
}

void ShieldInput(bool raise) {
    // "Close" shuts input off and "Open" gives it back. Each raise needs a matching release; FlyIn
    // raises the shield at the start and releases it in its end callback.
    if (UI_Manager* ui = Ui()) ui->InvokeRefreshEvent(raise ? "Close" : "Open", RefreshGroups::kShieldAllInput);
}

void PlayEquipSound() {
    if (GameManager* gm = LiveGameManager()) gm->PlaySound(kEquipSound);
}

// The forge badge's key of a piece: its kind and row.
int KindRowKey(const BaseEquipmentData& piece) {
    // Packs two numbers into one map key: kind value 2 with row 15 gives 2015. Keys stay distinct
    // as long as rows are below 1000.
    return static_cast<int>(piece.mGoodType_) * 1000 + piece.mDataIndex_;
}

}  // namespace

void Page_EquipSAComponent::Start() {
    Page_EquipSAComponent_Generated::Start();
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (gm) mPlaneObj_Equip = gm->GetRegisterGameObject("PlaneObj_equip");
    // The label's format text is taken here, before any refresh writes a finished level into the
    // label and overwrites the placeholders.
    PlaneLvStr = WidgetSupport::LabelFormat(Text_TMP_PlaneLevel.get());
    UI_WindowBase::SetShown(Mark_Hint_PlaneReplace.get(), gm && gm->mSignedPlaneTipsTag_ == 1);
    upgradeAllowed_ = model && model->mAchieveStage_ >= GameRunState::UL_PlaneUpgrade;
    UI_WindowBase::SetShown(Upgrade_Disable.get(), !upgradeAllowed_);
    RegisterEvent();
    InitBtnListener();
    if (DontMovePageArea)
        DontMovePageArea->OnDragging = [this](engine::PointerEventData& e) {
            // Horizontal drag turns the holder about its vertical axis, one degree per unit of
            // drag. The minus sign makes the model follow the finger: a drag of 10 to the right
            // turns it by -10 degrees.
            if (mPlaneObj_Equip) mPlaneObj_Equip->transform()->Rotate(engine::Vector3(0, -e.delta.x, 0));
        };
    // Events are registered before the slot tables exist. RefreshEquipedInfo covers that gap by
    // returning until the icon list has its eight entries.
    InitData();
    CheckEquipOpen();
    CheckSkillEquipOpen();
    started_ = true;
}

void Page_EquipSAComponent::OnDestroy() {
    // The handlers capture this page, so they must go before it does. One call is enough, since
    // RegisterEvent files them all under this game object.
    if (UI_Manager* ui = Ui()) ui->UnRegisterRefreshEvent(gameObject());
    backKey_.OwnerDestroyed(gameObject());
    Page_EquipSAComponent_Generated::OnDestroy();
}

void Page_EquipSAComponent::RegisterEvent() {
    UI_Manager* ui = Ui();
    if (!ui) return;
    engine::GameObject* owner = gameObject();
    // Adapts a plain action to the event signature, dropping the text payload that none of the
    // handlers below uses.
    auto on = [&](const char* group, std::function<void()> action) {
        ui->RegisterRefreshEvent(
            owner, [action = std::move(action)](const std::string&) { action(); }, group);
    };
    on(RefreshGroups::kDefault, [this] {
        // The default event does nothing while gold still equals the amount recorded at the last
        // slot cost check. Only a different amount can change which slots show as affordable.
        if (GameRunningData* model = LiveRunningData(); model && model->mGold.Value() != mGoldNum) RefreshEquipedInfo();
    });
    on(RefreshGroups::kUpdateEquipUI, [this] {
        RefreshEquipedInfo();
        RefreshEquipList();
        CheckForgeTips();
    });
    on(RefreshGroups::kRefreshEquipTips, [this] { CheckForgeTips(); });
    on(RefreshGroups::kUpdateEquipUI_RefreshPlane, [this] {
        RefreshPlaneInfo();
        // Undoes the player's dragging, so the plane faces the rest direction before the model
        // refresh starts.
        if (mPlaneObj_Equip) mPlaneObj_Equip->transform()->SetLocalEulerAngles(kHolderRest);
        RefreshPlaneModel();
    });
    on(RefreshGroups::kUpdateEquipUI_LoadEquip, [this] { ShowLoadEquipmentAct(); });
    on(RefreshGroups::kUpdateEquipUI_ExchangeEquip, [this] { ExchangeEquipment(); });
    on(RefreshGroups::kPlaneUpgrade, [this] {
        RefreshEquipedInfo();
        RefreshPlaneInfo();
        RefreshEquipList();
        GameRunningData* model = LiveRunningData();
        const auto plane = model ? model->GetPlayerPlaneData() : nullptr;
        // The second number is the highest level the rank allows: at rank level 4 the plane may
        // reach 5. CheckBtnUpgrade keeps the same rule by accepting levels up to the rank level.
        if (plane)
            WidgetSupport::SetText(Text_TMP_PlaneLevel.get(),
                                   Format(PlaneLvStr, plane->mLv_(), model->mRankLevel_ + 1));
    });
    on(RefreshGroups::kCheckDailySignedNewPlaneTips, [this] {
        GameManager* gm = LiveGameManager();
        UI_WindowBase::SetShown(Mark_Hint_PlaneReplace.get(), gm && gm->mSignedPlaneTipsTag_ == 1);
    });
    on(RefreshGroups::kCheckOpen, [this] { CheckSkillEquipOpen(); });
}

void Page_EquipSAComponent::InitBtnListener() {
    if (Btn_AllStats)
        Btn_AllStats->onClick().AddListener([] { WidgetSupport::OpenPopUpObject(WindowNames::kUI_AllStats); });
    if (Btn_Replace)
        Btn_Replace->onClick().AddListener([this] {
            GameManager* gm = LiveGameManager();
            // The tag goes from 1 to 2 on the first press. The badge shows for 1 alone, so it
            // stays hidden afterwards, and the event lets other listeners update their own hints.
            if (gm && gm->mSignedPlaneTipsTag_ == 1) {
                gm->mSignedPlaneTipsTag_ = 2;
                UI_WindowBase::SetShown(Mark_Hint_PlaneReplace.get(), false);
                if (UI_Manager* ui = Ui()) ui->InvokeRefreshEvent("", RefreshGroups::kEquipmentDataChangeTip);
            }
            // The showroom plane is hidden only if the window really opened. PlaneModelRoutine
            // switches it on again at the first refresh after that window has closed.
            if (WidgetSupport::OpenPopUpObject(WindowNames::kUI_SelectPlane) && mPlaneObj_Equip)
                mPlaneObj_Equip->SetActive(false);
        });
    if (Btn_Merge)
        Btn_Merge->onClick().AddListener([] {
            WidgetSupport::OpenPopUpObject(WindowNames::kUI_Equip_Forge);
            const std::string tutor = WidgetSupport::RunningTutorialName();
            if (tutor == "Fuse" || tutor == "Fuse1")
                if (GameManager* gm = LiveGameManager()) gm->DoFirstTimeDotLogic("FirstTime105_ClickFuse");
        });
    if (Btn_Upgrade)
        Btn_Upgrade->onClick().AddListener([this] {
            GameRunningData* model = LiveRunningData();
            if (!model) return;
            // A locked button still answers the tap: it shows a tip naming the required stage
            // instead of opening the window.
            if (!upgradeAllowed_) {
                model->ShowTips(Format(model->GetShowText(kLockedTip), GameRunState::UL_PlaneUpgrade), true);
                return;
            }
            if (auto* window = WidgetSupport::OpenPopUp<IUI_Plane_Upgrade>(WindowNames::kUI_Plane_Upgrade))
                window->InitWithData(model->GetPlayerPlaneData());
        });
    if (ExcahngePanel) {
        ExcahngePanel->BindUIComponents();  // the panel starts hidden, so it has not woken yet
        if (ExcahngePanel->SelectArrow1) ExcahngePanel->SelectArrow1->onClick().AddListener([this] { OnArrow(false); });
        if (ExcahngePanel->SelectArrow2) ExcahngePanel->SelectArrow2->onClick().AddListener([this] { OnArrow(true); });
        // Without a way out the panel would hold the page: a tap beside the arrows dismisses it.
        if (ExcahngePanel->Bg_ExchangeMask)
            ExcahngePanel->Bg_ExchangeMask->OnClick = [this](engine::PointerEventData&) { HideExchangePanel(); };
    }
    for (int i = 0; i < static_cast<int>(mShowTypeToggleList.size()); ++i) {
        engine::Toggle* toggle = mShowTypeToggleList[static_cast<std::size_t>(i)].get();
        if (!toggle) continue;
        toggle->onValueChanged().AddListener([this, i](bool on) {
            // A toggle change also reports the toggle being switched off. Ignoring that part gives
            // one list rebuild per selection instead of two.
            if (!on) return;
            // The toggle's index is later cast to GoodType by RefreshEquipList, so the order of
            // the toggle list has to match the values of that enum.
            mShowTag = i;
            RefreshEquipList();
            for (int k = 0; k < static_cast<int>(mShowTypeOnImgList.size()); ++k)
                UI_WindowBase::SetShown(mShowTypeOnImgList[static_cast<std::size_t>(k)].get(), k == i);
        });
    }
}

void Page_EquipSAComponent::InitData() {
    // The order here is the order of EquipGoodPos, because slot positions index this list
    // directly. Each right slot follows its left one, which the swap code relies on when it
    // computes left + 1.
    mEquipedTransList = {WeaponPos,      ArmorPos,        LeftChipPos,       RightChipPos,
                         LeftWingmanPos, RightWingmanPos, LeftSkillEquipPos, RightSkillEquipPos};
    mEquipedItemList.assign(kSlots, nullptr);
    mExchangeItemList.assign(2, nullptr);
    // Both change formats are saved before ShowChange first replaces the label texts with finished
    // numbers.
    mAtkChangeStr = WidgetSupport::LabelFormat(Text_Atk_Change.get());
    mHpChangeStr = WidgetSupport::LabelFormat(Text_Hp_Change.get());
    // Fills in the scroller and the row prefab only where they are not already set, so values
    // assigned beforehand win over these defaults.
    if (auto* list = GetComponent<RecycleScrollController>()) {
        if (!list->scroller && Scroll_View)
            list->scroller = Scroll_View->gameObject()->GetComponent<engine::RecyclingScroller>();
        if (!list->cellViewPrefab)
            if (auto row = engine::Resources::Load<engine::GameObject>("UI/Widgets/ItemRow"))
                list->cellViewPrefab = row->GetComponent<ItemRow>();
    }
}

void Page_EquipSAComponent::CheckEquipOpen() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    const bool examine = model && model->mPurchaseType_ == GameRunningData::PurchaseType::eIOS_Examine;
    // The lock mask covers the page while the menu is closed, except in examine mode, where it
    // stays off. With no game manager it is off as well.
    UI_WindowBase::SetShown(Bg_Locked_Mask.get(), gm && !gm->mEquipMenuOpenTag_ && !examine);
    if (Text_Locked_Tips) Text_Locked_Tips->SetText(Format(Text_Locked_Tips->text(), kLockTipStage));
}

void Page_EquipSAComponent::CheckSkillEquipOpen() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    const int stage = model->mAchieveStage_;
    // Each skill slot opens at its own stage, so the left one can be open while the right is still
    // locked. Lock art and slot icon swap together, and the lock text is written only for a closed
    // slot.
    const bool leftOpen = stage >= GameRunState::UL_EquipSkill1;
    const bool rightOpen = stage >= GameRunState::UL_EquipSkill2;
    UI_WindowBase::SetShown(LeftSkillEquip_Locked.get(), !leftOpen);
    UI_WindowBase::SetShown(Icon_LeftSkillEquip.get(), leftOpen);
    UI_WindowBase::SetShown(RightSkillEquip_Locked.get(), !rightOpen);
    UI_WindowBase::SetShown(Icon_RightSkillEquip.get(), rightOpen);
    if (!leftOpen && Text_LeftSkillEquip_Locked)
        Text_LeftSkillEquip_Locked->SetText(
            Format(Text_LeftSkillEquip_Locked->text(), GameRunState::UL_EquipSkill1, kSkillLeftLevelText));
    if (!rightOpen && Text_RightSkillEquip_Locked)
        Text_RightSkillEquip_Locked->SetText(
            Format(Text_RightSkillEquip_Locked->text(), GameRunState::UL_EquipSkill2, kSkillRightLevelText));
}

void Page_EquipSAComponent::RefreshEquipedInfo() {
    GameRunningData* model = LiveRunningData();
    // Slot positions index the icon and anchor lists without a further check, so nothing is drawn
    // until InitData has sized them.
    if (!model || mEquipedItemList.size() != kSlots) return;
    const KeshGameData kesh = BaseItemData::GetKeshData();
    const int costRows = kesh.GetGameDataCount(GameDataId::GD_TYPE_UpgradeUse);
    for (int p = 0; p < kSlots; ++p) {
        auto& icon = mEquipedItemList[static_cast<std::size_t>(p)];
        const auto piece = model->GetEquipmentByPos<BaseEquipmentData>(static_cast<EquipGoodPos>(p));
        if (!piece) {
            // An emptied slot hides its icon but keeps it, so a later piece reuses the same object
            // through InitWithData instead of taking another from the pool.
            UI_WindowBase::SetShown(icon.get(), false);
            continue;
        }
        auto view = std::make_shared<EquipmentView>(piece);
        if (!icon) {
            icon = ItemEquip::CreateItemEquipFromPool(view);
            if (!icon) continue;
            if (engine::Transform* anchor = mEquipedTransList[static_cast<std::size_t>(p)].get())
                icon->transform()->SetParent(anchor, false);
            icon->mEquipedPos = p;
            icon->transform()->SetLocalPosition({0, 0, 0});
        } else {
            icon->InitWithData(view);
        }
        // The state goes back to normal first, so the early exits below also clear an upgrade mark
        // left from an earlier refresh.
        icon->SetEquipState(EquipState::eNormal);
        // Cost rows count from 0 and levels from 1: a level 5 piece reads row 4. A level past the
        // last row has no cost entry and keeps the normal state.
        const int row = piece->mLv_.Value() - 1;
        if (!model->IsCanUpgrade(*piece) || row < 0 || row >= costRows) continue;
        const int gold =
            kesh.GetGameDataInt(GameDataId::GD_TYPE_UpgradeUse, row, GameDataId::GD_ID_UpgradeUse_Gold_int);
        const int material =
            kesh.GetGameDataInt(GameDataId::GD_TYPE_UpgradeUse, row, GameDataId::GD_ID_UpgradeUse_Material_int);
        // A kind with no upgrade material of its own falls back to the skill equipment material.
        const ItemType materialType =
            GameRunningData::UpgradeMaterialOf(piece->mGoodType_).value_or(ItemType::eMaterialSkillEq);
        mGoldNum = model->mGold.Value();
        if (model->GetStorageItemByType(materialType)->mCount_() >= material && mGoldNum >= gold)
            icon->SetEquipState(EquipState::eUpgrade);
    }
    RefreshPlaneInfo();
    RefreshPlaneModel();
}

void Page_EquipSAComponent::ShowChange(engine::Text* label, engine::Sequence& tween, const std::string& format,
                                       int delta, float startY, float endY) {
    if (!label) return;
    // Stops a float that is still running, so two quick changes do not move the same label at
    // once. The new one starts again from startY.
    if (tween) tween.Kill();
    // Negative numbers already carry their sign, so only gains get a "+": a delta of 20 reads
    // "+20" and one of -5 reads "-5". Losses are red and gains green.
    label->SetText(Format(format, delta < 0 ? std::to_string(delta) : "+" + std::to_string(delta)));
    label->SetColor(delta < 0 ? engine::Color(1.0f, 0x16 / 255.0f, 0, 1)
                              : engine::Color(0x6F / 255.0f, 1.0f, 0x28 / 255.0f, 1));
    engine::Transform* t = label->transform();
    t->SetLocalPosition({kChangeX, startY, 0});
    auto* group = label->gameObject()->GetComponent<engine::CanvasGroup>();
    tween = engine::Tweens::Sequence()
                .Append(engine::TransformTweens::LocalMoveY(t, endY, kChangeRise).SetEase(engine::Ease::OutSine))
                .Insert(0, engine::UiTweens::Fade(group, 1, kChangeFade))
                .Insert(kChangeFadeOutAt, engine::UiTweens::Fade(group, 0, kChangeFade))
                .SetLink(label->gameObject());
}

void Page_EquipSAComponent::RefreshPlaneInfo() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    const int atk = model->GetPlayerBaseAttackValue();
    const int hp = model->GetPlayerBaseMaxHp();
    WidgetSupport::SetText(Text_TMP_AtkNum.get(), std::to_string(atk));
    WidgetSupport::SetText(Text_TMP_HpNum.get(), std::to_string(hp));
    // The difference is taken against the values of the previous call, which are then replaced. If
    // attack goes from 100 to 120, this call floats "+20", and a second call without a change
    // floats nothing.
    const int dAtk = atk - mLastAtk;
    const int dHp = hp - mLastHp;
    mLastAtk = atk;
    mLastHp = hp;
    // On the first call the old values are still 0, so the whole attack and HP would float up as a
    // gain. That call just records them.
    if (isInit) {
        isInit = false;
    } else {
        if (dAtk != 0) ShowChange(Text_Atk_Change.get(), atkTween, mAtkChangeStr, dAtk, -60, 140);
        if (dHp != 0) ShowChange(Text_Hp_Change.get(), hpTween, mHpChangeStr, dHp, -30, 170);
    }
    CheckBtnUpgrade();
}

void Page_EquipSAComponent::CheckBtnUpgrade() {
    GameRunningData* model = LiveRunningData();
    const auto plane = model ? model->GetPlayerPlaneData() : nullptr;
    bool shown = false;
    // Three conditions come before the cost check: a plane, the unlock stage and a level the rank
    // still allows. At rank level 4, a level 4 plane passes and reads cost row 3, while a level 5
    // plane shows no badge.
    if (plane && model->mAchieveStage_ >= GameRunState::UL_PlaneUpgrade && plane->mLv_() <= model->mRankLevel_) {
        const KeshGameData kesh = BaseItemData::GetKeshData();
        const int row = plane->mLv_() - 1;
        if (row >= 0 && row < kesh.GetGameDataCount(GameDataId::GD_TYPE_PlaneUpgrade))
            shown = model->GetStorageItemByType(ItemType::eMaterialPlane)->mCount_() >=
                        kesh.GetGameDataInt(GameDataId::GD_TYPE_PlaneUpgrade, row,
                                            GameDataId::GD_ID_PlaneUpgrade_Material_Int) &&
                    model->mGold.Value() >= kesh.GetGameDataInt(GameDataId::GD_TYPE_PlaneUpgrade, row,
                                                                GameDataId::GD_ID_PlaneUpgrade_Gold_Int);
    }
    UI_WindowBase::SetShown(Mark_Hint_PlaneUpgrade.get(), shown);
}

void Page_EquipSAComponent::RefreshEquipList() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->RemoveAllAssignTransform();
    auto list = BaseItemView::Of(model->GetAllEquipAndMaterial(static_cast<GoodType>(mShowTag)));
    // Emptiness is tested before the notch blanks are added. Afterwards the list would hold five
    // entries even with an empty storage, and the text would not show.
    UI_WindowBase::SetShown(Text_Warehouse_empty.get(), list.empty());
    if (NimboSdk::Instance().HasNotch()) {
        auto blank = std::make_shared<BaseItemData>();
        // The blanks are ordinary list entries marked by this type index. All five share one view,
        // as they have nothing of their own to show.
        blank->mDataTypeIndex_ = kBlankEntry;
        const auto view = BaseItemView::Of(std::shared_ptr<BaseItemData>(blank));
        for (int i = 0; i < kNotchBlanks; ++i) list.push_back(view);
    }
    if (auto* controller = GetComponent<RecycleScrollController>()) controller->SetData(list);
}

void Page_EquipSAComponent::CheckForgeTips() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // Recast counts toward the badge only from its unlock stage on and while the manager wants the
    // mark shown.
    const bool recast = model->mAchieveStage_ >= GameRunState::UL_EquipRecast && gm->IsShowRecastMark;
    std::map<int, int> sameKind;
    std::map<QualityType, int> sameQuality;
    bool found = false;
    for (const auto& piece : model->GetAllEquipmentList()) {
        if (!piece || piece->mForgeIndex_ < 0) continue;
        // The count is raised and tested in one step, so the third piece of the same kind and row
        // ends the search. Equipped pieces count here.
        if (++sameKind[KindRowKey(*piece)] >= kForgeInputs) {
            found = true;
            break;
        }
        // The quality count rises only when the tests before it pass, so equipped pieces are left
        // out: two loose pieces and one worn piece of a quality do not light the badge.
        if (recast && !piece->mEquiped_ && ++sameQuality[piece->mQualityType_] >= kForgeInputs) {
            found = true;
            break;
        }
    }
    if (!found && model->mAchieveStage_ > GameRunState::UL_Evolution) {
        // Runs only if neither fuse nor recast was found. A recipe needs both of its input pieces
        // among the owned equipment, and the first complete recipe ends the search.
        for (const EvolutionData& recipe : model->GetEvolutionList()) {
            if (!recipe.mMtEquip1 || !recipe.mMtEquip2) continue;
            const int first = KindRowKey(*recipe.mMtEquip1);
            const int second = KindRowKey(*recipe.mMtEquip2);
            bool haveFirst = false;
            bool haveSecond = false;
            for (const auto& piece : model->GetAllEquipmentList()) {
                if (!piece) continue;
                const int key = KindRowKey(*piece);
                if (key == first)
                    haveFirst = true;
                else if (key == second)
                    haveSecond = true;
                if (haveFirst && haveSecond) break;
            }
            if (haveFirst && haveSecond) {
                found = true;
                break;
            }
        }
    }
    UI_WindowBase::SetShown(Mark_Hint.get(), found);
}

void Page_EquipSAComponent::FlyIn(ItemEquip* icon, engine::Vector3 end, bool fromSwap) {
    // Input stays blocked for the whole flight, so no tap can start another equip before the slots
    // and the list are redrawn.
    ShieldInput(true);
    // The callback holds a reference it can test, since the icon may have been destroyed by the
    // time the flight ends.
    engine::Ref<ItemEquip> flying(icon);
    engine::Tweens::Sequence()
        .Append(engine::TransformTweens::Move(icon->transform(), end, kFlyTime).SetEase(engine::Ease::InOutSine))
        .AppendCallback([this, flying, fromSwap] {
            PlayEquipSound();
            if (flying) WidgetSupport::ReturnToPool(flying->gameObject());
            if (fromSwap) {
                // The member pointed at the icon just returned. Clearing it keeps the next
                // ExchangeEquipment from returning the same icon to the pool a second time.
                mExchangeActItem = nullptr;
                UI_WindowBase::SetShown(Scroll_View.get(), true);
            }
            RefreshEquipedInfo();
            RefreshEquipList();
            ShieldInput(false);
        })
        .SetLink(gameObject());
}

void Page_EquipSAComponent::ShowLoadEquipmentAct() {
    GameRunningData* model = LiveRunningData();
    // Without a model the position is -1, which the range test below turns into "no piece", so the
    // method warns and leaves.
    const int p = model ? model->GetLastEquipPos() : -1;
    const auto piece =
        p >= 0 && p < kSlots ? model->GetEquipmentByPos<BaseEquipmentData>(static_cast<EquipGoodPos>(p)) : nullptr;
    if (!piece) {
        engine::Log::Warning("ShowLoadEquipmentAct-Err!");
        return;
    }
    engine::Transform* anchor = mEquipedTransList[static_cast<std::size_t>(p)].get();
    ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(piece));
    // With no icon or no anchor there is nothing to fly, so the page is redrawn at once. An icon
    // that was already taken goes back to the pool first.
    if (!icon || !anchor) {
        if (icon) WidgetSupport::ReturnToPool(icon->gameObject());
        RefreshEquipedInfo();
        RefreshEquipList();
        return;
    }
    if (ShowActObj) icon->transform()->SetParent(ShowActObj.get(), false);
    const RowCell* opened = model->GetLastOpenedEquipCell();
    // The flight starts at the list cell the piece was opened from, or at the world origin if no
    // such cell is known.
    icon->transform()->SetPosition(opened ? opened->transform()->position() : engine::Vector3{0, 0, 0});
    FlyIn(icon, anchor->position(), false);
}

void Page_EquipSAComponent::ExchangeEquipment() {
    GameRunningData* model = LiveRunningData();
    const auto pending = model ? model->mExchangeEquipData_ : nullptr;
    if (!pending || !ExcahngePanel) {
        engine::Log::Warning("ExchangeEquipment-Err!");
        return;
    }
    // The list stays hidden while the panel is open. Both ways out bring it back:
    // HideExchangePanel at once, and a finished swap in FlyIn's callback.
    UI_WindowBase::SetShown(Scroll_View.get(), false);
    int left = static_cast<int>(EquipGoodPos::eLeftSkill);
    if (pending->mGoodType_ == GoodType::eMicrochip)
        left = static_cast<int>(EquipGoodPos::eLeftMicrochip);
    else if (pending->mGoodType_ == GoodType::eWingman)
        left = static_cast<int>(EquipGoodPos::eLeftWingman);
    // The swap offers a left and right pair, and the right slot's number is one above the left's.
    const int slots[2] = {left, left + 1};
    for (int side = 0; side < 2; ++side) {
        const auto held = model->GetEquipmentByPos<BaseEquipmentData>(static_cast<EquipGoodPos>(slots[side]));
        auto& copy = mExchangeItemList[static_cast<std::size_t>(side)];
        if (held) {
            // The panel shows its own copies of the worn pieces, kept in mExchangeItemList and
            // refilled on later openings, so the slot icons themselves are not moved.
            auto view = std::make_shared<EquipmentView>(held);
            if (!copy) {
                copy = ItemEquip::CreateItemEquipFromPool(view);
                if (copy && ExcahngePanel->ExchangeItems)
                    copy->transform()->SetParent(ExcahngePanel->ExchangeItems.get(), false);
            } else {
                copy->InitWithData(view);
            }
        }
        const auto& slotIcon = mEquipedItemList[static_cast<std::size_t>(slots[side])];
        // Copies and arrows are laid over the real slots. The slot's icon gives the position if
        // there is one, otherwise the bare anchor does.
        engine::Transform* place =
            slotIcon ? slotIcon->transform() : mEquipedTransList[static_cast<std::size_t>(slots[side])].get();
        if (copy && place) copy->transform()->SetPosition(place->position());
        engine::Button* arrow = side == 0 ? ExcahngePanel->SelectArrow1.get() : ExcahngePanel->SelectArrow2.get();
        if (arrow && place) arrow->transform()->SetPosition(place->position());
    }
    UI_WindowBase::SetShown(ExcahngePanel, true);
    // If the panel is opened again before the last swap ended, the earlier waiting icon goes back
    // to the pool before its reference is overwritten.
    if (mExchangeActItem) WidgetSupport::ReturnToPool(mExchangeActItem->gameObject());
    mExchangeActItem = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(pending));
    if (mExchangeActItem) {
        if (ExcahngePanel->TempEquipPos)
            mExchangeActItem->transform()->SetParent(ExcahngePanel->TempEquipPos.get(), false);
        mExchangeActItem->transform()->SetLocalPosition({0, 0, 0});
        mExchangeActItem->SetClickEnable(false);
    }
    // The back key closes the panel while this entry is joined. Both HideExchangePanel and
    // ShowExchangeAct leave it again.
    backKey_.Join(gameObject(), [this] { HideExchangePanel(); });
}

void Page_EquipSAComponent::OnArrow(bool right) {
    GameRunningData* model = LiveRunningData();
    const auto pending = model ? model->mExchangeEquipData_ : nullptr;
    if (!pending) return;
    int left = 0;
    switch (pending->mGoodType_) {
        case GoodType::eMicrochip:
            left = static_cast<int>(EquipGoodPos::eLeftMicrochip);
            break;
        case GoodType::eWingman:
            left = static_cast<int>(EquipGoodPos::eLeftWingman);
            break;
        case GoodType::eSkillEq:
            left = static_cast<int>(EquipGoodPos::eLeftSkill);
            break;
        default:
            // Kinds without a pair of slots stop here, before the model is touched.
            return;
    }
    // The model is changed before the animation, because ShowExchangeAct reads its target from the
    // last equip position.
    model->SetEquipmentToPos(static_cast<EquipGoodPos>(left + (right ? 1 : 0)), pending);
    ShowExchangeAct();
}

void Page_EquipSAComponent::ShowExchangeAct() {
    if (!mExchangeActItem) return;
    GameRunningData* model = LiveRunningData();
    const int p = model ? model->GetLastEquipPos() : -1;
    backKey_.Leave();
    engine::Transform* anchor = p >= 0 && p < kSlots ? mEquipedTransList[static_cast<std::size_t>(p)].get() : nullptr;
    // The icon leaves the panel before the panel is hidden, or it would disappear with it. Keeping
    // the world position makes the flight start where the icon was seen.
    if (ShowActObj) mExchangeActItem->transform()->SetParent(ShowActObj.get(), true);
    UI_WindowBase::SetShown(ExcahngePanel.get(), false);
    // Without a valid anchor the icon flies to where it already is. The flight still runs, so its
    // callback still redraws the page, shows the list and frees the input.
    FlyIn(mExchangeActItem.get(), anchor ? anchor->position() : mExchangeActItem->transform()->position(), true);
}

// Cancels the swap: the waiting icon returns to the pool and the list comes back, while the
// equipped pieces in the model stay as they were.
void Page_EquipSAComponent::HideExchangePanel() {
    backKey_.Leave();
    if (mExchangeActItem) WidgetSupport::ReturnToPool(mExchangeActItem->gameObject());
    mExchangeActItem = nullptr;
    UI_WindowBase::SetShown(ExcahngePanel.get(), false);
    UI_WindowBase::SetShown(Scroll_View.get(), true);
}

void Page_EquipSAComponent::RefreshPlaneModel() {
    // An inactive object cannot run coroutines, so a refresh that arrives while the page is hidden
    // is dropped.
    if (isActiveAndEnabled()) StartCoroutine(PlaneModelRoutine());
}

void Page_EquipSAComponent::RefreshWingmanModel() {
    if (!isActiveAndEnabled()) return;
    StartCoroutine(WingmanRoutine(false));
    StartCoroutine(WingmanRoutine(true));
}

void Page_EquipSAComponent::PlayShow() {
    HangarStage::PlayShowIdle(mPlaneModel_.get());
}

engine::Routine Page_EquipSAComponent::PlaneModelRoutine() {
    UI_Manager* ui = Ui();
    // While the plane selection window is open the showroom object stays hidden, so the refresh
    // stops before the step that would switch it on.
    if (ui && ui->GetWindow<engine::GameObject>(WindowNames::kUI_SelectPlane, WidgetSupport::kPopUp)) co_return;
    if (mPlaneObj_Equip && !mPlaneObj_Equip->activeSelf()) {
        mPlaneObj_Equip->SetActive(true);
        PlayShow();
    }
    GameRunningData* model = LiveRunningData();
    const auto plane = model ? model->GetPlayerPlaneData() : nullptr;
    if (!plane || !mPlaneObj_Equip) {
        if (mPlaneModel_) engine::Object::Destroy(mPlaneModel_.get());
        co_return;
    }
    // The same plane needs no reload, but the wingmen may have changed on their own, so they are
    // still refreshed.
    if (plane->mModelPath_.empty() || plane->mModelPath_ == mPlaneModelPath) {
        RefreshWingmanModel();
        co_return;
    }
    WidgetSupport::SetText(Text_TMP_PlaneName.get(), plane->mName_());
    WidgetSupport::SetText(Text_TMP_PlaneLevel.get(), Format(PlaneLvStr, plane->mLv_(), model->mRankLevel_ + 1));
    engine::Transform* holder = mPlaneObj_Equip->transform();
    // The wingmen ride out the model change on the holder.
    for (const auto& wingman : {mWingmanLModel_, mWingmanRModel_})
        if (wingman) wingman->transform()->SetParent(holder, true);
    // The path is stored before the load begins. A second refresh during the load then takes the
    // early exit above and does not load the same model twice.
    mPlaneModelPath = plane->mModelPath_;
    const auto request = KeyedAssetLoader::LoadAssetAsync<engine::GameObject>(mPlaneModelPath);
    if (!request) co_return;
    co_await request;
    auto* prefab = request->GetAsset<engine::GameObject>();
    // The holder is tested again because it may have been destroyed while the load was pending.
    if (!prefab || !mPlaneObj_Equip) co_return;
    // The old model goes only once the new prefab is there, so the showroom does not stand empty
    // during the load. Its anchors go with it, hence the two resets.
    if (mPlaneModel_) engine::Object::Destroy(mPlaneModel_.get());
    mWingmanLeftTrans_ = nullptr;
    mWingmanRightTrans_ = nullptr;
    mPlaneModel_ = engine::Object::Instantiate(prefab, holder);
    if (!mPlaneModel_) co_return;
    engine::Transform* t = mPlaneModel_->transform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalEulerAngles(kModelPose);
    SetLayerDeep(mPlaneModel_.get());
    holder->SetLocalEulerAngles(kHolderRest);
    // The anchors are looked up by name inside the new model. If one is not found, that side's
    // wingman stays on the holder and its refresh stops early.
    mWingmanLeftTrans_ = TransformExtension::GetChildByName(t, "Wingman_L", true);
    mWingmanRightTrans_ = TransformExtension::GetChildByName(t, "Wingman_R", true);
    const std::pair<engine::Ref<engine::GameObject>*, engine::Transform*> sides[] = {
        {&mWingmanLModel_, mWingmanLeftTrans_.get()}, {&mWingmanRModel_, mWingmanRightTrans_.get()}};
    for (const auto& [wingman, anchor] : sides)
        if (*wingman && anchor) Seat((*wingman)->transform(), anchor);
    // Has to follow the anchor lookup, as WingmanRoutine returns at once when its anchor is
    // missing.
    RefreshWingmanModel();
    PlayShow();
}

engine::Routine Page_EquipSAComponent::WingmanRoutine(bool right) {
    engine::Transform* anchor = (right ? mWingmanRightTrans_ : mWingmanLeftTrans_).get();
    // Returning before the key is stored lets a later refresh load this wingman once the plane
    // model supplies an anchor.
    if (!anchor) co_return;
    engine::Ref<engine::GameObject>& shown = right ? mWingmanRModel_ : mWingmanLModel_;
    std::string& shownKey = right ? mWingmanRModelPath : mWingmanLModelPath;
    GameRunningData* model = LiveRunningData();
    const auto wingman = model ? model->GetEquipmentByPos<BaseEquipmentData>(right ? EquipGoodPos::eRightWingman
                                                                                   : EquipGoodPos::eLeftWingman)
                               : nullptr;
    // An empty slot removes the model and clears the key too. Otherwise equipping the same wingman
    // again would match the old key and show nothing.
    if (!wingman) {
        if (shown) engine::Object::Destroy(shown.get());
        shown = nullptr;
        shownKey.clear();
        co_return;
    }
    const std::string key = WingmanKey(*wingman);
    if (key.empty() || key == shownKey) co_return;
    if (shown) engine::Object::Destroy(shown.get());
    shown = nullptr;
    shownKey = key;
    const auto request = KeyedAssetLoader::LoadAssetAsync<engine::GameObject>(key);
    if (!request) co_return;
    co_await request;
    auto* prefab = request->GetAsset<engine::GameObject>();
    // The anchor is fetched again after the wait, because a plane change during the load may have
    // replaced the one read at the start.
    engine::Transform* seat = (right ? mWingmanRightTrans_ : mWingmanLeftTrans_).get();
    if (!prefab || !seat) co_return;
    shown = engine::Object::Instantiate(prefab, seat);
    if (!shown) co_return;
    Seat(shown->transform(), seat);
    SetLayerDeep(shown.get());
    // The showroom wingmen never fire.
    for (auto* emitter : shown->GetComponentsInChildren<BulletEmitter>(true)) emitter->SetEnabled(false);
}

void Page_EquipSAComponent::Reflect(engine::TypeBuilder<Page_EquipSAComponent>& t) {
    // Exposes the toggles and their highlight images by name through reflection. Both lists are
    // indexed by the same filter number, so their entries have to be in the same order.
    t.Field("mShowTypeToggleList", &Page_EquipSAComponent::mShowTypeToggleList);
    t.Field("mShowTypeOnImgList", &Page_EquipSAComponent::mShowTypeOnImgList);
}

ENGINE_REGISTER_TYPE(Page_EquipSAComponent);

}  // namespace game
