#pragma once

#include <string>

namespace game {

class GameManager;

// The resumable battle in the save: the battle section (progress, the battle-level state of the player model,
// the stage skills taken, the items dropped, the open skill offers, the endless run) as one JSON object, its
// detail section (the player's hit points) and the expedition battle section. Text in, text out: persistence
// keeps the texts in the save object.
class BattleSnapshot {
public:
    static std::string WriteBattle(const GameManager& gm);
    // {"PlayerHp": hp}, or {} without a fighter.
    static std::string WriteDetail(const GameManager& gm);
    static std::string WriteExpedition(const GameManager& gm, bool isOutGame);
    // The expedition section from the extra-copy fields, and at its start values ("SilverRevivedTag" in place
    // of "TrialPlaneRevivedTag" in both).
    static std::string WriteExpeditionExtra(const GameManager& gm);
    static std::string WriteExpeditionReset();

    // Restores the battle section. Every list it fills is emptied first. Text that does not parse, or a saved
    // mode, stage, wave, map, skill row or drop that cannot be, logs one line and clears the record, so no
    // resume is offered.
    static void ReadBattle(GameManager& gm, const std::string& text);
    static void ReadDetail(GameManager& gm, const std::string& text);
    static void ReadExpedition(GameManager& gm, const std::string& text);
    // Into the extra-copy fields; the skill list is emptied after the scalars and filled from "StageSkills".
    static void ReadExpeditionExtra(GameManager& gm, const std::string& text);
};

}  // namespace game
