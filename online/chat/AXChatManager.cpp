// The chat side of the manager: settings, emoji lookups, the text helpers and the gift tags.
#include "online/chat/AXChatManager.h"

#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "online/BackEnd.h"
#include "online/OnlineSettings.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "ui/widgets/EmojiText.h"
#include "ui/widgets/EquipLink.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

namespace {

// The widgets and the model reach the chat manager through its links; like every request for it, the first
// makes it.
[[maybe_unused]] const bool kChatLinksMade = [] {
    Link<IAXChatManager>::InstallMaker([]() -> IAXChatManager* { return AXChatManager::GetInstance(); });
    // The running data is a member of the manager, so asking for either link leads to the same
    // single object. A missing manager is passed on as null.
    Link<IAXChatRunningData>::InstallMaker([]() -> IAXChatRunningData* {
        AXChatManager* chat = AXChatManager::GetInstance();
        return chat ? &chat->GetAXChatRunningData() : nullptr;
    });
    // The value only gives the constant something to hold; initialising it is what runs the
    // installation at program start.
    return true;
}();

}  // namespace

// The random draw, the clocks and the user id are kept as functions, so each is asked when it is
// needed and not once at construction. mDraw_ includes its upper bound: a draw from 1 to 3 asks
// for Range(1, 4), so hi must stay below the largest int.
AXChatManager::AXChatManager()
    : mAppId_(OnlineSettings::Get().applicationId),
      mDraw_([](int lo, int hi) { return engine::Random::Range(lo, hi + 1); }),
      mClockMs_([] {
          // Chosen on each call: the device's UTC time serves while there is no game manager, and
          // the manager's time as soon as there is one.
          GameManager* gm = LiveGameManager();
          return gm ? gm->GetTimeStamp(true) : static_cast<std::uint64_t>(engine::Clock::UtcNowMs());
      }),
      // The device clock, not the host's: a seeded run draws the same robot.
      mLocalTicks_(
          [] { return engine::Clock::LocalNowMs() * engine::Clock::kTicksPerMs + engine::Clock::kUnixEpochTicks; }),
      mSelfUuid_([] { return BackEnd::mLoginUuid(); }) {}

void AXChatManager::Awake() {
    mChatBinding_ = Link<IAXChatManager>::Bind(*this);
    mRegistryBinding_ = Link<IAXChatRunningData>::Bind(mAXChatRunningData_);
}

void AXChatManager::OnDestroy() {
    // Both links are released before the base class clears up, so that neither still leads to a
    // manager, or to its member data, that is going away.
    mChatBinding_.Release();
    mRegistryBinding_.Release();
    Singleton<AXChatManager>::OnDestroy();
}

void AXChatManager::InitChatSdk() {
    if (const auto extra = NimboSdk::Instance().GetExtraData(); extra && !extra->empty()) {
        // Parsing without exceptions turns malformed text into a value that is not an object, so
        // both server addresses then keep what they had.
        const nlohmann::json j = nlohmann::json::parse(*extra, nullptr, false);
        if (j.is_object()) {
            // The type is checked first because get would throw on a number or null.
            if (auto it = j.find("chat"); it != j.end() && it->is_string()) mChatServer_ = it->get<std::string>();
            if (auto it = j.find("pvp"); it != j.end() && it->is_string()) mChatCloudServer_ = it->get<std::string>();
        }
    }
    // Replaces the id that the constructor took from the settings, whether or not the extra data
    // could be read.
    mAppId_ = NimboSdk::Instance().GetConfig(1);
    mGMServer_ = OnlineSettings::Get().requestRoot;
}

// Compares the whole text with each emoji's tag and answers its key in the table, or -1. Emojis
// with an empty tag are passed over, so an empty text matches none.
int AXChatManager::SearchTargetStrIsEmojiStr(const std::string& targetStr) const {
    for (const auto& [index, emoji] : mAXChatRunningData_.mEmojiDataDic_)
        if (emoji && !emoji->mTagStr_.empty() && emoji->mTagStr_ == targetStr) return index;
    return -1;
}

int AXChatManager::GetLinesByText(engine::Text* text, const std::string& str) {
    return EmojiText::GetLinesByText(text, str);
}

std::shared_ptr<IBaseEquipmentData> AXChatManager::GetEquipByJson(std::string_view str) {
    return EquipLink::GetEquipByJson(str);
}

int AXChatManager::CheckEquipmentNumberByQualityType(const std::vector<std::shared_ptr<IBaseEquipmentData>>& dataList,
                                                     QualityType type) {
    // Null entries are allowed in the list and are not counted.
    return static_cast<int>(std::count_if(dataList.begin(), dataList.end(),
                                          [type](const auto& e) { return e && e->GetQualityType() == type; }));
}

std::string AXChatManager::GiftTag(ChatGiftType type) const {
    switch (type) {
        case ChatGiftType::eLuckyGift:
            return mLuckyGiftCode_;
        case ChatGiftType::ePayMoneyGift:
            return mPayMoneyGiftCode_;
    }
    // Reached only by a value outside the two named types, such as a number cast to the enum.
    return {};
}

// Only remembers the tag of the chosen gift. Before initialisation, or outside a room, the
// previous tag stays.
void AXChatManager::SendChatGift(ChatGiftType type) {
    if (!mHasInit || !mHasJoinRoom_) return;
    mLastGiftTag_ = GiftTag(type);
}

void AXChatManager::SendEuqipmentMassage(const std::string& json) {
    // No transport: the message is built and dropped.
    (void)("[" + json + "]");
}

void AXChatManager::SetPvpFriendlyType(int type) {
    // The range is checked before the cast, so no value without a meaning gets into the field: 4
    // is taken over, while 5 and -1 become eNormal.
    mPvpFriendlyType_ = (type >= 0 && type <= 4) ? static_cast<PvpFriendlyType>(type) : PvpFriendlyType::eNormal;
}

// Follows the same range rule but has a field of its own, so a later SetPvpFriendlyType does not
// alter it.
void AXChatManager::SetPvpFriendlyStakePaid(int type) {
    mPaidPvpStake_ = (type >= 0 && type <= 4) ? static_cast<PvpFriendlyType>(type) : PvpFriendlyType::eNormal;
}

}  // namespace game
