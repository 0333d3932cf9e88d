#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/TextLabel.h"

#include <string>

namespace game {

// The text of a floating battle number (healing numbers, effect texts), taken from the controller's pools.
class SceneTextControl : public engine::Behaviour {
public:
    engine::Ref<engine::TextLabel> mTextCom_;

    void SetText(const std::string& text);
    void SetText(int value) { SetText(std::to_string(value)); }
    engine::TextLabel* GetText() const { return mTextCom_.get(); }

    static void Reflect(engine::TypeBuilder<SceneTextControl>&) {}

protected:
    void Awake() override { mTextCom_ = GetComponent<engine::TextLabel>(); }
};

}  // namespace game
