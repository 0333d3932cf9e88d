/*
 * Fills one event line from its record: Show picks the percent by direction, joins the localised
 * event name with a direction word from the running model, then colours the percent. Each control
 * is tested before its text or colour is set, so a layout without one of them still gets the rest.
 */
#include "screens/modes/Text_Buff_DescSAComponent.h"

#include "controller/LiveGameManager.h"
#include "framework/ColorExtension.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/records/HonorRoadEventData.h"
#include "screens/ScreenControls.h"
#include "screens/modes/ProvingGroundRules.h"
#include "ui/UI_WindowBase.h"

#include <string>

namespace game {

namespace {

const engine::Color kShortColour = ColorExtension::GetNewColorWithIntValue(0x80E0FF, 1);
const engine::Color kReachedColour = ColorExtension::GetNewColorWithIntValue(0x6FFF28, 1);

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void Text_Buff_DescSAComponent::Show(const HonorRoadEventData& event, int buffType, int flag) {
    const bool buff = buffType == 0;
    // Any buffType other than 0 reads the debuff value here, and the colour below follows the same
    // test.
    SetText(Text_Buff_Num, std::to_string(buff ? event.mBuffValue_ : event.mDebuffValue_) + "%");
    const std::string name = Localizer::Get(event.mName_);
    // An event with only one direction has no direction word and no percent.
    if (event.mBuffValue_ != 0 && event.mDebuffValue_ != 0) {
        const GameRunningData* model = LiveRunningData();
        // Without a running model the word stays empty and the event name is still shown.
        const std::string word = model ? model->GetShowText(ProvingGround::DirectionWordText(buffType, flag)) : "";
        SetText(SrcType, name + " " + word);
    } else {
        SetText(SrcType, name);
        UI_WindowBase::SetShown(Text_Buff_Num, false);
    }
    if (Text_Buff_Num) Text_Buff_Num->SetColor(buff ? kReachedColour : kShortColour);
    UI_WindowBase::SetShown(Icon_Buff, false);
    UI_WindowBase::SetShown(Icon_Debuff, false);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::Text_Buff_DescSAComponent)
