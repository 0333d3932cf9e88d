// Records the finger of one battle of the packaged road as input-script lines, to paste into
// res/InputScripts/MainRoad.txt (app/README.md tells how). It plays the packaged road as the run command does (the
// road's device, seed 7, a fresh data folder) up to the frame given, drops the script's lines from there on and
// flies the battle under way itself with a steering rule, printing every touch it makes; it stops when the
// results open. The lines played back by the script give the same battle, as the run is deterministic.
#include "app/tests/InProcessBoot.h"

#include "battle/BattleObject.h"
#include "battle/enemies/Enemy.h"
#include "battle/player/Player.h"
#include "bullets/BulletEnumUtility.h"
#include "bullets/NormalBullet.h"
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
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kEvery = 6;                   // frames between two finger moves
constexpr float kFingerY = 200;             // the finger holds the plane low
constexpr float kLeft = 40, kRight = 1040;  // the finger's reach on a 1080-pixel-wide screen
constexpr int kColumns = 11;

// The windows that hold a battle until the player answers, and the taps that answer each, the first one on screen
// taken: the skill choice's middle card, the wave shop's close, the supply's first card, the arms dealer's refusal
// or the video supply's close.
struct Answer {
    const char* window;
    std::vector<const char*> taps;
};
const Answer kAnswers[] = {
    {"UI_SelectSkill", {"540 960"}},
    {"UI_InGame_Shop_Exp", {"Panel_Shop_Exp/Popup/Btn_Close"}},
    {"UI_Supply",
     {"Cards/Bg_Skill_Item_N", "Cards/Bg_Skill_Item_N(Clone)", "ArmsDealers/Btn_Refuse", "VideoSupply/Btn_Close"}},
};

// The tap that answers `a` now: a point as written, or the first of its names on screen.
std::optional<std::string> AnswerTap(const Answer& a) {
    for (const char* tap : a.taps)
        if (std::isdigit(static_cast<unsigned char>(tap[0])) || game::TapTargetOf(tap)) return std::string(tap);
    return std::nullopt;
}

// One line of the script, played at the next frame as the script would play it, and printed.
void Play(const std::string& action) {
    const std::string line = "frame " + std::to_string(engine::Time::frameCount() + 1) + " " + action;
    std::printf("%s\n", line.c_str());
    engine::InputScript::Parse(line, "recorder");
}

std::string Touch(const char* phase, float x) {
    return std::string("touch 0 ") + phase + " " + std::to_string(static_cast<int>(std::lround(x))) + " " +
           std::to_string(static_cast<int>(kFingerY));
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
        if (target) score += std::abs(planeAt - target->x) / 400.0f;
        score += std::abs(to - finger) / 2000.0f;
        if (score < bestScore) bestScore = score, best = to;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--from") {
        std::fprintf(stderr, "usage: road_recorder --from FRAME  (the first frame of the script to replace)\n");
        return 2;
    }
    const int from = std::atoi(argv[2]);
    engine::Log::SetConsole(false);
    testsupport::TempPersistentRoot data;
    game::RoadLog road;
    if (!apptest::StartWholeRoad(road)) return 2;
    apptest::StepRoad(road, [from](const game::RoadLog&) { return engine::Time::frameCount() + 1 >= from; });
    engine::InputScript::Parse("", "recorder");

    game::UI_Manager& ui = *game::UI_Manager::GetInstance();
    bool down = false;
    float finger = 540;
    int lastMove = 0;
    int settledAt = -1;
    bool results = false;
    for (int f = 0; f < 60 * 600; ++f) {
        apptest::StepRoad(road, {}, 1);
        if ((results = ui.IsWindowExist("UI_GameOver"))) break;
        auto* player = engine::Object::FindObjectOfType<game::Player>();
        const bool flying =
            ui.IsWindowExist("UI_InGame") && player && player->mIsPlayerCanControl_ && !player->mIsCanTimeLineSpeedUp_;
        const int frame = engine::Time::frameCount();
        const Answer* waiting = nullptr;
        for (const Answer& a : kAnswers)
            if (ui.IsWindowExist(a.window)) waiting = &a;
        if (waiting) {
            // The finger lifts, and once the window has settled (a skill choice's cards have stopped) it taps the
            // window's answer, again if the window stays.
            if (down) {
                Play(Touch("ended", finger));
                down = false;
            }
            const auto* choice = ui.GetWindow<game::UI_SelectSkill>("UI_SelectSkill");
            if (choice && choice->IsRolling()) {
                settledAt = -1;
                continue;
            }
            if (settledAt < 0) settledAt = frame;
            if ((frame - settledAt) % 120 == 30)
                if (const auto tap = AnswerTap(*waiting)) Play("tap " + *tap);
            continue;
        }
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
    if (results)
        std::fprintf(stderr, "road_recorder: the results opened at frame %d\n", engine::Time::frameCount());
    else
        std::fprintf(stderr, "road_recorder: no results after 600 s, at frame %d\n", engine::Time::frameCount());
    engine::Runtime::Quit();
    return results ? 0 : 1;
}
