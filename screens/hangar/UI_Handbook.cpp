#include "screens/hangar/UI_Handbook.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "framework/ColorExtension.h"
#include "framework/Format.h"
#include "framework/TransformExtension.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/StageSkill.h"
#include "model/items/TableLinks.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/hangar/Handbook_Desc_Equip_ItemSAComponent.h"
#include "screens/hangar/Handbook_Desc_Skill_ItemSAComponent.h"
#include "screens/hangar/Handbook_Equip_ItemSAComponent.h"
#include "screens/hangar/Handbook_Skill_ItemSAComponent.h"
#include "screens/hangar/HangarStage.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {
namespace {

constexpr int kHpLine = 0;
constexpr int kAtkLine = 1;
constexpr int kWingmanLine = 3;
constexpr int kSkillRow = 4;

// A fresh container of cells: the template hidden and kept, the cells of the last load gone.
engine::Transform* Container(engine::Component* prototype, engine::Ref<engine::Transform>& kept) {
    if (!kept && prototype) {
        UI_WindowBase::SetShown(prototype, false);
        kept = prototype->transform()->parent();
    }
    if (kept)
        TransformExtension::DestoryAllChildren(kept.get(), 0, [](engine::Transform* t) {
            return t->gameObject()->name().find(UI_Handbook::kCellName) != std::string::npos;
        });
    return kept.get();
}

template <class Cell, class Data>
void Load(Cell* prototype, engine::Ref<engine::Transform>& kept, const std::vector<std::shared_ptr<Data>>& list,
          UI_Handbook* window, const std::function<bool(const Data&)>& owned) {
    engine::Transform* container = Container(prototype, kept);
    if (!prototype || !container) return;
    int at = 0;
    for (const auto& entry : list) {
        if (!entry) continue;
        engine::GameObject* clone = engine::Object::Instantiate(prototype->gameObject(), container);
        if (!clone) continue;
        clone->SetActive(true);
        clone->SetName(UI_Handbook::kCellName);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(clone->transform()))
            rt->SetAnchoredPosition(HangarStage::GridCell(at++, UI_Handbook::kColumns, UI_Handbook::kCell));
        if (auto* cell = clone->GetComponent<Cell>()) cell->Init(entry, owned(*entry), window);
    }
}

}  // namespace

void UI_Handbook::Internal_Reset() {
    WeaponGoodDatas.clear();
    ArmorGoodDatas.clear();
    MicrochipGoodDatas.clear();
    WingmanGoodDatas.clear();
    StageSkills.clear();
    IsInitialData = false;
    mPageIndex = 0;
    mEquipPageIndex = 0;
}

std::string UI_Handbook::Mask(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += '\n';
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)  // one mark a character, not a byte
            out += '?';
    }
    return out;
}

engine::Vector3 UI_Handbook::DescBoxPosition(engine::Vector3 p, engine::Vector3 v, engine::Vector2 item,
                                             engine::Vector2 box) {
    const float y = v.y > 0.5f ? p.y - box.y - item.y : p.y + box.y + item.y;
    const float shift = 3 * (v.x - 0.5f) * box.x;
    const float x = v.x > 0.5f ? p.x + box.x - item.x - shift : p.x + item.x - box.x - shift;
    return {x, y, p.z};
}

void UI_Handbook::InitDatas() {
    if (IsInitialData) return;
    IsInitialData = true;
    const auto kesh = BaseItemData::GetKeshData();
    constexpr auto table = GameDataId::GD_TYPE_IllustratedBook;
    const int rows = kesh.GetGameDataCount(table);
    std::vector<std::shared_ptr<BaseEquipmentData>>* lists[] = {&WeaponGoodDatas, &ArmorGoodDatas, &MicrochipGoodDatas,
                                                                &WingmanGoodDatas};
    const GoodType kinds[] = {GoodType::eWeapon, GoodType::eAmor, GoodType::eMicrochip, GoodType::eWingman};
    for (int row = 0; row < 4 && row < rows; ++row)
        ForEachLink(kesh, table, row, [&](int linked, int index, const std::vector<int>&) {
            auto item = BaseItemData::CreateBaseItem<BaseEquipmentData>(linked, index);
            if (item && item->mGoodType_ == kinds[row])
                lists[row]->push_back(std::move(item));
            else
                engine::Log::Warningf("UI_Handbook: link ({}, {}) of catalogue row {} is no such equipment", linked,
                                      index, row);
        });
    std::vector<std::shared_ptr<StageSkill>> improved;
    if (kSkillRow < rows)
        ForEachLink(kesh, table, kSkillRow, [&](int linked, int index, const std::vector<int>&) {
            auto skill = BaseItemData::CreateBaseItem<StageSkill>(linked, index);
            if (!skill) {
                engine::Log::Warningf("UI_Handbook: link ({}, {}) of the skill row is no stage skill", linked, index);
                return;
            }
            if (skill->IsHasImproveInfo())
                if (auto better = BaseItemData::CreateBaseItem<StageSkill>(linked, index)) {
                    better->SetIsImproved(true);
                    improved.push_back(std::move(better));
                }
            skill->SetIsImproved(false);
            StageSkills.push_back(std::move(skill));
        });
    StageSkills.insert(StageSkills.end(), improved.begin(), improved.end());
}

void UI_Handbook::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    RegisterBackKey([this] { CloseWindow(); });
    UI_WindowBase::SetShown(Handbook_Item_Desc.get(), false);
    if (Handbook_Item_Desc)
        Handbook_Item_Desc->onClick().AddListener([this] { UI_WindowBase::SetShown(Handbook_Item_Desc.get(), false); });
    InitDatas();
    (mPageIndex == 1 ? Btn_Skill : Btn_Equip)->SetIsOnWithoutNotify(true);
    const engine::Ref<engine::Toggle> tabs[] = {Btn_Weapon, Btn_Armor, Btn_Chip, Btn_Wingman};
    if (mEquipPageIndex >= 0 && mEquipPageIndex < 4 && tabs[mEquipPageIndex])
        tabs[mEquipPageIndex]->SetIsOnWithoutNotify(true);
    const auto page = [this](int index) {
        return [this, index](bool on) {
            if (on) SetPageIndex(index);
        };
    };
    if (Btn_Equip) Btn_Equip->onValueChanged().AddListener(page(0));
    if (Btn_Skill) Btn_Skill->onValueChanged().AddListener(page(1));
    for (int i = 0; i < 4; ++i)
        if (tabs[i])
            tabs[i]->onValueChanged().AddListener([this, i](bool on) {
                if (on) SetEquipPageIndex(i);
            });
    RefreshContent();
}

void UI_Handbook::SetPageIndex(int index) {
    if (index == mPageIndex) return;
    mPageIndex = index;
    RefreshContent();
}

void UI_Handbook::SetEquipPageIndex(int index) {
    if (index == mEquipPageIndex) return;
    mEquipPageIndex = index;
    RefreshContent();
}

bool UI_Handbook::Owned(const BaseItemData& item) const {
    GameManager* gm = LiveGameManager();
    return gm && gm->OnlineLink().IsOwnedItem(item);
}

void UI_Handbook::RefreshContent() {
    UI_WindowBase::SetShown(Handbook_Item_Desc.get(), false);
    mCurrentShowData = nullptr;
    if (mPageIndex == 0)
        LoadEquipPage();
    else
        LoadSkillPage();
}

void UI_Handbook::LoadEquipPage() {
    UI_WindowBase::SetShown(Handbook_Equip.get(), true);
    UI_WindowBase::SetShown(Handbook_Skill.get(), false);
    const std::vector<std::shared_ptr<BaseEquipmentData>>* lists[] = {&WeaponGoodDatas, &ArmorGoodDatas,
                                                                      &MicrochipGoodDatas, &WingmanGoodDatas};
    const auto& list = *lists[mEquipPageIndex >= 0 && mEquipPageIndex < 4 ? mEquipPageIndex : 0];
    Load<Handbook_Equip_ItemSAComponent, BaseEquipmentData>(Handbook_Equip_Item.get(), mEquipItemContainer, list, this,
                                                            [this](const BaseEquipmentData& e) { return Owned(e); });
    ResetScroll(ScrollView_Equip.get());
}

void UI_Handbook::LoadSkillPage() {
    UI_WindowBase::SetShown(Handbook_Skill.get(), true);
    UI_WindowBase::SetShown(Handbook_Equip.get(), false);
    Load<Handbook_Skill_ItemSAComponent, StageSkill>(
        Handbook_Skill_Item.get(), mSkillItemContainer, StageSkills, this,
        [](const StageSkill& s) { return s.IsImproved() ? s.IsUnlockImproved() : s.IsUnlockNormal(); });
    ResetScroll(ScrollView_Skill.get());
}

void UI_Handbook::ResetScroll(engine::ScrollRect* scroll) {
    GameManager* gm = LiveGameManager();
    if (!gm || !scroll) return;
    engine::Ref<engine::ScrollRect> target(scroll);
    gm->PushActionNextFrame([target] {
        if (!target) return;
        target->StopMovement();
        engine::Transform* content = target->content();
        if (!content)
            if (engine::Transform* found = target->transform()->Find("Viewport/Content")) content = found;
        if (content) content->SetLocalPosition({0, 0, 0});
    });
}

void UI_Handbook::ShowItemDesc(const std::shared_ptr<BaseItemData>& data, bool isOwned, engine::RectTransform* target) {
    GameRunningData* model = LiveRunningData();
    if (!data || !model || !Handbook_Item_Desc) return;
    if (!mSkillTextKept) {
        mSkillText = Text_Type ? Text_Type->text() : std::string();
        mSkillTextKept = true;
    }
    if (data == mCurrentShowData && Handbook_Item_Desc->gameObject()->activeSelf()) {
        UI_WindowBase::SetShown(Handbook_Item_Desc, false);
        mCurrentShowData = nullptr;
        return;
    }
    mCurrentShowData = data;
    UI_WindowBase::SetShown(Handbook_Item_Desc, true);
    WidgetSupport::SetText(Text_Name.get(), data->mName_());
    if (auto equipment = std::dynamic_pointer_cast<BaseEquipmentData>(data)) {
        UI_WindowBase::SetShown(Handbook_Desc_Equip_Item.get(), true);
        if (Handbook_Desc_Equip_Item) Handbook_Desc_Equip_Item->Init(equipment, isOwned);
        UI_WindowBase::SetShown(Handbook_Desc_Skill_Item.get(), false);
        if (Text_Name)
            Text_Name->SetColor(
                ColorExtension::GetNewColorWithIntValue(model->GetQualityColorByType(equipment->mQualityType_), 1));
        WidgetSupport::SetText(Text_Type.get(), equipment->mDescription_());
        std::string line;
        if (equipment->mGoodType_ == GoodType::eWingman)
            line = Format(model->GetShowText(kWingmanLine), equipment->GetAtkValue(0));
        else if (equipment->GetAdditionType() == BaseEquipmentData::AdditionType::eAtk)
            line = Format(model->GetShowText(kAtkLine), equipment->GetAtkValue(0));
        else
            line = Format(model->GetShowText(kHpLine), equipment->GetHpValue(0));
        const float width = Text_Desc ? dynamic_cast<engine::RectTransform*>(Text_Desc->transform())->rect().width : 0;
        const float size = Text_Desc ? static_cast<float>(Text_Desc->fontSize()) : 1;
        std::string text = isOwned ? Localizer::GetARText(line, width, size) : Mask(line);
        for (const ExtraSkill& extra : equipment->mExtraSkillList_) {
            if (!text.empty()) text += "\n";
            const std::string ability = Format(extra.mDescription_(), extra.mBaseVal_);
            text += isOwned ? ability : Mask(ability);
        }
        WidgetSupport::SetText(Text_Desc.get(), text);
    } else if (auto skill = std::dynamic_pointer_cast<StageSkill>(data)) {
        if (Text_Name)
            Text_Name->SetColor(
                ColorExtension::GetNewColorWithIntValue(model->GetQualityColorByType(QualityType::eWhite), 1));
        UI_WindowBase::SetShown(Handbook_Desc_Equip_Item.get(), false);
        UI_WindowBase::SetShown(Handbook_Desc_Skill_Item.get(), true);
        if (Handbook_Desc_Skill_Item) Handbook_Desc_Skill_Item->Init(skill, isOwned);
        WidgetSupport::SetText(Text_Type.get(), mSkillText);
        const std::string desc = skill->mDescription_();
        WidgetSupport::SetText(Text_Desc.get(), isOwned ? desc : Mask(desc));
    }
    engine::Transform* bg = TransformExtension::GetChildByName(Handbook_Item_Desc->transform(), "Bg_Item_Desc", false);
    auto* box = bg ? dynamic_cast<engine::RectTransform*>(bg) : nullptr;
    if (box && target) {
        const auto half = [](const std::array<engine::Vector3, 4>& c) {
            return engine::Vector2((c[2].x - c[0].x) / 2, (c[2].y - c[0].y) / 2);
        };
        ItemSize = half(target->GetWorldCorners());
        DescBoxSize = half(box->GetWorldCorners());
    }
    if (!target) return;
    const engine::Vector3 p = target->position();
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 v =
        camera ? camera->WorldToViewportPoint(target->TransformPoint(p)) : engine::Vector3(0.5f, 0.5f, 0);
    Handbook_Item_Desc->transform()->SetPosition(DescBoxPosition(p, v, ItemSize, DescBoxSize));
}

void UI_Handbook::CloseWindow() {
    if (closed_) return;
    closed_ = true;
    CloseRefusingClicks();
}

ENGINE_REGISTER_TYPE(UI_Handbook);

}  // namespace game

ENGINE_RESET_HOOK(&game::UI_Handbook::Internal_Reset)
