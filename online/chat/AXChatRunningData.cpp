/*
 * Builds the registry of chat emoji from the game tables and hands its entries out by index.
 * InitAvatarData makes one shared entry for each table row; Init reads the tag at once and starts
 * an icon load that ends in OnIconLoaded. A caller that needs the icon registers through
 * DoAsyncDataReady, whether the load has ended or not.
 */
#include "online/chat/AXChatRunningData.h"

#include "model/items/BaseItemData.h"
#include "model/links/KeyedAssetLoader.h"
#include "platform/engine/Log.h"

#include <exception>
#include <string_view>

namespace game {

namespace {

constexpr int kTagColumn = 0;
constexpr int kIconColumn = 1;

}  // namespace

// The object must already be owned by a shared_ptr; otherwise weak_from_this is empty and the
// finished load finds no entry to fill.
void AXChatEmojiData::Init(int index) {
    mIndex_ = index;
    const VornGameData vorn = BaseItemData::GetVornData();
    mTagStr_ = std::string(vorn.GetGameDataString(VornGameDataId::GD_TYPE_Chat_Emoji, index, kTagColumn));
    const std::string address(
        vorn.GetGameDataSprite(VornGameDataId::GD_TYPE_Chat_Emoji, index, kIconColumn).value_or(""));
    // The load may end after the registry was rebuilt: only a live entry takes its icon.
    std::weak_ptr<AXChatEmojiData> self = weak_from_this();
    KeyedAssetLoader::GetAssetAsync<engine::Sprite>(address, [self](engine::Sprite* icon) {
        if (auto live = self.lock()) live->OnIconLoaded(icon);
    });
}

void AXChatEmojiData::OnIconLoaded(engine::Sprite* icon) {
    mIcon_ = icon;
    if (OnAsyncDataReady) OnAsyncDataReady();
    mIsAsyncDataReady_ = true;
}

void AXChatEmojiData::DoAsyncDataReady(std::function<void()> ready) {
    OnAsyncDataReady = std::move(ready);
    if (OnAsyncDataReady && mIsAsyncDataReady_) OnAsyncDataReady();
}

void AXChatRunningData::InitAvatarData() {
    // Emptied before the count is read, so when that read throws, the registry stays empty and
    // GetEmojiDataByIndex answers null.
    mEmojiDataDic_.clear();
    int rows = 0;
    try {
        rows = BaseItemData::GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_Chat_Emoji);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("AXChatRunningData: no emoji table: ") + e.what());
        return;
    }
    for (int i = 0; i < rows; ++i) {
        auto emoji = std::make_shared<AXChatEmojiData>();
        mEmojiDataDic_[i] = emoji;
        emoji->Init(i);
    }
}

std::shared_ptr<IAXChatEmojiData> AXChatRunningData::GetEmojiDataByIndex(int index) const {
    auto it = mEmojiDataDic_.find(index);
    return it == mEmojiDataDic_.end() ? nullptr : it->second;
}

}  // namespace game
