#pragma once

#include "ui_holders/Btn_Emoji_ItemSAComponent_Generated.h"

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/InputField.h"
#include "ui/links/ChatLinks.h"

#include <memory>

namespace game {

// One emoji of the more panel: a click appends its tag to the chat input, up to five emoji.
class Btn_Emoji_ItemSAComponent : public Btn_Emoji_ItemSAComponent_Generated {
public:
    static constexpr int kMaxEmoji = 5;

    std::shared_ptr<IAXChatEmojiData> mEmojiData_;
    engine::Ref<engine::InputField> mInputField_;

    void InitData(int index, engine::InputField* field);
    void OnClick();

    static void Reflect(engine::TypeBuilder<Btn_Emoji_ItemSAComponent>&) {}

protected:
    void Start() override;
};

}  // namespace game
