#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What a headless run went through, as its closing lines tell it; RoadLog gathers it from the game.
struct RoadBattle {
    std::string name;   // as the player knows it: "stage 2", "the first battle", an activity's shown name
    bool mode = false;  // a mode's battle, not a stage's
    bool ended = true;  // false: the run stopped inside it
    bool kept = false;  // stopped inside it and kept to resume
    bool cleared = false;
    int wavesPassed = 0;  // a battle not ended: the wave it was in
    int waveCount = 0;    // 0 for a battle without a last wave (endless)
    int score = 0;
    int gold = 0;  // the model's gold once the results are booked less its gold when the battle began
    int experience = 0;
    int drops = 0;             // items and equipment the results granted, gold excluded
    bool saveWritten = false;  // the save was written in the frame the results were booked
    // A battle scored by the damage it dealt (the world boss's, which keeps its hit points): that damage; else -1.
    std::int64_t damage = -1;
};

// One grant outside battle: what reached the storage in one frame for one reason.
struct RoadGrant {
    std::string source;  // "a purchase", "mail", ...; empty when the reason names none
    int gold = 0;
    int diamonds = 0;
    int stamina = 0;
    int experience = 0;
    int equipment = 0;
    int planes = 0;
    int otherItems = 0;
};

// What the menu's top bar shows, with the player's planes and progress.
struct RoadStanding {
    int gold = 0;
    int diamonds = 0;
    int stamina = 0;
    int maxStamina = 0;
    int level = 0;  // as shown: the rank + 1
    int stagesCleared = 0;
    int planes = 0;  // owned
};

struct RoadReport {
    std::vector<RoadBattle> battles;
    std::optional<RoadStanding> standing;  // none before the save has loaded
    std::vector<RoadGrant> grants;
    std::vector<std::string> skipped;
    std::string saveFile;   // empty before the save has loaded
    std::string saveError;  // why the last write failed
    bool saveWritten = false;
};

// The line that says where a run continuing from a save starts.
std::string ContinueLine(const RoadStanding& standing);
// The closing lines: one per battle, the balances, planes, stages, modes played, grants, skipped steps, the save.
std::vector<std::string> SummaryLines(const RoadReport& report);
// The words for what a grant gave ("300 diamonds, 1 equipment"); "nothing" for an empty one.
std::string GrantText(const RoadGrant& grant);
// Who gave a grant, from the reason its giver stored it with; empty when the reason names nobody.
std::string GrantSource(const std::string& reason);

}  // namespace game
