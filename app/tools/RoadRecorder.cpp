// Records the finger of one battle of the packaged road as input-script lines, to paste into
// res/InputScripts/MainRoad.txt or MainRoadContinued.txt (app/README.md tells how). It plays the packaged road as
// the run command does (the road's device, seed 7, a fresh data folder; with --continued the whole first run, then
// a second start on its save, which plays the continued road) up to the frame given, drops the script's lines from
// there on and flies the battle under way itself with a steering rule, printing every touch it makes; once the
// results open it answers them and the windows they lead to, until the menu's play page is back. The lines played
// back by the script give the same run, as the run is deterministic.
#include "app/tests/InProcessBoot.h"

#include "battle/BattleObject.h"
#include "battle/enemies/Enemy.h"
#include "battle/player/Player.h"
#include "bullets/BulletEnumUtility.h"
#include "bullets/NormalBullet.h"
#include "controller/GameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "screens/battle/UI_SelectSkill.h"
#include "screens/road/TapTargets.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kEvery = 6;        // frames between two finger moves
constexpr float kFingerY = 200;  // the finger holds the plane low, unless --finger-y says otherwise
float gFingerY = kFingerY;
constexpr float kLeft = 40, kRight = 1040;  // the finger's reach on a 1080-pixel-wide screen
constexpr int kColumns = 11;

// The windows that hold the road until the player answers, and the steps that answer each, the first one that can
// be taken: a point or a key as written, or a name on screen. In battle: the skill choice's middle card, the wave
// shop's close, the supply's first card, the arms dealer's refusal or the video supply's close, the defend
// lesson's two pages. After it: the
// results' OK once they have revealed what they booked, the rank-up window's tap, the rating prompt's back key.
// Where two are up, the later in the list is the one on top.
struct Answer {
    const char* window;
    std::vector<const char*> steps;
    int settle = 30;  // frames the window is waited on before its first answer
};
const Answer kAnswers[] = {
    {"UI_GameOver", {"tap 540 154"}, 360},
    {"UI_SelectSkill", {"tap 540 960"}},
    {"UI_InGame_Shop_Exp", {"Panel_Shop_Exp/Popup/Btn_Close"}},
    {"UI_Supply",
     {"Cards/Bg_Skill_Item_N", "Cards/Bg_Skill_Item_N(Clone)", "ArmsDealers/Btn_Refuse", "VideoSupply/Btn_Close"}},
    {"UI_Tutorial_Stage3", {"Tutorial_Stage3_Step1", "Tutorial_Stage3_Step2"}},
    {"UI_LevelUp_Reward", {"tap 540 960"}},
    {"UI_Rating", {"key Escape"}},
};

// The step that answers `a` now: as written, or a tap on the first of its names on screen.
std::optional<std::string> AnswerStep(const Answer& a) {
    for (const std::string step : a.steps) {
        if (step.starts_with("tap ") || step.starts_with("key ")) return step;
        if (game::TapTargetOf(step)) return "tap " + step;
    }
    return std::nullopt;
}

// Says on stderr, with its frame, each registered window that opens, so that one the rule does not answer shows.
class WindowTrace {
public:
    void Observe(game::UI_Manager& ui) {
        for (const auto& [name, path] : ui.GetRegisterPrefabPathWindowDic()) {
            const bool up = ui.IsWindowExist(name);
            if (up && !up_.contains(name))
                std::fprintf(stderr, "road_recorder: %s opened at frame %d\n", name.c_str(),
                             engine::Time::frameCount());
            if (up)
                up_.insert(name);
            else
                up_.erase(name);
        }
    }

private:
    std::set<std::string> up_;
};

// One line of the script, played at the next frame as the script would play it, and printed.
void Play(const std::string& action) {
    const std::string line = "frame " + std::to_string(engine::Time::frameCount() + 1) + " " + action;
    std::printf("%s\n", line.c_str());
    engine::InputScript::Parse(line, "recorder");
}

std::string Touch(const char* phase, float x) {
    return std::string("touch 0 ") + phase + " " + std::to_string(static_cast<int>(std::lround(x))) + " " +
           std::to_string(static_cast<int>(gFingerY));
}

std::optional<engine::Vector3> OnScreen(const engine::Vector3& world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(world);
}

// The steering rule: of the finger's columns, the one whose plane position has the fewest enemy bullets and bodies
// coming down on it (weighed by the inverse square of their height above the plane, those on the way there
// counting half), then the one under the lowest enemy above the plane, then the nearest.
float Steer(const game::Player& player, float finger) {
    const std::optional<engine::Vector3> plane = OnScreen(player.transform()->position());
    if (!plane) return finger;
    struct Threat {
        float x, y, radius, reach;  // reach: how far above the plane it counts
    };
    std::vector<Threat> threats;
    for (const auto* bullet : engine::Object::FindObjectsOfType<game::NormalBullet>()) {
        const int layer = bullet->gameObject()->layer();
        if (layer != game::BattleLayer::eEnemyNormalBullet && layer != game::BattleLayer::eEnemyCanCollideBullet)
            continue;
        if (const auto p = OnScreen(bullet->transform()->position())) threats.push_back({p->x, p->y, 90, 700});
    }
    std::optional<engine::Vector3> target;
    for (const auto* enemy : engine::Object::FindObjectsOfType<game::Enemy>()) {
        if (enemy->IsDead()) continue;
        const auto p = OnScreen(enemy->transform()->position());
        if (!p) continue;
        // A body far above is what the plane shoots at; only one about to ram it is a threat.
        threats.push_back({p->x, p->y, 150, 300});
        if (p->y > plane->y + 150 && (!target || p->y < target->y)) target = *p;
    }
    const auto danger = [&](float x) {
        float d = 0;
        for (const Threat& t : threats) {
            const float dy = t.y - plane->y;
            if (dy < -60 || dy > t.reach || std::abs(t.x - x) > t.radius) continue;
            const float near = 50.0f + std::max(0.0f, dy);
            d += 1e6f / (near * near);
        }
        return d;
    };
    float best = finger;
    float bestScore = 1e30f;
    for (int c = 0; c < kColumns; ++c) {
        const float to = kLeft + (kRight - kLeft) * static_cast<float>(c) / (kColumns - 1);
        // Where the plane comes to when the finger is at `to`: it follows the finger's moves.
        const float planeAt = plane->x + (to - finger);
        if (planeAt < 30 || planeAt > 1050) continue;
        float score = 10 * danger(planeAt) + 5 * danger((plane->x + planeAt) / 2);
        if (target) score += std::abs(planeAt - target->x) / 200.0f;
        score += std::abs(to - finger) / 2000.0f;
        if (score < bestScore) bestScore = score, best = to;
    }
    return best;
}

bool InMode() {
    const game::GameManager* gm = game::GameManager::GetInstance();
    using Mode = game::GameManager::GameModeType;
    return gm && (gm->mGameModeType_ == Mode::eActivityMode || gm->mGameModeType_ == Mode::eEndlessMode);
}

}  // namespace

int main(int argc, char** argv) {
    bool continued = false;
    bool usage = argc < 3 || std::string(argv[1]) != "--from";
    for (int i = 3; i < argc && !usage; ++i) {
        const std::string arg = argv[i];
        if (arg == "--continued") {
            continued = true;
        } else if (arg == "--finger-y" && i + 1 < argc) {
            gFingerY = static_cast<float>(std::atoi(argv[++i]));
            usage = gFingerY <= 0;
        } else {
            usage = true;
        }
    }
    if (usage) {
        std::fprintf(stderr,
                     "usage: road_recorder --from FRAME [--continued] [--finger-y PIXELS]  (the first frame of the "
                     "script to replace; --continued: of the second run's script; --finger-y: the finger's height, "
                     "200 unless given)\n");
        return 2;
    }
    const int from = std::atoi(argv[2]);
    engine::Log::SetConsole(false);
    testsupport::TempPersistentRoot data;
    std::optional<game::RoadLog> firstRun;
    if (continued) {
        // The first run to its quit, then a second start on its save, which switches to the continued road.
        firstRun.emplace();
        if (!apptest::StartWholeRoad(*firstRun)) return 2;
        apptest::StepRoad(*firstRun, {}, 60 * 1200);
        engine::Runtime::Quit();
    }
    game::RoadLog road;
    road.ContinueWithPackagedScript(continued);
    if (!apptest::StartWholeRoad(road)) return 2;
    apptest::StepRoad(road, [from](const game::RoadLog&) { return engine::Time::frameCount() + 1 >= from; });
    engine::InputScript::Parse("", "recorder");

    game::UI_Manager& ui = *game::UI_Manager::GetInstance();
    WindowTrace trace;
    const auto playPages = [&road] { return std::count(road.screens().begin(), road.screens().end(), "play page"); };
    const auto pagesBefore = playPages();
    bool down = false;
    float finger = 540;
    int lastMove = 0;
    const Answer* settling = nullptr;
    int settledAt = -1;
    int resultsAt = -1;
    int backAt = -1;  // the play page was back
    bool fell = false;
    bool declinedRevive = false;
    for (int f = 0; f < 60 * 900; ++f) {
        apptest::StepRoad(road, {}, 1);
        trace.Observe(ui);
        const int frame = engine::Time::frameCount();
        if (resultsAt < 0 && ui.IsWindowExist("UI_GameOver")) resultsAt = frame;
        // The menu's pop-ups come a few seconds after the play page: 10 s more show them in the trace.
        if (backAt < 0 && resultsAt >= 0 && playPages() > pagesBefore) backAt = frame;
        if (backAt >= 0 && frame - backAt >= 600) break;
        // A stage's plane must not fall; a mode's battle (the world boss keeps its hit points, endless has no last
        // wave) ends when it does: the revive is declined, which leads to the results.
        if (ui.IsWindowExist("UI_Revive")) {
            if (!InMode()) {
                fell = true;
                break;
            }
            if (down) {
                Play(Touch("ended", finger));
                down = false;
            }
            if (!declinedRevive && game::TapTargetOf("UI_Revive/Btn_Close")) {
                Play("tap UI_Revive/Btn_Close");
                declinedRevive = true;
            }
            continue;
        }
        declinedRevive = false;
        auto* player = engine::Object::FindObjectOfType<game::Player>();
        const bool flying = resultsAt < 0 && ui.IsWindowExist("UI_InGame") && player && player->mIsPlayerCanControl_ &&
                            !player->mIsCanTimeLineSpeedUp_;
        const Answer* waiting = nullptr;
        for (const Answer& a : kAnswers)
            if (ui.IsWindowExist(a.window)) waiting = &a;
        if (waiting) {
            // The finger lifts, and once the window has settled (a skill choice's cards have stopped) it answers
            // the window, again if the window stays.
            if (down) {
                Play(Touch("ended", finger));
                down = false;
            }
            const auto* choice = ui.GetWindow<game::UI_SelectSkill>("UI_SelectSkill");
            if (waiting != settling || (choice && choice->IsRolling())) {
                settling = waiting;
                settledAt = -1;
                continue;
            }
            if (settledAt < 0) settledAt = frame;
            if (const int waited = frame - settledAt;
                waited >= waiting->settle && (waited - waiting->settle) % 120 == 0)
                if (const auto step = AnswerStep(*waiting)) Play(*step);
            continue;
        }
        settling = nullptr;
        settledAt = -1;
        if (!flying) continue;
        if (!down) {
            Play(Touch("began", finger));
            down = true;
            lastMove = frame;
            continue;
        }
        if (frame - lastMove < kEvery) continue;
        finger = Steer(*player, finger);
        Play(Touch("moved", finger));
        lastMove = frame;
    }
    if (down) Play(Touch("ended", finger));
    const int frame = engine::Time::frameCount();
    const bool back = backAt >= 0;
    if (fell)
        std::fprintf(stderr, "road_recorder: the plane fell at frame %d\n", frame);
    else if (resultsAt < 0)
        std::fprintf(stderr, "road_recorder: no results after 900 s, at frame %d\n", frame);
    else
        std::fprintf(stderr, "road_recorder: the results opened at frame %d; %s at frame %d\n", resultsAt,
                     back ? "the play page was back" : "no play page after them", back ? backAt : frame);
    engine::Runtime::Quit();
    return back ? 0 : 1;
}
