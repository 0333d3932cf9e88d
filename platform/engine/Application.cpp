/*
 * Answers questions about the process and device from one AppState, which A() builds on first use
 * and the accessors here share. Device actions such as OpenURL and Vibrate only change that state.
 * The persistent and cache folders are worked out from the environment at the first query,
 * remembered, and created if absent at each query. Hooks registered during static initialisation
 * let the runtime reset the state, apart from the paths.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Log.h"
#include "platform/engine/RepeatedLog.h"
#include "platform/engine/Runtime.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

struct AppState {
    std::string persistentPath;  // empty: derived from the environment
    std::string cachePath;
    std::string dataPath;
    bool playing = true;
    bool focused = true;
    bool quitting = false;
    bool quitRequested = false;
    int exitCode = 0;
    // With this default isMobilePlatform answers true until another platform is set.
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage language = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string version = "1.0.0";
    std::string identifier = "com.skyace.game";
    std::string productName = "SkyAce";
    std::string deviceModel = "Headless";
    std::string deviceId = "00000000000000000000000000000000";
    std::string os = "Linux (headless)";
    std::vector<std::string> urls;
    std::string clipboard;
    int vibrations = 0;
    Event<> lowMemory;
};

AppState& A() {
    // A function-local static is built at the first call, so code that runs during static
    // initialisation elsewhere can already use it.
    static AppState s;
    return s;
}

// $<var>/<product>, or $HOME/<fallback>/<product>, or ./<fallback>/<product>.
std::string XdgFolder(const char* var, const char* homeFallback) {
    namespace fs = std::filesystem;
    fs::path base;
    // A variable that is set but empty counts as unset. With no XDG_DATA_HOME and HOME=/home/u,
    // the product SkyAce gets /home/u/.local/share/SkyAce; a set variable replaces the whole base,
    // without the fallback part.
    if (const char* v = std::getenv(var); v && *v) {
        base = v;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / homeFallback;
    } else {
        base = fs::path(homeFallback);
    }
    return (base / A().productName).string();
}

// Every path query makes sure of its folder: one that cannot be made is said once, with a count at the end.
RepeatedLog& FolderErrors() {
    static RepeatedLog& log = RepeatedLog::ForProcess(LogLevel::Warning);
    return log;
}

// Returns its argument even when the folder could not be made, so callers get a path either way
// and learn of the failure only from the log or when they use it.
const std::string& EnsureFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The error code is tested rather than the return value, since create_directories also answers
    // false for a folder that already exists.
    if (ec)
        FolderErrors().Write(fmt::format("Application: cannot create folder \"{}\": {}", path, ec.message()));
    else
        FolderErrors().End();
    return path;
}

}  // namespace

std::string Application::persistentDataPath() {
    auto& a = A();
    // The derived path is stored, so a product name set after the first query no longer changes
    // it. SetProductName has to come first to take effect here.
    if (a.persistentPath.empty()) a.persistentPath = XdgFolder("XDG_DATA_HOME", ".local/share");
    return EnsureFolder(a.persistentPath);
}
void Application::SetPersistentDataPath(std::string path) {
    // An empty path brings back the derived default at the next query.
    A().persistentPath = std::move(path);
}

std::string Application::temporaryCachePath() {
    auto& a = A();
    // Remembered like the persistent path, and likewise fixed to the product name in force at the
    // first query.
    if (a.cachePath.empty()) a.cachePath = XdgFolder("XDG_CACHE_HOME", ".cache");
    return EnsureFolder(a.cachePath);
}
void Application::SetTemporaryCachePath(std::string path) {
    A().cachePath = std::move(path);
}

std::string Application::dataPath() {
    auto& a = A();
    if (!a.dataPath.empty()) return a.dataPath;
    // The fallback is not stored, so it follows later changes of the working directory. Unlike the
    // two paths above, this folder is not created.
    return std::filesystem::current_path().string();
}
void Application::SetDataPath(std::string path) {
    A().dataPath = std::move(path);
}

bool Application::isPlaying() {
    return A().playing;
}
void Application::SetIsPlaying(bool v) {
    A().playing = v;
}
bool Application::isFocused() {
    return A().focused;
}
void Application::SetIsFocused(bool v) {
    A().focused = v;
}
bool Application::IsQuitting() {
    return A().quitting;
}
void Application::SetIsQuitting(bool v) {
    A().quitting = v;
}

// Only records the request and leaves the quitting flag alone. Quit(0) followed by Quit(3) logs
// one line and leaves exit code 3, since the last code wins.
void Application::Quit(int code) {
    auto& a = A();
    if (!a.quitRequested) Log::Infof("Application: quit requested (code {})", code);
    a.quitRequested = true;
    a.exitCode = code;
}
bool Application::IsQuitRequested() {
    return A().quitRequested;
}
int Application::exitCode() {
    return A().exitCode;
}

RuntimePlatform Application::platform() {
    return A().platform;
}
void Application::SetPlatform(RuntimePlatform p) {
    A().platform = p;
}
bool Application::isMobilePlatform() {
    return A().platform == RuntimePlatform::Android || A().platform == RuntimePlatform::IPhonePlayer;
}
SystemLanguage Application::systemLanguage() {
    return A().language;
}
void Application::SetSystemLanguage(SystemLanguage l) {
    A().language = l;
}
NetworkReachability Application::internetReachability() {
    return A().reachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
    A().reachability = r;
}

std::string Application::version() {
    return A().version;
}
void Application::SetVersion(std::string v) {
    A().version = std::move(v);
}
std::string Application::identifier() {
    return A().identifier;
}
void Application::SetIdentifier(std::string v) {
    A().identifier = std::move(v);
}
std::string Application::productName() {
    return A().productName;
}
void Application::SetProductName(std::string v) {
    A().productName = std::move(v);
}
std::string Application::deviceModel() {
    return A().deviceModel;
}
void Application::SetDeviceModel(std::string v) {
    A().deviceModel = std::move(v);
}
std::string Application::deviceUniqueIdentifier() {
    return A().deviceId;
}
void Application::SetDeviceUniqueIdentifier(std::string v) {
    A().deviceId = std::move(v);
}
std::string Application::operatingSystem() {
    return A().os;
}
void Application::SetOperatingSystem(std::string v) {
    A().os = std::move(v);
}

void Application::OpenURL(const std::string& url) {
    // Repeated URLs are kept, in call order, until a reset.
    A().urls.push_back(url);
    Log::Infof("Application: open URL {}", url);
}
// Refers to the live list: a later OpenURL or reset changes what the caller sees, so copy it to
// compare before and after.
const std::vector<std::string>& Application::openedURLs() {
    return A().urls;
}
std::string Application::clipboard() {
    return A().clipboard;
}
void Application::SetClipboard(std::string text) {
    A().clipboard = std::move(text);
}
void Application::Vibrate() {
    ++A().vibrations;
}
int Application::vibrateCount() {
    return A().vibrations;
}

Event<>& Application::lowMemory() {
    return A().lowMemory;
}

void Application::Internal_Reset() {
    // Paths survive: a test fixture points them at its temporary folder once.
    AppState fresh;
    // A path already derived from the environment is kept as well, even though productName returns
    // to its default.
    fresh.persistentPath = A().persistentPath;
    fresh.cachePath = A().cachePath;
    fresh.dataPath = A().dataPath;
    // Assigns into the same static object, so references to the state itself stay valid while its
    // contents change.
    A() = std::move(fresh);
}

namespace {

// Between tests the runtime's reset puts this state back to start-up values.
[[maybe_unused]] const bool kRegistered = [] {
    Runtime::AddResetHook(&Application::Internal_Reset);
    // Closes a run of folder errors at the reset, so its count does not carry over into the next
    // test.
    Runtime::AddResetHook([] { FolderErrors().End(); });
    return true;
}();

}  // namespace

}  // namespace engine
