#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "ui/links/ChatLinks.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace game {

// One emoji of table 76: its tag text and its icon, loaded over frames.
class AXChatEmojiData : public IAXChatEmojiData, public std::enable_shared_from_this<AXChatEmojiData> {
public:
    bool mIsAsyncDataReady_ = false;
    std::function<void()> OnAsyncDataReady;
    int mIndex_ = 0;
    std::string mTagStr_;
    engine::Ref<engine::Sprite> mIcon_;

    // Reads the row's tag and starts the icon load.
    void Init(int index);
    std::string GetTagStr() const { return mTagStr_; }
    engine::Ref<engine::Sprite> GetIcon() const { return mIcon_; }

    std::string mTagStr() const override { return mTagStr_; }
    engine::Ref<engine::Sprite> mIcon() const override { return mIcon_; }
    // Replaces any earlier callback; runs it at once when the icon is already there.
    void DoAsyncDataReady(std::function<void()> ready) override;
    // The end of the icon load (the loader's callback; public so a load can be completed by hand).
    void OnIconLoaded(engine::Sprite* icon);
};

// The emoji registry, by index in table order.
class AXChatRunningData : public IAXChatRunningData {
public:
    std::map<int, std::shared_ptr<AXChatEmojiData>> mEmojiDataDic_;

    // Rebuilt from table 76 of the second container.
    void InitAvatarData();
    void InitData() { InitAvatarData(); }
    const std::map<int, std::shared_ptr<AXChatEmojiData>>& GetAllEmojiData() const { return mEmojiDataDic_; }
    std::shared_ptr<IAXChatEmojiData> GetEmojiDataByIndex(int index) const override;
};

}  // namespace game
