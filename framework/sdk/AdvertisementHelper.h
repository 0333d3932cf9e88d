#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace game {

// Whether an interstitial or the launch banner may show: one pacing clock for every placement, one remote
// switch per placement, and the launch count.
class AdvertisementHelper {
public:
    static constexpr const char* kLaunchTimesKey = "_launchTimes_";

    // Seconds since 1970 UTC of the last interstitial request let through (or of the first launch ever).
    static std::int64_t _preShowInterstitialADTime;

    static void Initialize();
    static void ShowBannerOnLaunch();
    static int InterstitialShowGapTime();
    static std::int64_t GetTimeStamp();

    static void ShowInterstitialAD(const std::string& tag);
    static void ShowInterstitialAD(const std::string& tag, const std::string& remoteConfig);
    // With the window's full type name as the placement tag. Windows only: a text tag must not land here.
    template <class Window>
    requires std::is_polymorphic_v<Window>
    static void ShowInterstitialAD(const Window& window) { ShowInterstitialAD(TypeName(typeid(window))); }

    static void ShowInterLevelStart();
    static void ShowInterSkillSelect();
    static void ShowInterStageShop();
    static void ShowInterExitLevel();
    static void ShowInterLevelEnd();
    static void ShowInterDailyTask();
    static void ShowInterPathwayToGlory();
    static void ShowInterDispatchMission();
    static void ShowInterEndlessMode();
    static void ShowInterBattlePass();
    static void ShowInterPanelClose();

    // Process state back to its start (a reset hook).
    static void Internal_Reset() { _preShowInterstitialADTime = 0; }

private:
    static std::string TypeName(const std::type_info& type);
};

}  // namespace game
