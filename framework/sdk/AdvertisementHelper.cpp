/*
 * Decides when the launch banner and interstitial ads are requested from NimboSdk. Initialize
 * counts the launch, and ShowBannerOnLaunch compares that count with a remote threshold, so
 * Initialize has to run first. The placement methods pass a tag and a remote switch to
 * ShowInterstitialAD; if the switch is on, the request must also clear one time gap shared by all
 * placements.
 */
#include "framework/sdk/AdvertisementHelper.h"

#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/SDKHelper.h"
#include "platform/engine/Clock.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"

#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace game {

// Kept in memory only, so it is 0 again in each new process.
std::int64_t AdvertisementHelper::_preShowInterstitialADTime = 0;

void AdvertisementHelper::Initialize() {
    const int launchTimes = engine::PlayerPrefs::GetInt(kLaunchTimesKey, 0);
    // Only the very first launch starts the clock here, which makes a new player wait one full gap
    // before the first interstitial. The stored count must be read before it is raised below.
    if (launchTimes == 0) _preShowInterstitialADTime = GetTimeStamp();
    engine::PlayerPrefs::SetInt(kLaunchTimesKey, launchTimes + 1);
}

void AdvertisementHelper::ShowBannerOnLaunch() {
    // The count already includes this launch: with banner_start at 2, the first launch has 1 and
    // shows nothing, and the second shows the banner.
    if (engine::PlayerPrefs::GetInt(kLaunchTimesKey, 0) >= SDKHelper::GetRemoteConfigInt("banner_start")) {
        NimboSdk::Instance().ShowBanner(NimboSdk::POS_BANNER_MIDDLE_BOTTOM);
    }
}

int AdvertisementHelper::InterstitialShowGapTime() {
    return SDKHelper::GetRemoteConfigInt("inter_interval");
}

std::int64_t AdvertisementHelper::GetTimeStamp() {
    // Rounds to the nearest second: 1499 ms gives 1 and 1500 ms gives 2.
    return std::llround(static_cast<double>(engine::Clock::UtcNowMs()) / 1000.0);
}

void AdvertisementHelper::ShowInterstitialAD(const std::string& tag) {
    const std::int64_t now = GetTimeStamp();
    // With the last request at 1000 and a gap of 60, 1059 is refused and 1060 goes through. A
    // refused request leaves the clock alone, so repeated tries do not lengthen the wait.
    if (now < _preShowInterstitialADTime + InterstitialShowGapTime()) return;
    _preShowInterstitialADTime = now;
    NimboSdk::Instance().ShowAd(tag);
}

void AdvertisementHelper::ShowInterstitialAD(const std::string& tag, const std::string& remoteConfig) {
    if (SDKHelper::GetRemoteConfigBoolean(remoteConfig)) ShowInterstitialAD(tag);
}

void AdvertisementHelper::ShowInterLevelStart() {
    ShowInterstitialAD("LevelStart", "inter_level_start");
}
void AdvertisementHelper::ShowInterSkillSelect() {
    ShowInterstitialAD("SkillSelected", "inter_skill_selected");
}
void AdvertisementHelper::ShowInterStageShop() {
    ShowInterstitialAD("StageShop", "inter_inlevel_exchange");
}
void AdvertisementHelper::ShowInterExitLevel() {
    ShowInterstitialAD("ExitLevel", "inter_exit_in_level");
}
void AdvertisementHelper::ShowInterLevelEnd() {
    ShowInterstitialAD("LevelEnd", "inter_level_end");
}
void AdvertisementHelper::ShowInterDailyTask() {
    ShowInterstitialAD("CloseTask", "inter_close_task");
}
void AdvertisementHelper::ShowInterPathwayToGlory() {
    ShowInterstitialAD("CloseGlory", "inter_close_glory");
}
void AdvertisementHelper::ShowInterDispatchMission() {
    ShowInterstitialAD("CloseDispatchMission", "inter_close_dispatch");
}
void AdvertisementHelper::ShowInterEndlessMode() {
    ShowInterstitialAD("EndlessModeClose", "inter_close_endless");
}
void AdvertisementHelper::ShowInterBattlePass() {
    ShowInterstitialAD("BattlePassClose", "inter_close_battlepass");
}
void AdvertisementHelper::ShowInterPanelClose() {
    ShowInterstitialAD("PanelClose", "inter_close_other");
}

std::string AdvertisementHelper::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates the text with malloc, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string_view full = status == 0 && name ? std::string_view(name.get()) : std::string_view(type.name());
    // Dotted, the way type names are written elsewhere in the game ("game.UI_Shop").
    std::string dotted;
    for (std::size_t i = 0; i < full.size(); ++i) {
        // Skips both colons and writes one dot, so "game::UI_Shop" becomes "game.UI_Shop". At the
        // last character compare looks at what is left and cannot match.
        if (full.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += full[i];
        }
    }
    return dotted;
}

ENGINE_RESET_HOOK(&AdvertisementHelper::Internal_Reset)

}  // namespace game
