// A chat message is parsed for equipment links and emoji tags, laid out, and its pictures and link boxes
// placed: any text must pass through without a crash or an out-of-range read.
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FakeUiLinks.h"
#include "ui/widgets/EmojiText.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static testsupport::FakeGameRunningData model;
    static testsupport::FakeChat chat;
    static const bool ready = [] {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        model.rowCounts[3] = 40;
        model.makers[3] = [](int row, int) { return testsupport::MakeEquip(3, row); };
        chat.tags = {"{smil}", "{cry!}", "{wink}"};
        return true;
    }();
    (void)ready;
    static auto b1 = game::Link<game::IGameRunningData>::Bind(model);
    static auto b2 = game::Link<game::IAXChatManager>::Bind(chat);
    static auto b3 = game::Link<game::IAXChatRunningData>::Bind(chat);
    static engine::Ref<game::EmojiText> text = [] {
        engine::GameObject* go = engine::GameObject::Create("Chat", nullptr, true);
        dynamic_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({320, 200});
        return engine::Ref<game::EmojiText>(go->AddComponent<game::EmojiText>());
    }();
    text->SetText(std::string(reinterpret_cast<const char*>(data), size));
    text->vertices();
    engine::Runtime::RunFrames(1, 1.0 / 60.0);
    return 0;
}
