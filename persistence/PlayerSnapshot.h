#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Person;
class UD;

namespace game {

class GameManager;

// The user-data record that rides in the player snapshot: the counters, flags, times and bit texts that have no
// field of their own there, as "UD1" + Base64 of the record; and its application back onto the controller and
// the model.
class PlayerSnapshot {
public:
    // The whole player as the backend's envelope carries it; pending upgrade costs count as not spent (worked on
    // copies: the storage is unchanged). Counts the snapshots built.
    static Person GenerateSyncPerson(GameManager& gm);
    static void GenerateSyncExpeditionBattleData(GameManager& gm, Person& person);
    static void GenerateSyncSweepData(GameManager& gm, Person& person);
    static std::string GenerateUD(GameManager& gm);
    static UD GenerateUDRecord(GameManager& gm);
    static void LoadUD(GameManager& gm, const UD& ud);
    // A text that does not read applies nothing and answers false (one line names why).
    static bool LoadUDTest(GameManager& gm, std::string_view text);

    // Set when a snapshot of an older save format is applied: the next record clears the stage awards' taken
    // marks instead of reading them.
    static bool& IsClearStageAwardsGotTag();

    static std::string GenerateString(const std::vector<bool>& bits);
    static std::vector<bool> LoadFromString(std::string_view text);

    // Marks goods (equipment) changed since the last confirmed sync, and syncs.
    static void SetGoodsSyncFlag(GameManager& gm);
    static void SetEquipmentSyncFlag(GameManager& gm);

    // `av` plus the idle gold of one collection at that scale.
    static int CaculateGoldCount(const GameManager& gm, int av, int scale);
};

}  // namespace game
