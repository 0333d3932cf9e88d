/*
 * Ties one emoji to the chat input: InitData stores the field and the emoji's data and sets the
 * icon once that data is ready, and a click appends the emoji's tag to the field's text.
 */
#include "screens/social/Btn_Emoji_ItemSAComponent.h"

#include "online/chat/AXChatManager.h"
#include "platform/ui/Image.h"
#include "screens/ScreenControls.h"
#include "ui/widgets/EmojiText.h"

namespace game {

void Btn_Emoji_ItemSAComponent::InitData(int index, engine::InputField* field) {
    mInputField_ = field;
    AXChatManager* chat = AXChatManager::IsInstantiated() ? AXChatManager::GetInstance() : nullptr;
    mEmojiData_ = chat ? chat->GetAXChatRunningData().GetEmojiDataByIndex(index) : nullptr;
    // Without a chat manager or an emoji at this index the button gets no icon, and OnClick
    // returns early.
    if (!mEmojiData_) return;
    // The callback may run late, so it keeps no ownership of the emoji and tests both it and the
    // button before use.
    std::weak_ptr<IAXChatEmojiData> weak = mEmojiData_;
    mEmojiData_->DoAsyncDataReady([self = engine::Ref<Btn_Emoji_ItemSAComponent>(this), weak] {
        const auto emoji = weak.lock();
        if (!self || !emoji) return;
        // A button under a hidden page has not bound its children yet: its image is found by path.
        if (auto* image = ScreenControls::Find<engine::Image>(self->transform(), "SrcType"))
            image->SetSprite(emoji->mIcon());
    });
}

void Btn_Emoji_ItemSAComponent::Start() {
    Btn_Emoji_ItemSAComponent_Generated::Start();
    if (SrcType) SrcType->onClick().AddListener([this] { OnClick(); });
}

void Btn_Emoji_ItemSAComponent::OnClick() {
    if (!mInputField_ || !mEmojiData_) return;
    auto* text = dynamic_cast<EmojiText*>(mInputField_->textComponent());
    if (!text || text->mEmojiNum_ > kMaxEmoji) return;
    mInputField_->SetText(mInputField_->text() + mEmojiData_->mTagStr());
}

ENGINE_REGISTER_TYPE(Btn_Emoji_ItemSAComponent);

}  // namespace game
