#pragma once

#include "ui_holders/UI_Feedback_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// A feedback text box. Confirm shows only while there is text; nothing is sent anywhere yet.
class UI_Feedback : public UI_Feedback_Generated {
public:
    void Init() override;
    void TextChange(const std::string& text);
    // Waits one frame; sends nothing.
    engine::Routine PostEmail();

    static void Reflect(engine::TypeBuilder<UI_Feedback>& t);

private:
    void CloseDialog();
};

}  // namespace game
