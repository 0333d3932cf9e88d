// A PvP participant record comes from another player: any text gives a checked record or nothing, and a record
// that is read writes back to a text that reads as the same record.
// seeds: online/tests/ChatManagerTest.cpp
// dict: json
#include "online/chat/AXChatManager.h"
#include "platform/engine/Log.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool Same(const game::PvpInfo& a, const game::PvpInfo& b) {
    return a.mName == b.mName && a.mCurWave_ == b.mCurWave_ && a.mPlayerHp_ == b.mPlayerHp_ &&
           a.mMaxPlayerHp_ == b.mMaxPlayerHp_ && a.mCurGetSkillList_ == b.mCurGetSkillList_ &&
           a.mUseAtkSkillList_ == b.mUseAtkSkillList_ && a.mOverTag_ == b.mOverTag_ && a.mTalkTag_ == b.mTalkTag_;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
    const auto info = game::AXChatManager::ReadPvpInfo("fuzz-peer", testsupport::FuzzText(data, size));
    if (!info) return 0;
    FUZZ_CHECK(info->mCurWave_ >= 0);
    FUZZ_CHECK(info->mTalkTag_ >= 0 && info->mTalkTag_ <= 3);
    const std::string text = game::AXChatManager::PvpInfoToJson(*info);
    const auto again = game::AXChatManager::ReadPvpInfo("fuzz-peer", text);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(Same(*info, *again));
    FUZZ_CHECK(game::AXChatManager::PvpInfoToJson(*again) == text);
    return 0;
}
