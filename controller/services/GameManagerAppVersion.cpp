// The application's version, the daily update check and the display quality.
#include "controller/GameManager.h"
#include "framework/ScreenManager.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

#include <charconv>

namespace game {

// The name is kept after the first answer that isn't empty; until then each call asks the SDK
// again.
std::string GameManager::AppVersion() {
    if (appVersion_.empty()) appVersion_ = NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_VERSION_NAME);
    return appVersion_;
}

// The whole code has to read as one int: "412" gives 412, while "412b", an empty code or one too
// large for an int gives 0.
int GameManager::AppVersionInt() {
    const std::string code = NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_VERSION_CODE);
    int v = 0;
    const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), v);
    return ec == std::errc() && end == code.data() + code.size() ? v : 0;
}

// The dots are dropped and the rest is read as one number, so "1.2.3" gives 123. A letter, a
// missing version or an overflow gives 0.
int GameManager::versionStr2Int(const std::string& version) {
    std::string digits;
    for (const char c : version)
        if (c != '.') digits += c;
    int v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    return !digits.empty() && ec == std::errc() && end == digits.data() + digits.size() ? v : 0;
}

void GameManager::CheckAppUpdate() {
    if (!mIsOpenUpdateTip) return;
    const std::string store = NimboSdk::Instance().GetAppStoreVersion();
    if (store.empty() || versionStr2Int(AppVersion()) >= versionStr2Int(store)) return;
    // Strictly more than 86400 must have passed since the last tip; at exactly 86400 the check
    // still returns.
    if (static_cast<std::int64_t>(GetTimeStamp(false)) - mLastUpdateTipTimestamp <= 86400) return;
    mIsShownUpdateTips_ = true;
    // The full save, so the mark survives the store's update.
    SaveArchiveData(true);
    NimboSdk::Instance().CheckUpdate();
}

// The new size is worked out from the `ScreenManager` size, not from the current resolution, so
// repeated switches don't shrink the picture further. `forceChange` sets the resolution again even
// when the quality stays the same.
void GameManager::ChangeQuality(bool useHighQuality, bool forceChange, bool) {
    if (mUsingHighQuality == useHighQuality && !forceChange) return;
    engine::Log::Info(std::string("ChangeQuality from ") + (mUsingHighQuality ? "high" : "low"));
    mUsingHighQuality = useHighQuality;
    const ScreenManager* screen = ScreenManager::GetInstance();
    const int w = screen ? screen->Width() : engine::Screen::width();
    const int h = screen ? screen->Height() : engine::Screen::height();
    const auto set = [](int width, int height) { engine::Screen::SetResolution(width, height, true); };
    if (useHighQuality) {
        // After a low-memory signal both qualities drop a step, and the call is skipped when the
        // width already fits. With 1080 x 1920, high is 810 x 1440 normally and 720 x 1280 after
        // the signal; low is 720 x 1280 and then 540 x 960.
        if (mTriggeredLowMemory && engine::Screen::width() != w * 2 / 3)
            set(w * 2 / 3, h * 2 / 3);
        else if (!mTriggeredLowMemory)
            set(w * 3 / 4, h * 3 / 4);
    } else {
        if (mTriggeredLowMemory && engine::Screen::width() != w / 2)
            set(w / 2, h / 2);
        else if (!mTriggeredLowMemory)
            set(w * 2 / 3, h * 2 / 3);
    }
}

}  // namespace game
