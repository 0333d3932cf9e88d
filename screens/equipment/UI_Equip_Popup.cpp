/*
 * Shows one piece of equipment with its stats, skills and upgrade cost, and lets the player equip,
 * remove, dismantle or upgrade it. InitWithData stores and draws the piece first; Init then
 * connects the buttons and fills in what depends on the player's stock and stage. ShowVariableInfo
 * caches the cost and the material record, and Upgrade and CheckMaterialSupply decide from that
 * cache, so it has to be refreshed after each level or stock change. Refused upgrades, the opening
 * and the closing can each lead to an offer. With mIsChatShow_ set the window is view-only, with
 * just its closing controls connected.
 */
#include "screens/equipment/UI_Equip_Popup.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/StageSkill.h"
#include "model/links/BaseItemView.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "screens/equipment/EquipmentSprites.h"
#include "screens/equipment/Text_TMP_StatsDescSAComponent.h"
#include "screens/equipment/UI_Equip_Dismantle_Popup.h"
#include "screens/offers/EquipmentOffers.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/WidgetSupport.h"

#include <cmath>

namespace game {

namespace {

constexpr int kUpgradeSound = 37;
constexpr int kShortOfGoldTip = 4;
constexpr int kShortOfMaterialTip = 5;
constexpr int kLockedTip = 66;
constexpr int kHpLine = 0;
constexpr int kAtkLine = 1;
constexpr int kWingmanLine = 3;
constexpr int kGainLine = 28;
// The material pack is offered only from this level on.
constexpr int kMaterialOfferLevel = 16;
constexpr float kOpenOfferDelay = 1.0f;
constexpr float kRefusedOfferDelay = 1.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.2f;
constexpr float kStatPulseDelay = 0.3f;
// The format for a gold price the player can't pay. In kShortMaterial only {1}, the owned amount,
// is red: 3 owned of 5 needed gives a red 3 followed by /5.
constexpr const char* kRed = "<color=#FF0000>{0}</color>";
constexpr const char* kShortMaterial = "{0}: <color=#FF0000>{1}</color>/{2}";

// Skill equipment and any kind without its own material use the skill material, as the page's badges do.
ItemType MaterialOf(GoodType kind) {
    return GameRunningData::UpgradeMaterialOf(kind).value_or(ItemType::eMaterialSkillEq);
}

bool TutorRuns() {
    return !WidgetSupport::RunningTutorialName().empty();
}

using equipmentsprites::Into;
using equipmentsprites::OpaqueRgb;

bool Empty(const GameRunningData& model, EquipGoodPos pos) {
    return model.GetEquipmentByPos<BaseEquipmentData>(pos) == nullptr;
}

}  // namespace

// Accepts a view and unwraps it to the model's own record, because equipping and upgrading work on
// that record. Null data passes on quietly; a record of another type is logged and passed on as
// null.
void UI_Equip_Popup::InitWithData(const std::shared_ptr<IBaseEquipmentData>& data, int pos) {
    auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(BaseItemView::Unwrap(data));
    if (data && !piece)
        engine::Log::Warning("[ UI_Equip_Popup:] the record is not the model's equipment; nothing shown");
    InitWithData(piece, pos);
}

void UI_Equip_Popup::InitWithData(const std::shared_ptr<BaseEquipmentData>& data, int pos) {
    mData = data;
    mEquipedPos = pos;
    // With no piece nothing is drawn, and Init later stops after connecting the buttons.
    if (mData) DrawItem();
}

void UI_Equip_Popup::DrawItem() {
    GameRunningData* model = LiveRunningData();
    const bool skill = mData->mGoodType_ == GoodType::eSkillEq;
    // Skill equipment uses its own icon and background widgets in place of Icon_Equip; the group
    // not in use is hidden.
    if (skill) {
        UI_WindowBase::SetShown(Icon_Equip.get(), false);
        mData->GetIcon(Into(SkillIcon.get(), false));
        mData->GetSkillBack(Into(SkillBg.get(), true));
    } else {
        UI_WindowBase::SetShown(SkillBg.get(), false);
        mData->GetIcon(Into(Icon_Equip.get(), true));
    }
    if (model) {
        model->GetBackIconByType(mData->mQualityType_, Into(Bg_Equip.get(), false));
        model->GetTypeBackIconByType(mData->mQualityType_, Into(Bg_Equip_Type.get(), false));
        model->GetTypeIconByType(mData->mGoodType_, Into(Icon_EquipType.get(), false));
        const engine::Color colour = OpaqueRgb(model->GetQualityColorByType(mData->mQualityType_));
        WidgetSupport::SetText(Text_TMP_EquipName.get(), mData->mName_());
        WidgetSupport::SetText(Text_TMP_Quality.get(), model->GetQualityNameByType(mData->mQualityType_));
        if (Text_TMP_EquipName) Text_TMP_EquipName->SetColor(colour);
        if (Text_TMP_Quality) Text_TMP_Quality->SetColor(colour);
    }
    // The edge is for qualities strictly above eRed; eRed itself doesn't get it.
    UI_WindowBase::SetShown(SkeloEdge.get(), mData->mQualityType_ > QualityType::eRed);
    std::string desc = mData->mDescription_();
    // The description of skill equipment is itself a pattern that takes the attached skill's name.
    // Without an attached skill it is shown as it stands.
    if (skill && mData->mAtachSkill_) desc = Format(desc, mData->mAtachSkill_->mName_());
    WidgetSupport::SetText(Text_TMP_Desc.get(), desc);
    // Both patterns are fetched before any number is written to these labels. They are kept as
    // members because ShowUpgradeAct and ShowVariableInfo format them again with new values.
    lvStr = WidgetSupport::LabelFormat(Text_TMP_EquipLv.get());
    materialNumStr = WidgetSupport::LabelFormat(Text_TMP_MaterialName.get());
    WidgetSupport::SetText(Text_TMP_EquipLv.get(), Format(lvStr, mData->mLv_.Value(), mData->mLvUpMaxLvVal_));
}

void UI_Equip_Popup::Init() {
    GameManager* gm = LiveGameManager();
    // Runs until the flag is set and saved; later openings skip the write and the sync.
    if (gm && !gm->mEquipItemTipsTag_) {
        gm->mEquipItemTipsTag_ = true;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
        gm->Sync();
    }
    // Comes before the data check so that a window without a piece can still be closed.
    InitBtnListener();
    if (!mData) return;
    InitExtraSkillInfo();
    ShowVariableInfo();
    RefreshBaseInfo();
    // The view-only window hides its action groups and leaves before the equip check and the
    // delayed offer.
    if (mIsChatShow_) {
        UI_WindowBase::SetShown(MaterialGroup.get(), false);
        UI_WindowBase::SetShown(BtnGroup.get(), false);
        UI_WindowBase::SetShown(Btn_Dismantle.get(), false);
        return;
    }
    CheckEquipBtn();
    // The true argument marks the check made on opening, which has stricter conditions than the
    // checks after a refusal or on closing.
    StartCoroutine(WaitToCheckMaterialSupply(kOpenOfferDelay, true));
}

void UI_Equip_Popup::InitBtnListener() {
    if (Btn_Equip_Close) Btn_Equip_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    RegisterBackKey([this] { CloseWindow(); });
    // The close button, the panel and the back key are connected above, so they work in both
    // modes. The action buttons and refresh events below belong to the normal window only.
    if (mIsChatShow_) return;
    if (Btn_Equip)
        Btn_Equip->onClick().AddListener([this] {
            // buttonsEnabled_ is off while the upgrade animation plays. The equip, unequip,
            // dismantle and upgrade handlers test it; closing and the material popup don't.
            if (buttonsEnabled_) Equip();
        });
    if (Btn_Unequip)
        Btn_Unequip->onClick().AddListener([this] {
            if (!buttonsEnabled_) return;
            if (GameRunningData* model = LiveRunningData())
                model->UnsetEquipmentFromPos(static_cast<EquipGoodPos>(mEquipedPos));
            UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI);
            CloseWindow();
        });
    if (Btn_Dismantle)
        Btn_Dismantle->onClick().AddListener([this] {
            if (!buttonsEnabled_) return;
            GameRunningData* model = LiveRunningData();
            // The visible lock icon doubles as the "not unlocked yet" state set by CheckEquipBtn.
            // A click then only shows a tip naming the required stage.
            if (Icon_Disable && Icon_Disable->gameObject()->activeSelf()) {
                if (model) model->ShowTips(Format(model->GetShowText(kLockedTip), GameRunState::UL_EquipDismate), true);
                return;
            }
            if (auto* popup = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Equip_Dismantle_Popup>(
                    UI_Equip_Dismantle_Popup::kName, WidgetSupport::kPopUp, UI_Manager::UIAddType::eSuperposition))
                popup->InitWithData(mData);
        });
    if (Btn_Equip_Upgrade)
        Btn_Equip_Upgrade->onClick().AddListener([this] {
            if (buttonsEnabled_) Upgrade();
        });
    if (Material_Item)
        Material_Item->onClick().AddListener([this] {
            // Stays null until ShowVariableInfo finds a stock record, so there may be nothing to
            // open.
            if (!mMaterialData) return;
            if (auto* popup = WidgetSupport::OpenPopUp<IUI_Material_Popup>(WindowNames::kUI_Material_Popup))
                popup->InitWithData(std::dynamic_pointer_cast<IItemData>(BaseItemView::Of(mMaterialData)));
        });
    UI_Manager* ui = UI_Manager::GetInstance();
    ui->RegisterRefreshEvent(
        gameObject(), [this](const std::string&) { ShowVariableInfo(); }, RefreshGroups::kUpdateEquipUI);
    ui->RegisterRefreshEvent(
        gameObject(),
        [this](const std::string&) {
            // A change of gold matters only while an upgrade is possible; at the maximum level no
            // price is shown.
            if (GameRunningData* model = LiveRunningData(); mData && model && model->IsCanUpgrade(*mData))
                ShowVariableInfo();
        },
        RefreshGroups::kChangeGoldOrDiamond);
}

void UI_Equip_Popup::CloseWindow() {
    // The close controls, Equip and the unequip button all end here, so repeated calls are
    // expected. Only the first one starts the closing animation.
    if (left_) return;
    left_ = true;
    RefuseClicksUntilDestroyed();
    if (auto* window = GetComponent<UI_Window>()) window->RunOutAction();
}

// Clones the stats label once per extra skill under the same parent. The label itself stays the
// base stat row, which RefreshBaseInfo fills. Each call adds rows without removing old ones, so it
// must run once per window.
void UI_Equip_Popup::InitExtraSkillInfo() {
    if (!Text_TMP_StatsDesc) return;
    engine::Transform* parent = Text_TMP_StatsDesc->transform()->parent();
    auto addRow = [&](const std::string& text, int lockIndex) {
        engine::GameObject* row = engine::Object::Instantiate(Text_TMP_StatsDesc->gameObject(), parent);
        if (!row) return;
        if (auto* label = row->GetComponent<engine::Text>()) label->SetText(text);
        if (auto* holder = row->GetComponent<Text_TMP_StatsDescSAComponent>()) holder->ShowLock(lockIndex);
    };
    // Unlocked skills come first with lock index 0; locked ones follow in grey with their own
    // index.
    for (const ExtraSkill& ability : mData->mExtraSkillList_)
        addRow(Format(ability.mDescription_(), ability.mBaseVal_), 0);
    for (const ExtraSkill& ability : mData->mLockedExtraSkillList_)
        addRow("<color=#8E8E8E>" + Format(ability.mDescription_(), ability.mBaseVal_) + "</color>",
               ability.mLockIndex_);
    if (auto* holder = Text_TMP_StatsDesc->GetComponent<Text_TMP_StatsDescSAComponent>()) holder->ShowLock(0);
}

// Writes only the base stat line. ShowUpgradeAct calls it in the middle of its pulse, so the
// number changes while the label is enlarged.
void UI_Equip_Popup::RefreshBaseInfo() {
    GameRunningData* model = LiveRunningData();
    if (!model || !mData) return;
    int line = kHpLine;
    // HP is the default. A wingman shows attack on its own text row whatever its addition type,
    // and the addition type decides for the remaining kinds.
    int value = mData->GetHpValue(0);
    if (mData->mGoodType_ == GoodType::eWingman) {
        line = kWingmanLine;
        value = mData->GetAtkValue(0);
    } else if (mData->GetAdditionType() == BaseEquipmentData::AdditionType::eAtk) {
        line = kAtkLine;
        value = mData->GetAtkValue(0);
    }
    std::string text = Format(model->GetShowText(line), value);
    // The gain of the next level is added only when there is one, and not in the view-only window.
    if (model->IsCanUpgrade(*mData) && !mIsChatShow_)
        text += Format(model->GetShowText(kGainLine), mData->GetChangeValue());
    WidgetSupport::SetText(Text_TMP_StatsDesc.get(), text);
}

// Switches between the "max level" display and the upgrade display, then reloads price, material
// and hint mark. It is safe to call repeatedly, and the refresh events do so.
void UI_Equip_Popup::ShowVariableInfo() {
    GameRunningData* model = LiveRunningData();
    if (!model || !mData) return;
    if (!model->IsCanUpgrade(*mData)) {
        UI_WindowBase::SetShown(Btn_Equip_Upgrade.get(), false);
        UI_WindowBase::SetShown(UpgradeMaterial.get(), false);
        UI_WindowBase::SetShown(Text_TMP_LevelMax.get(), true);
        return;
    }
    UI_WindowBase::SetShown(Btn_Equip_Upgrade.get(), true);
    UI_WindowBase::SetShown(UpgradeMaterial.get(), true);
    UI_WindowBase::SetShown(Text_TMP_LevelMax.get(), false);
    const KeshGameData kesh = BaseItemData::GetKeshData();
    // Cost rows count from 0 and hold the price of leaving a level: level 1 reads row 0, level 20
    // reads row 19.
    const int row = mData->mLv_.Value() - 1;
    if (row < 0 || row >= kesh.GetGameDataCount(GameDataId::GD_TYPE_UpgradeUse)) {
        engine::Log::Warning("[ UI_Equip_Popup:] level " + std::to_string(mData->mLv_.Value()) +
                             " has no upgrade cost row; the upgrade is not offered");
        UI_WindowBase::SetShown(Btn_Equip_Upgrade.get(), false);
        UI_WindowBase::SetShown(UpgradeMaterial.get(), false);
        // Upgrade refuses a negative gold cost, and in CheckMaterialSupply an owned count of 0
        // already covers a need of -1, so a level without a row leads to neither an upgrade nor an
        // offer.
        costGoldCount = costMaterialCount = -1;
        return;
    }
    costGoldCount = kesh.GetGameDataInt(GameDataId::GD_TYPE_UpgradeUse, row, GameDataId::GD_ID_UpgradeUse_Gold_int);
    costMaterialCount =
        kesh.GetGameDataInt(GameDataId::GD_TYPE_UpgradeUse, row, GameDataId::GD_ID_UpgradeUse_Material_int);
    const int gold = model->mGold.Value();
    // Having exactly the price is enough: with a cost of 500, gold 499 turns it red and 500
    // doesn't.
    WidgetSupport::SetText(Text_TMP_CoinNum.get(),
                           gold < costGoldCount ? Format(kRed, costGoldCount) : std::to_string(costGoldCount));
    // Fetched anew on each call, because the record may be missing now and present later. No
    // record counts as 0 owned, with an empty name.
    mMaterialData = model->GetStorageItemByType(MaterialOf(mData->mGoodType_));
    const int owned = mMaterialData ? mMaterialData->mCount_() : 0;
    if (mMaterialData) mMaterialData->GetIcon(Into(Icon_Item.get(), false));
    const std::string name = mMaterialData ? mMaterialData->mName_() : std::string();
    WidgetSupport::SetText(Text_TMP_MaterialName.get(),
                           Format(owned < costMaterialCount ? std::string(kShortMaterial) : materialNumStr, name, owned,
                                  costMaterialCount));
    // The hint needs both resources, tested with the same limits as in Upgrade.
    UI_WindowBase::SetShown(Mark_Hint_Upgrade.get(), owned >= costMaterialCount && gold >= costGoldCount);
}

void UI_Equip_Popup::CheckEquipBtn() {
    GameRunningData* model = LiveRunningData();
    if (!model || !mData) return;
    const int stage = model->mAchieveStage_;
    if (mData->mEquiped_) {
        UI_WindowBase::SetShown(Btn_Equip.get(), false);
        // An equipped weapon can't be taken off, only replaced by equipping another one.
        UI_WindowBase::SetShown(Btn_Unequip.get(), mData->mGoodType_ != GoodType::eWeapon);
    } else {
        UI_WindowBase::SetShown(Btn_Unequip.get(), false);
        // Skill equipment can't be equipped before the UL_EquipSkill1 stage. Other kinds always
        // get the button when not worn.
        const bool offered = !(mData->mGoodType_ == GoodType::eSkillEq && stage < GameRunState::UL_EquipSkill1);
        UI_WindowBase::SetShown(Btn_Equip.get(), offered);
        if (offered) CheckEquipMark();
    }
    // Before the unlock stage the button is visible but carries the lock icon, and its click
    // handler answers with a tip.
    if (stage < GameRunState::UL_EquipDismate) {
        UI_WindowBase::SetShown(Btn_Dismantle.get(), true);
        UI_WindowBase::SetShown(Icon_Disable.get(), true);
    } else {
        UI_WindowBase::SetShown(Icon_Disable.get(), false);
        // Hidden for pieces that aren't dismantlable and for the worn weapon. Otherwise the button
        // keeps the state it already has.
        if (!mData->mDismantle_ || (mData->mEquiped_ && mData->mGoodType_ == GoodType::eWeapon))
            UI_WindowBase::SetShown(Btn_Dismantle.get(), false);
    }
}

// Marks the equip button when the piece could go into an empty slot. For paired kinds one free
// side is enough.
void UI_Equip_Popup::CheckEquipMark() {
    GameRunningData* model = LiveRunningData();
    if (!model || !mData) return;
    const int stage = model->mAchieveStage_;
    using P = EquipGoodPos;
    bool free = false;
    switch (mData->mGoodType_) {
        case GoodType::eWeapon:
            free = Empty(*model, P::eWeapon);
            break;
        case GoodType::eAmor:
            free = Empty(*model, P::eArmor);
            break;
        case GoodType::eMicrochip:
            free = Empty(*model, P::eLeftMicrochip) || Empty(*model, P::eRightMicrochip);
            break;
        case GoodType::eWingman:
            free = Empty(*model, P::eLeftWingman) || Empty(*model, P::eRightWingman);
            break;
        case GoodType::eSkillEq:
            // Each skill slot counts only once its stage is reached, so an empty but still locked
            // right slot gives no mark.
            free = (Empty(*model, P::eLeftSkill) && stage > 3) ||
                   (Empty(*model, P::eRightSkill) && stage >= GameRunState::UL_EquipSkill2);
            break;
        default:
            break;
    }
    UI_WindowBase::SetShown(Mark_Equip.get(), free);
}

// Chooses a slot, or hands the piece over for an exchange when both sides of a pair are taken,
// then closes the window in either case.
void UI_Equip_Popup::Equip() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model || !mData) return;
    using P = EquipGoodPos;
    const int stage = model->mAchieveStage_;
    // The first free slot of a pair; none means the page offers the swap.
    auto pairSlot = [&](P left, P right) -> std::optional<P> {
        if (Empty(*model, left)) return left;
        if (Empty(*model, right)) return right;
        return std::nullopt;
    };
    std::optional<P> slot;
    switch (mData->mGoodType_) {
        case GoodType::eWeapon:
            // Equipping a weapon also restarts its timestamp and clears the related tag, and both
            // are saved at once. Weapon and armour have a single slot, so they are set without
            // looking for a free one.
            gm->mWeaponEquipedTime_ = static_cast<std::int64_t>(gm->GetTimeStamp(false));
            gm->mBlueWeaponUpdateMaxTag_ = 0;
            gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
            slot = P::eWeapon;
            break;
        case GoodType::eAmor:
            slot = P::eArmor;
            break;
        case GoodType::eMicrochip:
            slot = pairSlot(P::eLeftMicrochip, P::eRightMicrochip);
            break;
        case GoodType::eWingman:
            slot = pairSlot(P::eLeftWingman, P::eRightWingman);
            break;
        default:
            // Before the second skill slot opens, the left slot is used even if it is occupied.
            // From UL_EquipSkill2 on the pair rule applies: left if free, then right, then an
            // exchange.
            slot = stage < GameRunState::UL_EquipSkill2 ? std::optional<P>(P::eLeftSkill)
                                                        : pairSlot(P::eLeftSkill, P::eRightSkill);
            break;
    }
    UI_Manager* ui = UI_Manager::GetInstance();
    if (slot) {
        model->SetEquipmentToPos(*slot, mData);
        ui->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI_LoadEquip);
    } else {
        // Nothing is equipped yet. The piece is left in the model and a different refresh group is
        // raised, so that the page can ask which one to replace.
        model->mExchangeEquipData_ = mData;
        ui->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI_ExchangeEquip);
    }
    // The equipment tutorial that the tutorial chest started ends with this first equip.
    if (gm->mIsStartEquipment_) {
        gm->mIsStartEquipment_ = false;
        gm->saveDotData(gm->mArchiveData_.get(), true, false);
        NimboSdk::Instance().TrackEvent("First_Level20", "teach,Level8_Equip");
    }
    if (WidgetSupport::RunningTutorialName() == "Equip") gm->DoFirstTimeDotLogic("FirstTime104_Equip");
    CloseWindow();
}

void UI_Equip_Popup::Upgrade() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    // IsCanUpgrade covers the maximum level, and the negative cost is the marker for a level
    // without a cost row.
    if (!gm || !model || !mData || !model->IsCanUpgrade(*mData) || costGoldCount < 0) return;
    const int owned = mMaterialData ? mMaterialData->mCount_() : 0;
    // Material is tested before gold, so a player short of both sees only the material tip.
    if (owned < costMaterialCount) {
        model->ShowTips(kShortOfMaterialTip, true, "");
        const int quality = static_cast<int>(mData->mQualityType_);
        // Qualities above 2 always qualify. Qualities 1 and 2 qualify when they reach the digit
        // stored for this slot: with a stored 2, quality 2 passes and quality 1 doesn't. A piece
        // that fails gets the delayed material check, so one refusal never starts both offers.
        if (gm->mAutoPopSuperValueTag_ && EquipmentOffers::HasSuperValueGift() &&
            (quality > 2 || (quality >= 1 && quality >= GetDigitVal()))) {
            // Done before the save below, so the raised digit and the cleared tag are stored
            // together.
            SetDigitVal();
            gm->mAutoPopSuperValueTag_ = false;
            gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
            gm->Sync();
            StartCoroutine(WaitToPopSuperValue());
        } else {
            StartCoroutine(WaitToCheckMaterialSupply(kRefusedOfferDelay, false));
        }
        return;
    }
    if (model->mGold.Value() < costGoldCount) {
        model->ShowTips(kShortOfGoldTip, gm->CheckGoldSupply(), "");
        return;
    }
    // It stays hidden after a paid upgrade, since CheckEquipBtn, which could show it, runs from
    // Init.
    UI_WindowBase::SetShown(Btn_Dismantle.get(), false);
    const ItemType material = MaterialOf(mData->mGoodType_);
    // Both stocks were checked above, so the two payments and the level change happen together,
    // ahead of the single sync.
    model->ConsumeStorageItem(ItemType::eGold, costGoldCount, true, "");
    model->ConsumeStorageItem(material, costMaterialCount, true, "");
    model->UpgradeEquipment(mData);
    gm->Sync();
    // Both reports read the cached costs and must come before ShowVariableInfo reloads them. After
    // going from level 5 to 6 the paid price is row 4, while the reload would put row 5 in its
    // place.
    EquipUpgradeDoDot();
    gm->GoodsChangeByTypeDoDot(static_cast<int>(material), "equip_upgrade", -costMaterialCount, false);
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI);
    ShowVariableInfo();
    // Comes last, because its callbacks read the new level and stats from the piece.
    ShowUpgradeAct();
}

void UI_Equip_Popup::EquipUpgradeDoDot() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    gm->mUpgradeEquipTimes_ += 1;
    gm->saveDotData(gm->mArchiveData_.get(), true, false);
    NimboSdk::Instance().TrackEvent(
        gm->mIsPayPlayer_ ? "purchase_equipment_upgradetimes" : "normal_equipment_upgradetimes",
        "value," + std::to_string(gm->mUpgradeEquipTimes_));
    // Spent amounts are reported as negative changes.
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eGold), "upgrade_equipment", -costGoldCount, false);
}

void UI_Equip_Popup::EnableBtns(bool enable) {
    buttonsEnabled_ = enable;
}

void UI_Equip_Popup::ShowUpgradeAct() {
    // Turned on again by the last callback of the stats sequence, at 0.3 + 0.2 + 0.2 = 0.7 s. That
    // sequence therefore has to run to its end, or the action buttons stay dead.
    EnableBtns(false);
    GameManager* gm = LiveGameManager();
    auto playSound = [] {
        if (GameManager* g = LiveGameManager()) g->PlaySound(kUpgradeSound);
    };
    // The level text changes at the top of its pulse, after 0.2 s, and the stats text follows at
    // 0.5 s. The sound plays at each change. The sequences are linked to the window's object
    // because their callbacks use its members.
    if (Text_TMP_EquipLv) {
        engine::Transform* lv = Text_TMP_EquipLv->transform();
        engine::Tweens::Sequence()
            .Append(engine::TransformTweens::Scale(lv, kPulseScale, kPulseTime).SetEase(engine::Ease::OutSine))
            .AppendCallback([this, playSound] {
                playSound();
                WidgetSupport::SetText(Text_TMP_EquipLv.get(),
                                       Format(lvStr, mData->mLv_.Value(), mData->mLvUpMaxLvVal_));
            })
            .Append(engine::TransformTweens::Scale(lv, 1.0f, kPulseTime).SetEase(engine::Ease::InSine))
            .SetLink(gameObject());
    }
    engine::Transform* stats = Text_TMP_StatsDesc ? Text_TMP_StatsDesc->transform() : nullptr;
    engine::Tweens::Sequence()
        .AppendInterval(kStatPulseDelay)
        .Append(engine::TransformTweens::Scale(stats, kPulseScale, kPulseTime).SetEase(engine::Ease::OutSine))
        .AppendCallback([this, playSound] {
            playSound();
            RefreshBaseInfo();
        })
        .Append(engine::TransformTweens::Scale(stats, 1.0f, kPulseTime).SetEase(engine::Ease::InSine))
        .AppendCallback([this] { EnableBtns(true); })
        .SetLink(gameObject());
    if (mLevelUpParticle_ && Bg_Equip) {
        mLevelUpParticle_->transform()->SetPosition(Bg_Equip->transform()->position());
        // Off and then on gives a fresh activation even if the effect is still active from an
        // earlier upgrade.
        mLevelUpParticle_->SetActive(false);
        mLevelUpParticle_->SetActive(true);
    }
    (void)gm;
}

// One integer holds a quality for each slot position, one decimal digit apiece. A negative
// position, meaning no slot, reads as 0.
int UI_Equip_Popup::GetDigitVal() const {
    GameManager* gm = LiveGameManager();
    if (!gm || mEquipedPos < 0) return 0;
    // With 352 stored and position 1: 352 / 10 = 35, and 35 % 10 = 5.
    return (gm->mSuperValueEquipQuality_ / static_cast<int>(std::pow(10, mEquipedPos))) % 10;
}

void UI_Equip_Popup::SetDigitVal() {
    GameManager* gm = LiveGameManager();
    if (!gm || !mData || mEquipedPos < 0) return;
    const int digit = GetDigitVal();
    const int quality = static_cast<int>(mData->mQualityType_);
    // The digit only goes up. With 352, position 0 and quality 4, the digit is 2, so 2 * 1 is
    // added and 354 results. A quality above 9 would carry into the next slot's digit.
    if (digit < quality)
        gm->mSuperValueEquipQuality_ += (quality - digit) * static_cast<int>(std::pow(10, mEquipedPos));
}

// Decides whether to open the material pack and records it. It relies on costMaterialCount and
// mMaterialData from the last ShowVariableInfo.
void UI_Equip_Popup::CheckMaterialSupply(bool initCheckTag) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model || !mData) return;
    const int level = mData->mLv_.Value();
    const int owned = mMaterialData ? mMaterialData->mCount_() : 0;
    // Stops if a supply is already recorded, the level is below 16, the piece is at its maximum,
    // the material suffices or a tutorial is running. Level 15 stops here; level 16 goes on.
    if (gm->mEquipMTSupplyType_ != 0 || level < kMaterialOfferLevel || !model->IsCanUpgrade(*mData) ||
        owned >= costMaterialCount || gm->mEquipMTSupplyTag_ || TutorRuns())
        return;
    const bool purpleOrBetter = mData->mQualityType_ >= QualityType::ePurple;
    bool offer = false;
    // Paying players, and others below stage 4, get the offer only after a refusal or on closing,
    // and only for purple or better. Non-paying players from stage 4 on get it at any check and
    // any quality.
    if (gm->mIsPayPlayer_)
        offer = !initCheckTag && purpleOrBetter;
    else if (model->mAchieveStage_ >= 4)
        offer = true;
    else
        offer = !initCheckTag && purpleOrBetter;
    // The fields below are written only once the offer has opened, so a failed attempt leaves a
    // later check free to try again.
    if (!offer || !EquipmentOffers::OpenMaterialOffer(mData->mGoodType_, level)) return;
    gm->mEquipMTSupplyTag_ = true;
    gm->mEquipMTSupplyLv_ = level;
    gm->mEquipMTSupplyType_ = static_cast<int>(mData->mGoodType_);
    gm->mEquipMTSupplyTime_ = static_cast<std::int64_t>(gm->GetTimeStamp(false));
    gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
}

engine::Routine UI_Equip_Popup::WaitToCheckMaterialSupply(float delay, bool initCheckTag) {
    co_await engine::WaitForSeconds(delay);
    CheckMaterialSupply(initCheckTag);
}

engine::Routine UI_Equip_Popup::WaitToPopSuperValue() {
    co_await engine::WaitForSeconds(1.0);
    EquipmentOffers::OpenSuperValue();
}

// Runs on the GameManager, since the popup is being destroyed. The body uses only its gm argument
// and static calls, and must go on avoiding the popup's fields.
engine::Routine UI_Equip_Popup::WaitToDoFuseTutor(GameManager* gm) {
    auto tutorDone = [] { return !TutorRuns(); };
    co_await engine::WaitUntil(tutorDone);
    // Set only when the earlier tutorial has ended and "Fuse1" is about to start, then synced and
    // uploaded, which the early return in OnDestroy skipped.
    gm->mEquipComposeTeachTag_ = true;
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->RunTutorWithName("Fuse1");
    gm->Sync();
    gm->UpLoadUserData(false);
}

void UI_Equip_Popup::OnDestroy() {
    UI_Equip_Popup_Generated::OnDestroy();
    // The closing check is the last chance for the offer in this window; the view-only window
    // never makes one.
    if (!mIsChatShow_) CheckMaterialSupply(false);
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    // The fuse tutorial follows the closing of this popup until its tag is set, provided the
    // treasure box and war zone flags are on and forced tutorials aren't suppressed.
    if (!gm->mEquipComposeTeachTag_ && gm->mOpenTreasureBoxTag_ && gm->mIsCanOpenIllegalWarZoneTag_ &&
        !gm->mNotCallForceTudor_) {
        // Two tutorials must not overlap, so the start is put off until the running one ends. The
        // routine then does the sync and upload itself.
        if (TutorRuns()) {
            gm->StartCoroutine(WaitToDoFuseTutor(gm));
            return;
        }
        gm->mEquipComposeTeachTag_ = true;
        if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->RunTutorWithName("Fuse1");
    }
    gm->Sync();
    gm->UpLoadUserData(false);
}

void UI_Equip_Popup::Reflect(engine::TypeBuilder<UI_Equip_Popup>& t) {
    t.Base<UI_WindowBase>();
    // Registered by name so that the engine can fill in the effect object; ShowUpgradeAct copes
    // with it being unset.
    t.Field("mLevelUpParticle_", &UI_Equip_Popup::mLevelUpParticle_);
}

ENGINE_REGISTER_TYPE(UI_Equip_Popup);

}  // namespace game
