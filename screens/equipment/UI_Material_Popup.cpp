/*
 * Fills one detail window from either an item or a piece of equipment, through a shared step for
 * icon, name and description. The two entry points differ in the count label and the background.
 */
#include "screens/equipment/UI_Material_Popup.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "model/GameRunningData.h"
#include "ui/UI_Window.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void UI_Material_Popup::ShowNameAndIcon(IBaseItemData& data) {
    data.GetIcon(WidgetSupport::IntoImage(Icon_Material.get()));
    WidgetSupport::SetText(Text_TMP_MaterialName.get(), data.GetName());
    WidgetSupport::SetText(Text_TMP_Desc.get(), data.GetDescription());
}

// The count goes through the label's own format, so text around the number comes from the label.
void UI_Material_Popup::InitWithData(const std::shared_ptr<IItemData>& data) {
    if (!data) return;
    ShowNameAndIcon(*data);
    if (Text_TMP_MaterialNum)
        Text_TMP_MaterialNum->SetText(Format(WidgetSupport::LabelFormat(Text_TMP_MaterialNum.get()), data->GetCount()));
}

// The background follows the quality type and is set from a callback, which holds its own copy of
// the image setter. The count label is emptied, so a number from an earlier item does not linger.
void UI_Material_Popup::InitWithEquipData(const std::shared_ptr<IBaseEquipmentData>& data) {
    if (!data) return;
    ShowNameAndIcon(*data);
    if (GameRunningData* model = LiveRunningData())
        model->GetBackIconByType(data->GetQualityType(),
                                 [into = WidgetSupport::IntoImage(Bg_Material.get())](engine::Sprite* sprite) {
                                     into(engine::Ref<engine::Sprite>(sprite));
                                 });
    WidgetSupport::SetText(Text_TMP_MaterialNum.get(), "");
}

void UI_Material_Popup::Init() {
    if (Btn_Material_Close) Btn_Material_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    RegisterBackKey([this] { CloseWindow(); });
}

// Button, panel and back key share this path, and left_ keeps a second trigger from starting the
// run-out again.
void UI_Material_Popup::CloseWindow() {
    if (left_) return;
    left_ = true;
    if (Btn_Material_Close) Btn_Material_Close->SetInteractable(false);
    if (Panel) Panel->OnClick = nullptr;
    RefuseClicksUntilDestroyed();
    if (auto* window = GetComponent<UI_Window>()) window->RunOutAction();
}

ENGINE_REGISTER_TYPE(UI_Material_Popup);

}  // namespace game
