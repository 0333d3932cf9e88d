#pragma once

#include "platform/engine/Event.h"

#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer = 13, Android = 11, IPhonePlayer = 8, WindowsPlayer = 2, OSXPlayer = 1 };

// The device's language, as the operating system reports it.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// Process and device facts. Headless they are plain values: every one can be
// set (tests, the app's options), and side effects the device would perform
// (open a URL, vibrate, copy) are recorded instead.
class Application {
public:
    // Folder for saves and preferences. Default: $XDG_DATA_HOME/<productName>
    // or ~/.local/share/<productName>; created on first use.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Default: $XDG_CACHE_HOME/<productName> or ~/.cache/<productName>.
    static std::string temporaryCachePath();
    static void SetTemporaryCachePath(std::string path);
    // Folder of the packaged content (the resource root's parent by default).
    static std::string dataPath();
    static void SetDataPath(std::string path);

    static bool isPlaying();
    static void SetIsPlaying(bool v);
    static bool isFocused();
    static void SetIsFocused(bool v);
    // True from the start of the runtime's quit (Application::Quit only asks the host loop to end).
    static bool IsQuitting();
    static void SetIsQuitting(bool v);
    // Asks the host loop to end after this frame; recorded headless.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int exitCode();

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p);
    static bool isMobilePlatform();
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage l);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);

    static std::string version();
    static void SetVersion(std::string v);
    static std::string identifier();
    static void SetIdentifier(std::string v);
    static std::string productName();
    static void SetProductName(std::string v);
    static std::string deviceModel();
    static void SetDeviceModel(std::string v);
    static std::string deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string v);
    static std::string operatingSystem();
    static void SetOperatingSystem(std::string v);

    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
    static std::string clipboard();
    static void SetClipboard(std::string text);
    static void Vibrate();
    static int vibrateCount();

    // Raised when the device runs short of memory, after the behaviours' OnLowMemory.
    static Event<>& lowMemory();

    // Every value back to its default (between tests).
    static void Internal_Reset();
};

}  // namespace engine
