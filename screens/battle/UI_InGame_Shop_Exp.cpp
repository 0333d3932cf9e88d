#include "screens/battle/UI_InGame_Shop_Exp.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataContainer.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/StageSkill.h"
#include "model/items/TableLinks.h"
#include "model/links/BaseItemView.h"
#include "model/links/EquipmentView.h"
#include "model/links/IPlayer.h"
#include "model/links/ItemDataView.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "screens/ScreenControls.h"
#include "screens/battle/UI_CollectItem.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/UI_GotItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace game {

namespace {

constexpr int kSkillTable = 15;
constexpr int kShopTable = 49;
constexpr int kPoolTable = 50;
constexpr int kEndlessShopTable = 53;
constexpr int kBuySound = 43;
constexpr int kGoldSound = 21;
constexpr int kTipNoDiamonds = 7;
constexpr const char* kError = "GetExpShopData-Error";
constexpr const char* kExpeditionReason = "gem_InGameExpShop";
// Skill rows the expedition never offers in its shop.
constexpr int kExpeditionSkipSkills[] = {33, 40};

void Refresh(const char* group) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", group);
}

void SetText(engine::Transform* root, std::string_view path, const std::string& text) {
    if (auto* t = ScreenControls::Find<engine::Text>(root, path)) t->SetText(text);
}

// The item's icon into `image` once it has loaded; nothing when the image went meanwhile.
void LoadIcon(engine::Image* image, const BaseItemData& data) {
    if (!image) return;
    const engine::Ref<engine::Image> target(image);
    data.GetIcon([target](engine::Sprite* sprite) {
        if (target) target->SetSprite(engine::Ref<engine::Sprite>(sprite));
    });
}

bool IsSkill(const BaseItemData& d) {
    return d.mBaseItemType_ == BaseItemType::eSkill || d.mDataTypeIndex_ == kSkillTable;
}

bool IsExpedition() {
    GameManager* gm = LiveGameManager();
    return gm && gm->IsExpeditionLevel();
}

// The expedition shop stands on the map: goods go through the items-obtained dialog into storage at once, and
// the expedition's save takes the spent crystals.
void GrantOnExpeditionMap(GameManager& gm, const std::shared_ptr<BaseItemData>& data) {
    if (IsSkill(*data)) {
        gm.AddSkillToPlayerWithOutGameScene(data->mDataIndex_);
    } else if (UI_Manager* ui = UI_Manager::GetInstance()) {
        if (auto* got =
                ui->CreateAndAddWindowByName<UI_GotItem>("UI_GotItem", "PopUp", UI_Manager::UIAddType::eSuperposition))
            got->InitWithData(BaseItemView::Of(data), true, kExpeditionReason);
        auto item = std::dynamic_pointer_cast<ItemData>(data);
        if (item && item->mItemType_() == ItemType::eGold)
            NimboSdk::Instance().TrackEvent("yzh_shop_coins", "value," + std::to_string(item->mCount_()));
    }
    gm.SaveExpeditionBattleData(gm.mArchiveData_.get(), true, true);
}

}  // namespace

// ---- description panel ----

void Panel_Item_DescSAComponent::Awake() {
    if (auto* close = ScreenControls::Find<engine::Button>(transform(), "SrcType"))
        close->onClick().AddListener([this] { Close(); });
}

void Panel_Item_DescSAComponent::DropIcon() {
    if (item) item->PoolStore();
    if (equipment) equipment->PoolStore();
    item = nullptr;
    equipment = nullptr;
}

void Panel_Item_DescSAComponent::InitInfo(const std::shared_ptr<BaseItemData>& data) {
    gameObject()->SetActive(true);
    if (!data) return;
    DropIcon();
    GameRunningData* model = LiveRunningData();
    engine::Transform* root = transform();
    engine::Transform* pos = root->Find("Bg_Item_Desc/Item_Pos");
    ScreenControls::SetShown(root, "Bg_Item_Desc/IconSkill", false);
    const auto showText = [model](int row) { return model ? model->GetShowText(row) : std::string(); };
    if (auto it = std::dynamic_pointer_cast<ItemData>(data)) {
        if (ItemNormal* icon = ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(it))) {
            icon->transform()->SetParent(pos, false);
            icon->SetClickEnable(false);
            item = icon;
        }
        const bool money = it->mItemType_() == ItemType::eGold || it->mItemType_() == ItemType::eDiamond;
        SetText(root, "Bg_Item_Desc/Text_Type", showText(money ? 70 : 69));
        SetText(root, "Bg_Item_Desc/Text_Desc", data->mDescription_());
    } else if (auto eq = std::dynamic_pointer_cast<BaseEquipmentData>(data)) {
        if (ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(eq))) {
            icon->transform()->SetParent(pos, false);
            icon->SetClickEnable(false);
            equipment = icon;
        }
        SetText(root, "Bg_Item_Desc/Text_Type", showText(68));
        const bool attack = eq->mGoodType_ == GoodType::eWingman || eq->mGoodType_ == GoodType::eWeapon;
        const int row = eq->mGoodType_ == GoodType::eWingman ? 3 : attack ? 1 : 0;
        const int value = attack ? eq->GetAtkValue(0) : eq->GetHpValue(0);
        SetText(root, "Bg_Item_Desc/Text_Desc", ScreenControls::FormatOne(showText(row), value));
    } else if (IsSkill(*data)) {
        ScreenControls::SetShown(root, "Bg_Item_Desc/IconSkill", true);
        LoadIcon(ScreenControls::Find<engine::Image>(root, "Bg_Item_Desc/IconSkill"), *data);
        SetText(root, "Bg_Item_Desc/Text_Type", showText(71));
        SetText(root, "Bg_Item_Desc/Text_Desc", data->mDescription_());
    }
    SetText(root, "Bg_Item_Desc/Text_Name", data->mName_());
}

void Panel_Item_DescSAComponent::Close() {
    gameObject()->SetActive(false);
    for (auto& line : mTextList)
        if (line) engine::Object::Destroy(line.get());
    mTextList.clear();
}

// ---- offer cell ----

void Bg_ExpShop_ItemSAComponent::InitInfo(const std::shared_ptr<BaseItemData>& data, Panel_Item_DescSAComponent* parent,
                                          bool isPausePlayer) {
    mData_ = data;
    mParent_ = parent;
    mIsPausePlayer_ = isPausePlayer;
    if (!data) return;
    engine::Transform* root = transform();
    SetText(root, "Text_ItemName", data->mName_());
    SetText(root, "SrcType/Text_ExpNum", std::to_string(data->mConsumeExpCount_));
    ScreenControls::SetShown(root, "SrcType/Text_Purchased", false);
    ScreenControls::SetShown(root, "Icon_Recommend", false);
    const bool skill = IsSkill(*data);
    const bool equipment = data->mBaseItemType_ == BaseItemType::eEquipment;
    ScreenControls::SetShown(root, "IconSkill", skill);
    ScreenControls::SetShown(root, "IconItem", !skill && !equipment);
    if (!equipment) LoadIcon(ScreenControls::Find<engine::Image>(root, skill ? "IconSkill" : "IconItem"), *data);
    if (equipment) {
        if (auto eq = std::dynamic_pointer_cast<BaseEquipmentData>(data))
            if (ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(eq))) {
                icon->transform()->SetParent(root->Find("Item"), false);
                icon->SetClickEnable(false);
            }
    } else if (!skill) {
        SetText(root, "Text_Num", std::to_string(data->mCount_()));
    }
    if (auto* buy = ScreenControls::Find<engine::Button>(root, "SrcType"))
        buy->onClick().AddListener([this] { Buy(); });
    if (auto* info = ScreenControls::Find<engine::Button>(root, "Btn_Info"))
        info->onClick().AddListener([this] {
            if (mParent_) mParent_->InitInfo(mData_);
        });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshPrice(); }, "RefreshExpNumShow");
    RefreshPrice();
}

void Bg_ExpShop_ItemSAComponent::ShowRecommend() {
    ScreenControls::SetShown(transform(), "Icon_Recommend", true);
}

void Bg_ExpShop_ItemSAComponent::RefreshPrice() {
    GameRunningData* model = LiveRunningData();
    auto* price = ScreenControls::Find<engine::Text>(transform(), "SrcType/Text_ExpNum");
    if (!model || !mData_ || !price || purchased_) return;
    price->SetColor(model->mExpInBattle_() < mData_->mConsumeExpCount_ ? engine::Color::red() : engine::Color::white());
}

void Bg_ExpShop_ItemSAComponent::Buy() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    if (purchased_ || !model || !gm || !mData_) return;
    const int crystals = model->mExpInBattle_();
    if (crystals >= mData_->mConsumeExpCount_) {
        Purchase();
        return;
    }
    engine::GameObject* window = gm->CreatePopUp("UI_ExpLack_Popup");
    auto* popup = window ? window->GetComponent<UI_ExpLack_Popup>() : nullptr;
    if (!popup) return;
    engine::Ref<Bg_ExpShop_ItemSAComponent> self = this;
    popup->InitWithData(mData_->mConsumeExpCount_ - crystals, [self] {
        if (self) self->Purchase();
    });
}

void Bg_ExpShop_ItemSAComponent::Purchase() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    if (purchased_ || !model || !gm || !mData_) return;
    const int price = mData_->mConsumeExpCount_;
    if (model->mExpInBattle_() < price) return;
    purchased_ = true;
    model->SetmExpInBattle_(model->mExpInBattle_() - price);
    if (auto* buy = ScreenControls::Find<engine::Button>(transform(), "SrcType")) buy->SetInteractable(false);
    ScreenControls::SetShown(transform(), "SrcType/Text_Purchased", true);
    ScreenControls::SetShown(transform(), "SrcType/Text_ExpNum", false);

    // Granted here, before any flight: a flight cut short by a scene change loses nothing.
    if (gm->IsExpeditionLevel()) {
        GrantOnExpeditionMap(*gm, mData_);
    } else if (IsSkill(*mData_)) {
        if (auto skill = std::dynamic_pointer_cast<StageSkill>(mData_))
            model->AddStageSkillToPlayer(skill, false, false);
        if (mIsPausePlayer_)
            if (IPlayer* player = gm->mPlayer_.get()) player->SetEmitterPause(true);
        if (engine::GameObject* node = gm->GetRegisterGameObject("UIShowNodeTest")) {
            engine::GameObject* icon = engine::GameObject::Create("SkillFly");
            icon->transform()->SetParent(node->transform(), false);
            LoadIcon(icon->AddComponent<engine::Image>(), *mData_);
            FlyToCorner(icon, 1.4f);
        }
    } else if (mData_->mBaseItemType_ == BaseItemType::eEquipment) {
        gm->AddDropItemInBattleScene(mData_, false);
        if (auto eq = std::dynamic_pointer_cast<BaseEquipmentData>(mData_))
            if (ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(eq)))
                FlyToCorner(icon->gameObject(), 1.2f);
    } else if (auto it = std::dynamic_pointer_cast<ItemData>(mData_)) {
        if (it->mItemType_() == ItemType::eGold) {
            mGoldCount_ = it->mCount_();
            model->SetPlayerGoldInBattleScene(model->GetPlayerGoldInBattleScene() + mGoldCount_);
            StartCoroutine(StartFlyCoin(this, mGoldCount_));
        } else {
            gm->AddDropItemInBattleScene(
                model->CreateBaseItem(it->mDataTypeIndex_, it->mDataIndex_, it->mCount_(), 0, 0), false);
            if (ItemNormal* icon = ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(it)))
                FlyToCorner(icon->gameObject(), 1.2f);
        }
    }
    engine::Tweens::DelayedCall(1.0f, [] {
        if (SoundManager* sound = SoundManager::GetInstance())
            sound->PlaySoundFromResources("Sounds/CN_Npc/npc03_4", false);
    });
    gm->PlaySound(kBuySound);
    Refresh("UpdateBattleUI_ExpCount");
    Refresh("RefreshExpNumShow");
    model->UpdateWeekTaskProgress(DailyTaskType::eBuyGoodsByExpStone, 1);
    model->UpdateDailyTaskByType(DailyTaskType::eBuyGoodsByExpStone, 1);
}

void Bg_ExpShop_ItemSAComponent::FlyToCorner(engine::GameObject* icon, float scale) {
    GameManager* gm = LiveGameManager();
    engine::GameObject* node = gm ? gm->GetRegisterGameObject("UIShowNodeTest") : nullptr;
    if (!icon) return;
    if (node) icon->transform()->SetParent(node->transform(), false);
    icon->transform()->SetPosition(transform()->position());
    icon->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    engine::Routines::Start(FlyIcon(engine::Ref<engine::GameObject>(icon), 0.4f));
}

engine::Routine Bg_ExpShop_ItemSAComponent::FlyIcon(engine::Ref<engine::GameObject> icon, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    GameManager* gm = LiveGameManager();
    if (icon && gm) {
        const engine::Vector3 corner(gm->mMinLeftScreenX_, gm->mMaxScreenY_, 0);
        engine::TransformTweens::Move(icon->transform(), corner, 0.8f).SetEase(engine::Ease::InOutSine).SetUpdate(true);
    }
    co_await engine::WaitForSecondsRealtime(0.8);
    if (icon) engine::Object::Destroy(icon.get());
}

engine::Routine Bg_ExpShop_ItemSAComponent::StartFlyCoin(Bg_ExpShop_ItemSAComponent* self, int gold) {
    co_await engine::NextFrame();
    const UI_CollectItem::Burst burst = UI_CollectItem::Split(ItemType::eGold, gold);
    self->mFlyingCoins_ = burst.icons;
    GameManager* gm = LiveGameManager();
    engine::GameObject* proto = gm ? gm->GetProtoTypeObject("FlyCoin") : nullptr;
    engine::GameObject* node = gm ? gm->GetRegisterGameObject("UIShowNodeTest") : nullptr;
    engine::GameObject* counter = gm ? gm->GetRegisterGameObject("BattleCoin") : nullptr;
    for (int i = 0; i < burst.icons; ++i) {
        const float d = engine::Random::Range(0.3f, 0.7f);
        const float x = static_cast<float>(engine::Random::Range(-70, 70));
        const float y = static_cast<float>(engine::Random::Range(-70, 70));
        if (!proto || !node) continue;
        engine::GameObject* coin = engine::Object::Instantiate(proto, node->transform());
        engine::Transform* t = coin->transform();
        t->SetPosition(self->transform()->position());
        t->SetRotation(self->transform()->rotation());
        t->SetLocalScale(engine::Vector3::zero());
        engine::TransformTweens::Scale(t, 1.0f, d).SetEase(engine::Ease::OutSine).SetUpdate(true);
        engine::TransformTweens::LocalMove(t, t->localPosition() + engine::Vector3(x, y, 0), d)
            .SetEase(engine::Ease::OutSine)
            .SetUpdate(true);
        const engine::Vector3 to = counter ? counter->transform()->position() : t->position();
        engine::Ref<engine::GameObject> ref = coin;
        engine::Tweens::DelayedCall(d, [ref, to] {
            if (ref)
                engine::TransformTweens::Move(ref->transform(), to, 0.8f)
                    .SetEase(engine::Ease::InOutSine)
                    .SetUpdate(true)
                    .OnComplete([ref] {
                        if (ref) engine::Object::Destroy(ref.get());
                        if (GameManager* g = LiveGameManager()) g->PlaySound(kGoldSound);
                        Refresh("UpdateBattleUI_GoldAndExp");
                    });
        });
    }
}

void Bg_ExpShop_ItemSAComponent::OnDestroy() {
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

// A coin flight outlives the shop; it only shows gold the purchase already added.

// ---- shop panel ----

void Panel_Shop_ExpSAComponent::Awake() {
    if (auto* close = ScreenControls::Find<engine::Button>(transform(), "Popup/Btn_Close"))
        close->onClick().AddListener([this] { Close(); });
    ScreenControls::SetShown(transform(), "Popup/Item_List/Bg_ExpShop_Item", false);
}

void Panel_Shop_ExpSAComponent::Start() {
    RefreshCrystals();
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshCrystals(); }, "UpdateBattleUI_ExpCount");
    FirstTimeDot();
}

void Panel_Shop_ExpSAComponent::RefreshCrystals() {
    if (GameRunningData* model = LiveRunningData())
        SetText(transform(), "Popup/Text_ExpNum_Lave", std::to_string(model->mExpInBattle_()));
}

void Panel_Shop_ExpSAComponent::FirstTimeDot() {
    GameManager* gm = LiveGameManager();
    using Mode = GameManager::GameModeType;
    if (!gm || gm->mGameModeType_ == Mode::eActivityMode || gm->mGameModeType_ == Mode::eEndlessMode) return;
    struct Dot {
        int stage, wave;
        const char* event;
    };
    static constexpr Dot kDots[] = {{0, 10, "FirstTime14_1_EnergyCrystal "}, {0, 20, "FirstTime26_1_EnergyCrystal "},
                                    {1, 10, "FirstTime47_2_EnergyCrystal"},  {1, 20, "FirstTime59_2_EnergyCrystal"},
                                    {1, 30, "FirstTime71_2_EnergyCrystal"},  {1, 40, "FirstTime83_2_EnergyCrystal"},
                                    {1, 50, "FirstTime95_2_EnergyCrystal"},  {2, 10, "FirstTime107_3_EnergyCrystal"},
                                    {2, 20, "FirstTime119_3_EnergyCrystal"}, {2, 30, "FirstTime123_3_EnergyCrystal"}};
    for (const Dot& d : kDots)
        if (d.stage == gm->mCurrentStageIndex_ && d.wave == gm->GetCurrentWaveIndex()) gm->DoFirstTimeDotLogic(d.event);
}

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
    mAllItemData_.clear();
    std::vector<int> slotOrder;
    int links = 0;
    ForEachLink(data, table, index, [&](int linkTable, int linkRow, const std::vector<int>& values) {
        ++links;
        const int count = values.size() > 0 ? values[0] : 0;
        const int price = values.size() > 1 ? values[1] : 0;
        const int slot = values.size() > 2 ? values[2] : 0;
        if (count < 0 || price < 0) {
            engine::Log::Warning(fmt::format("{}: shop {} offers a negative count or price; dropped", kError, index));
            return;
        }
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
            if (pool.front().first == kSkillTable) {
                std::vector<int> skills;
                const bool expedition = IsExpedition();
                const auto skipped = [expedition](int r) {
                    return expedition && std::find(std::begin(kExpeditionSkipSkills), std::end(kExpeditionSkipSkills),
                                                   r) != std::end(kExpeditionSkipSkills);
                };
                for (const auto& [t, r] : pool)
                    if (t == kSkillTable && !skillHadSet_.count(r) && !skipped(r) &&
                        StageSkill::IsLvUpVaildStatic(static_cast<StageSkillType>(r),
                                                      StageSkill::SelectSkillType::kNormal))
                        skills.push_back(r);
                if (skills.empty()) return;
                candidateTable = kSkillTable;
                candidateRow =
                    skills[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(skills.size())))];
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
        if (!mAllItemData_.count(slot)) slotOrder.push_back(slot);
        mAllItemData_[slot].push_back(item);
    });
    if (links == 0) engine::Log::Warning(fmt::format("{}: shop {} of table {} has no offers", kError, index, table));
    for (const int slot : slotOrder) {
        const auto& candidates = mAllItemData_[slot];
        if (slot < 1 || candidates.empty()) continue;
        const auto& pick =
            candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        const auto at = std::min(shown.size(), static_cast<std::size_t>(slot - 1));
        shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(at), pick);
    }
    return shown;
}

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
    mIsEndlessShop_ = true;
    InitUIInfo(index, isPausePlayer);
}

void Panel_Shop_ExpSAComponent::LoadExpeditionBattleData() {
    if (GameManager* gm = LiveGameManager()) gm->LoadBattleExpeditionData(gm->mArchiveData_.get());
}

void Panel_Shop_ExpSAComponent::Close() {
    if (GameManager* gm = LiveGameManager()) {
        if (gm->IsExpeditionLevel()) gm->DoPassLevelLogicByExpeditionMode();
        gm->IsClickResponse = false;
    }
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName("PopUp", "UI_InGame_Shop_Exp", true);
}

void Panel_Shop_ExpSAComponent::OnDestroy() {
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

// ---- window ----

Panel_Shop_ExpSAComponent* UI_InGame_Shop_Exp::Shop() const {
    engine::Transform* panel = transform()->Find("Panel_Shop_Exp");
    return panel ? panel->gameObject()->GetComponent<Panel_Shop_ExpSAComponent>() : nullptr;
}

void UI_InGame_Shop_Exp::InitUIInfo(int index, bool isPausePlayer) {
    Panel_Shop_ExpSAComponent* shop = Shop();
    if (!shop) return;
    if (engine::Transform* desc = transform()->Find("Panel_Item_Desc")) {
        shop->SetDecribeParent(desc->gameObject()->GetComponent<Panel_Item_DescSAComponent>());
        desc->gameObject()->SetActive(false);
    }
    shop->InitUIInfo(index, isPausePlayer);
}

void UI_InGame_Shop_Exp::InitUIInfoInEndless(int index, bool isPausePlayer) {
    if (Panel_Shop_ExpSAComponent* shop = Shop()) shop->mIsEndlessShop_ = true;
    InitUIInfo(index, isPausePlayer);
}

void UI_InGame_Shop_Exp::Init() {
    if (BackKeyControl* back = BackKeyControl::GetInstance()) back->registUIWindow(gameObject(), nullptr);
}

void UI_InGame_Shop_Exp::OnDestroy() {
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
    UI_WindowBase::OnDestroy();
}

void UI_InGame_Shop_Exp::Reflect(engine::TypeBuilder<UI_InGame_Shop_Exp>& t) {
    t.Base<UI_WindowBase>();
}

// ---- crystal purchase ----

void UI_ExpLack_Popup::InitWithData(int count, std::function<void()> action) {
    mCount = count;
    action_ = std::move(action);
}

void UI_ExpLack_Popup::Init() {
    if (Text_Count) Text_Count->SetText(ScreenControls::FormatOne(Text_Count->text(), mCount));
    if (Text_GemNum) Text_GemNum->SetText(std::to_string(mCount * kDiamondsPerCrystal));
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->onClick().AddListener([this] { CloseWindow(); });
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { Buy(); });
    RegisterBackKey([this] { CloseWindow(); });
}

void UI_ExpLack_Popup::CloseWindow() {
    if (done_) return;
    done_ = true;
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance(); !ui || !ui->RemoveWindowByObj(gameObject(), true))
        engine::Object::Destroy(gameObject());
}

void UI_ExpLack_Popup::Buy() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (done_ || !gm || !model || mCount <= 0) return;
    const int price = mCount * kDiamondsPerCrystal;
    if (model->DiamondCount() < price) {
        gm->ShowTips(kTipNoDiamonds);
        return;
    }
    model->ChangeGoldOrDiamondWithEventName(ItemType::eDiamond, -price, false, "gem_BuyStageExp");
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "buy_exp", -price, false);
    gm->Sync();
    model->SetmExpInBattle_(model->mExpInBattle_() + mCount);
    if (action_) action_();
    CloseWindow();
    NimboSdk::Instance().TrackEvent(IsExpedition() ? "yzh_shop_gems" : "Weapon_merchant_gems",
                                    "value," + std::to_string(price));
}

void UI_ExpLack_Popup::Reflect(engine::TypeBuilder<UI_ExpLack_Popup>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(Panel_Item_DescSAComponent);
ENGINE_REGISTER_TYPE(Bg_ExpShop_ItemSAComponent);
ENGINE_REGISTER_TYPE(Panel_Shop_ExpSAComponent);
ENGINE_REGISTER_TYPE(UI_InGame_Shop_Exp);
ENGINE_REGISTER_TYPE(UI_ExpLack_Popup);

}  // namespace game
