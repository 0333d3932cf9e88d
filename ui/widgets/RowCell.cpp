/*
 * Binds one bag record to a cell and turns taps on it into popups. SetData chooses the face from
 * the record's kind and keeps the record in mData; the click handlers installed by Start read
 * mData back when the tap comes, so rebinding the cell needs no new listeners. Equipment goes
 * through painter_ and then ShowHints, while a material sets its own count and asks for its icon
 * under materialToken_. Awake has to read the level label before a paint can overwrite it.
 */
#include "ui/widgets/RowCell.h"

#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/links/IGameManager.h"
#include "ui/links/IGameRunningData.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

// A slot counts as free when the running data holds no equipment at that position.
bool SlotFree(EquipGoodPos pos) {
    return RunningData().GetEquipmentByPos(pos) == nullptr;
}

// Whether a slot of the piece's kind is free (skill slots open at stages above 3 and from 8).
bool CanEquip(GoodType good) {
    // Paired kinds need just one free side. For skills the stage is tested per side: at stage 5
    // with the left slot taken and the right one empty the answer is false, because the right side
    // counts from stage 8. Kinds without a case cannot be equipped and give false.
    switch (good) {
        case GoodType::eWeapon:
            return SlotFree(EquipGoodPos::eWeapon);
        case GoodType::eAmor:
            return SlotFree(EquipGoodPos::eArmor);
        case GoodType::eMicrochip:
            return SlotFree(EquipGoodPos::eLeftMicrochip) || SlotFree(EquipGoodPos::eRightMicrochip);
        case GoodType::eWingman:
            return SlotFree(EquipGoodPos::eLeftWingman) || SlotFree(EquipGoodPos::eRightWingman);
        case GoodType::eSkillEq: {
            const int stage = RunningData().mAchieveStage();
            return (SlotFree(EquipGoodPos::eLeftSkill) && stage > 3) ||
                   (SlotFree(EquipGoodPos::eRightSkill) && stage >= 8);
        }
        default:
            return false;
    }
}

}  // namespace

void RowCell::Awake() {
    // The label's text serves as the format for the level, so it is taken before SetData hands the
    // same label to the painter.
    lvStr = WidgetSupport::LabelFormat(TextEquipLv.get());
}

void RowCell::SetData(const std::shared_ptr<IBaseItemData>& data) {
    // A null record leaves the cell showing what it had. A filler record hides both faces, and
    // other unknown kinds are ignored; in these cases mData is not replaced.
    if (!data) return;
    if (data->GetDataTypeIndex() == kFillerTable) return Hide();
    const BaseItemType kind = data->GetBaseItemType();
    if (kind != BaseItemType::eItem && kind != BaseItemType::eEquipment) return;
    mData = data;
    if (kind == BaseItemType::eItem) {
        // The cell may have shown equipment before, so the painter's state is dropped before the
        // material face takes over.
        painter_.Invalidate();
        UI_WindowBase::SetShown(EquipItem.get(), false);
        UI_WindowBase::SetShown(MaterialItem.get(), true);
        WidgetSupport::SetText(TextMaterialNum.get(), Format("x{0}", data->GetCount()));
        *materialToken_ += 1;
        if (IconMaterial)
            data->GetIcon(WidgetSupport::Guarded(materialToken_, WidgetSupport::IntoImage(IconMaterial.get())));
        return;
    }
    auto equipment = RecordAs<IBaseEquipmentData>(data);
    if (!equipment) return;
    UI_WindowBase::SetShown(EquipItem.get(), true);
    UI_WindowBase::SetShown(MaterialItem.get(), false);
    engine::Image* frame = EquipItem ? EquipItem->GetComponent<engine::Image>() : nullptr;
    painter_.Paint({frame, BgEquipType.get(), IconEquipType.get(), BgSkill.get(), IconSkill.get(), IconEquip.get(),
                    mEdgeEffect.get(), TextEquipLv.get(), IconEquip.get()},
                   equipment, lvStr);
    ShowHints(*equipment);
}

void RowCell::ShowHints(IBaseEquipmentData& equipment) {
    // The new mark wins over the can-equip mark. Drawing clears the flag on the record itself, so
    // drawing the same record again takes the lower branch and shows the can-equip hint if a slot
    // is free.
    if (equipment.IsNew()) {
        UI_WindowBase::SetShown(MarkNew.get(), true);
        UI_WindowBase::SetShown(MarkEquip.get(), false);
        equipment.SetNew(false);  // new only to the first bag slot that draws it
        return;
    }
    UI_WindowBase::SetShown(MarkNew.get(), false);
    UI_WindowBase::SetShown(MarkEquip.get(), CanEquip(equipment.GetGoodType()));
}

void RowCell::Hide() {
    UI_WindowBase::SetShown(EquipItem.get(), false);
    UI_WindowBase::SetShown(MaterialItem.get(), false);
}

void RowCell::SetTutorTransform() {
    if (EquipItem) WidgetSupport::AddTutorTarget("First", EquipItem->transform());
}

void RowCell::Start() {
    if (EquipItem) EquipItem->onClick().AddListener([this] { OnEquipClick(); });
    if (MaterialItem) MaterialItem->onClick().AddListener([this] { OnMaterialClick(); });
}

void RowCell::OnEquipClick() {
    auto equipment = RecordAs<IBaseEquipmentData>(mData);
    if (!equipment) return;
    // With the popup already open the tap neither reopens it nor changes the last opened cell, but
    // the tracking and the hiding of the new mark below still run.
    if (!WidgetSupport::IsPopUpOpen(WindowNames::kUI_Equip_Popup)) {
        if (auto* popup = WidgetSupport::OpenPopUp<IUI_Equip_Popup>(WindowNames::kUI_Equip_Popup))
            popup->InitWithData(equipment, -1);
        RunningData().SetLastOpenedEquipCell(this);
        if (WidgetSupport::RunningTutorialName() == "Equip")
            GameController().DoFirstTimeDotLogic("FirstTime103_Heavyshell");
    }
    if (GameController().mIsStartEquipment())
        NimboSdk::Instance().TrackEvent("First_Level20", "teach,Lead7_Heavyshell");
    UI_WindowBase::SetShown(MarkNew.get(), false);
}

void RowCell::OnMaterialClick() {
    auto item = RecordAs<IItemData>(mData);
    if (!item) return;
    if (auto* popup = WidgetSupport::OpenPopUp<IUI_Material_Popup>(WindowNames::kUI_Material_Popup))
        popup->InitWithData(item);
}

// Lists the widget references. mData and lvStr stay out because SetData and Awake fill them at run
// time.
void RowCell::Reflect(engine::TypeBuilder<RowCell>& t) {
    t.Field("EquipItem", &RowCell::EquipItem);
    t.Field("BgSkill", &RowCell::BgSkill);
    t.Field("IconSkill", &RowCell::IconSkill);
    t.Field("IconEquip", &RowCell::IconEquip);
    t.Field("BgEquipType", &RowCell::BgEquipType);
    t.Field("IconEquipType", &RowCell::IconEquipType);
    t.Field("TextEquipLv", &RowCell::TextEquipLv);
    t.Field("MarkNew", &RowCell::MarkNew);
    t.Field("MarkEquip", &RowCell::MarkEquip);
    t.Field("mEdgeEffect", &RowCell::mEdgeEffect);
    t.Field("MaterialItem", &RowCell::MaterialItem);
    t.Field("IconMaterial", &RowCell::IconMaterial);
    t.Field("TextMaterialNum", &RowCell::TextMaterialNum);
}

ENGINE_REGISTER_TYPE(RowCell);

}  // namespace game
