// The game, headless: boots the first scene and steps fixed 1/60 s frames until
// a time limit, a quit request or the end of an input script, then reports.
// Without --input it plays the packaged main road (res/InputScripts/MainRoad.txt):
// it prints each screen as it comes up and, at the end, the run's summary: each battle, the balances, what was
// received, any road step skipped and the save.

#include "controller/GameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataFolderLock.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Sdk.h"
#include "screens/road/RoadDevice.h"
#include "screens/road/RoadLog.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The seed the packaged road was recorded at (app/tools/RoadRecorder.cpp), which the road tests play too.
constexpr int kRoadSeed = 7;

struct Options {
    std::optional<double> seconds;  // none: until the input script ends
    std::string input;              // empty: the packaged main road
    bool newPlayer = false;
    std::string scene = "Scene_Boot";
    std::string res;
    std::string data;
    std::string sdk;  // empty: fake on the packaged road, absent with an input script
    std::string edition = "default";
    bool dump = false;
    bool help = false;
    int seed = 0;
    bool seeded = false;
};

struct Option {
    const char* name;
    const char* argument;  // null: a flag
    const char* help;
    std::function<bool(Options&, const std::string&)> apply;
};

// The device SDK the run talks to: none, or a script that plays a cooperative device.
const std::map<std::string, std::function<std::shared_ptr<engine::SdkBackend>()>>& Backends() {
    static const std::map<std::string, std::function<std::shared_ptr<engine::SdkBackend>()>> backends = {
        {"absent", [] { return std::make_shared<engine::AbsentSdk>(); }},
        {"fake", &game::MakeRoadDevice},
    };
    return backends;
}

bool ToNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}

// A whole number in the range of int, written as one ("7", "-1"; not "7.9", "1e10" or "nan").
bool ToWholeNumber(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    const auto [stop, error] = std::from_chars(s.data(), end, out);
    return !s.empty() && error == std::errc() && stop == end;
}

const std::vector<Option>& Table() {
    static const std::vector<Option> options = {
        {"--seconds", "S", "stop after S seconds of game time (default: when the input script ends)",
         [](Options& o, const std::string& v) {
             double s = 0;
             return ToNumber(v, s) && s >= 0 && (o.seconds = s, true);
         }},
        {"--input", "FILE",
         "play an input script (\"frame 30 tap 540 960\", \"frame 90 key Escape\"); "
         "the run ends after its last line (default: the packaged main road, res/InputScripts/MainRoad.txt)",
         [](Options& o, const std::string& v) { return o.input = v, !v.empty(); }},
        {"--new-player", nullptr,
         "a fresh save starts in the first battle (by default the run plays a player past its tutorial, "
         "so the splash leads to the main menu)",
         [](Options& o, const std::string&) { return o.newPlayer = true; }},
        {"--scene", "NAME", "first scene (default Scene_Boot)",
         [](Options& o, const std::string& v) { return o.scene = v, !v.empty(); }},
        {"--res", "DIR", "resource root (default $GAME_RES_ROOT or res)",
         [](Options& o, const std::string& v) { return o.res = v, !v.empty(); }},
        {"--data", "DIR", "persistent data folder (saves, preferences)",
         [](Options& o, const std::string& v) { return o.data = v, !v.empty(); }},
        {"--seed", "N", "seed of the random stream (a whole number of the int range; default 7 on the packaged road)",
         [](Options& o, const std::string& v) { return o.seeded = ToWholeNumber(v, o.seed); }},
        {"--sdk", "NAME",
         "device SDK: absent or fake, a scripted device on which purchases, ads and sign-in succeed "
         "(default: fake on the packaged road, absent with --input)",
         [](Options& o, const std::string& v) { return o.sdk = v, Backends().count(v) > 0; }},
        {"--edition", "NAME",
         "default, or cn: the other edition, whose first scene (Scene_Boot_CN) asks for the terms, shows the age "
         "notice and signs in with the device before its start button runs the preload",
         [](Options& o, const std::string& v) { return o.edition = v, v == "default" || v == "cn"; }},
        {"--dump", nullptr, "print the loaded scenes as JSON at the end",
         [](Options& o, const std::string&) { return o.dump = true; }},
        {"--help", nullptr, "show this help", [](Options& o, const std::string&) { return o.help = true; }},
    };
    return options;
}

void PrintHelp() {
    std::printf("usage: game [options]\n");
    for (const Option& o : Table()) {
        std::string left = std::string(o.name) + (o.argument ? std::string(" ") + o.argument : "");
        std::printf("  %-16s %s\n", left.c_str(), o.help);
    }
}

bool Parse(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const Option* match = nullptr;
        for (const Option& o : Table())
            if (arg == o.name) match = &o;
        if (!match) {
            std::fprintf(stderr, "game: unknown option %s (see --help)\n", argv[i]);
            return false;
        }
        std::string value;
        if (match->argument) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "game: %s needs %s\n", match->name, match->argument);
                return false;
            }
            value = argv[++i];
        }
        if (!match->apply(out, value)) {
            std::fprintf(stderr, "game: bad value for %s: %s\n", match->name, value.c_str());
            return false;
        }
    }
    return true;
}

nlohmann::json DumpScenes() {
    nlohmann::json scenes = nlohmann::json::array();
    std::vector<engine::Scene*> all;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) all.push_back(engine::SceneManager::GetSceneAt(i));
    all.push_back(engine::SceneManager::DontDestroyOnLoadScene());
    for (engine::Scene* scene : all) {
        nlohmann::json roots = nlohmann::json::array();
        for (engine::GameObject* root : scene->GetRootGameObjects()) roots.push_back(engine::DumpObject(root));
        if (!roots.empty() || scene != all.back()) scenes.push_back({{"scene", scene->name()}, {"roots", roots}});
    }
    return scenes;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace engine;
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    if (options.help) {
        PrintHelp();
        return 0;
    }
    if (options.edition == "cn") {
        game::GameManager::GAME_CN = 1;
        if (options.scene == "Scene_Boot") options.scene = "Scene_Boot_CN";
    }
    if (!options.res.empty()) Resources::SetRoot(options.res);
    if (!options.data.empty()) Application::SetPersistentDataPath(options.data);
    // One game per data folder: a second one would write the same files beside the first.
    std::string lockError;
    const std::string data = Application::persistentDataPath();
    switch (DataFolderLock::Take(data, &lockError)) {
        case DataFolderLock::Outcome::HeldElsewhere:
            std::fprintf(stderr, "game: the data folder %s is in use by another game; not started\n", data.c_str());
            return 2;
        case DataFolderLock::Outcome::Unavailable:
            Log::Warningf("game: the data folder {} cannot be locked ({}); going on without the lock", data, lockError);
            break;
        case DataFolderLock::Outcome::Held:
            break;
    }
    // Without --seed the packaged road plays at the seed it was recorded at, as the road tests play it.
    if (options.seeded)
        Random::InitState(options.seed);
    else if (options.input.empty())
        Random::InitState(kRoadSeed);
    if (options.sdk.empty()) options.sdk = options.input.empty() ? "fake" : "absent";
    Sdk::SetBackend(Backends().at(options.sdk)());
    if (options.sdk == "fake") game::KeyTheRoadDevicesStore();
    // Bad lines are logged and skipped; only a script with nothing to play stops the run: without a step the
    // run would never end.
    if (options.input.empty()) {
        if (!game::RoadLog::LoadPackagedScript()) return 2;
    } else if (!InputScript::Load(options.input) && !InputScript::HasSteps()) {
        return 2;
    } else if (!InputScript::HasSteps()) {
        std::fprintf(stderr, "game: the input script %s has no steps to play\n", options.input.c_str());
        return 2;
    }
    game::RoadLog road;
    road.SetReturningPlayer(!options.newPlayer);
    road.ContinueWithPackagedScript(options.input.empty());
    road.SetPrinter([](const std::string& line) { std::printf("%s\n", line.c_str()); });

    Log::Infof("game: headless, first scene {}, resources {}, sdk {}", options.scene, Resources::Root(),
               Sdk::Backend().Name());
    Runtime::Boot(options.scene);
    Scene* first = SceneManager::GetActiveScene();
    if (!first || first->name() != options.scene) {
        Log::Errorf("game: the first scene {} did not load", options.scene);
        Runtime::Quit();
        return 1;
    }

    const long long frameLimit = options.seconds ? std::llround(*options.seconds / kFrame) : -1;
    const char* reason = "time limit";
    long long frames = 0;
    while (true) {
        if (Application::IsQuitRequested()) {
            reason = "quit";
            break;
        }
        if (InputScript::HasSteps() && InputScript::IsFinished(Time::frameCount())) {
            reason = "end of input script";
            break;
        }
        if (frameLimit >= 0 && frames >= frameLimit) break;
        Runtime::Step(kFrame);
        road.Observe();
        ++frames;
    }
    Log::Infof("game: {} frames, {:.2f} s of game time, ended by {}", frames, Time::time(), reason);
    // Quitting sends OnApplicationQuit, which saves, and then the quit hooks: the summary is told from there, so it
    // says whether that last write reached the disk.
    bool failed = false;
    Runtime::AddQuitHook([&] {
        for (const std::string& line : road.Summary()) std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        if (options.dump) std::cout << DumpScenes().dump(2) << std::endl;
        // Progress that could not be saved, or a road step that found nothing to act on, fails the run, whatever
        // else went well; a new player's first battle outlasts the road's menu steps, which that run never reaches.
        failed = !road.SaveError().empty() || (!options.newPlayer && !road.skipped().empty());
    });
    Runtime::Quit();
    return Application::exitCode() != 0 ? Application::exitCode() : failed ? 1 : 0;
}
