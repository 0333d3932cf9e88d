#pragma once

#include "model/records/HonorRoadEventType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BulletEmitter;
class BulletEmitterAsset;
class GameManager;
class HonorRoadEventData;

// What the enemies ask of the controller, the data tables, the HUD and the resources, each answering a safe
// default when the service is missing (tests without a controller or a table).
class EnemySupport {
public:
    // The columns of an enemy's stats row.
    struct EnemyRow {
        int hp = 0;
        int attack = 0;
        int aiIndex = -1;
        std::vector<std::string> hitSounds;
    };

    // The PvP interaction skills (types of `InteractionSkill`) that act on enemies.
    enum class InteractionSkillType {
        eRiseEnemyHpByPercent = 0,
        eRiseEnemyInvincibleTime = 1,
        eRiseEnemyAtkByPercent = 2
    };
    // The value of the PvP interaction skill of that type running for the wave, none when none runs.
    static std::optional<float> UsingInteractionSkill(InteractionSkillType type);
    // The plane's honour-road event of that type, or null (no controller, no plane, no such event).
    static const HonorRoadEventData* PlayerHonorRoadEvent(HonorRoadEventType type);
    // Raises the HUD's refresh event group with a text argument.
    static void Refresh(const std::string& group, const std::string& parameter);
    // Columns 4, 5, 7 and 14 of first-container table `type`, row `index`; a missing row logs and reads zero.
    static EnemyRow ReadEnemyRow(int type, int index);
    // Column 13 of first-container table 16, row `index`; 1 when the row is missing (logged).
    static int BaseScore(int index);
    // An audio clip under res/; null (logged) for a path leaving it or not loading.
    static engine::AudioClip* LoadClip(std::string_view path);
    // A pooled instance of the controller's prototype of that name or number, or null.
    static engine::GameObject* PooledPrototype(const std::string& name);
    static engine::GameObject* PooledPrototype(int index);
    // A pooled instance of the template under res/ at `path`; null for an empty path or one that does not load.
    static engine::GameObject* PooledResource(const std::string& path);
    static void StoreToPool(engine::GameObject* obj);
    // The descendant of that name at any depth, or null.
    static engine::Transform* FindDescendant(engine::Transform* root, std::string_view name);
    // The last animator among the object's children that has a controller.
    static engine::Animator* LastAnimatorWithController(engine::GameObject& root);
    // Gives the emitter an asset of its own (a copy of its shared asset) and answers it: writing into the copy
    // changes this emitter alone. The caller destroys the copy.
    static BulletEmitterAsset* OwnEmitterAsset(BulletEmitter& emitter);
};

}  // namespace game
