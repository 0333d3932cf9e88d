#pragma once

#include <cstdint>

namespace game {

// The values the whole bullet engine shares. Layer numbers of the battle are 9..20; a layer's mask is
// 1 << layer.

enum class BulletEmitterProperty {
    eLiveTime_ = 0,
    eCreateBulletRadius_ = 1,
    eCreateBulletAngle_ = 2,
    eCreateDelayTime_ = 3,
    eEmitCountOneWave_ = 4,
    eEmitAngle_ = 5,
    eEmitRange_ = 6,
    eEmitCount_ = 7,
    eEmitIntervalTimeEachWave_ = 8,
    eEmitCountEachWave_ = 9,
    eEmitIntervalTimeEachBullet_ = 10,
    eNormalBulletStartSpeed_ = 11,
};

// Flags: the screen sides a bullet bounces off.
enum class BulletReboundSideType : std::int32_t { eLeft = 1, eRight = 2, eTop = 4, eBottom = 8, eAll = 15 };

// Flags: why a bullet died, and which deaths make its death effect and emitters.
enum class BulletDeadTriggerType : std::int32_t { eCollision = 1, eLiveTimeEnd = 2, eAll = 3 };

enum class DestoryType : std::int32_t { eInactive = 0, eDestory = 1 };

enum class RotateDirection : std::int32_t { eACW = 0, eCW = 1 };

enum class BulletEmitterLiveType : std::int32_t { eHp = 0, eTime = 1 };
enum class BulletEmitterGroupLiveType : std::int32_t { eHp = 0, eTime = 1 };

// Layer masks of the battle.
enum class CollisionLayer : std::int32_t {
    ePlayer = 512,
    eEnemy = 1024,
    ePlayerNormalBullet = 2048,
    eEnemyNormalBullet = 4096,
    eEnemyCanCollideBullet = 8192,
    eGlobalProjectorLayer = 16384,
    eScreenColliderL = 32768,
    eScreenColliderR = 65536,
    eScreenColliderT = 131072,
    eScreenColliderB = 262144,
    eSceneFloat = 524288,
    eOutScreen = 1048576,
};

// Layer numbers, for the rules that test one layer.
struct BattleLayer {
    static constexpr int ePlayField = 8;  // the 3D surface that steering and the playfield corners cast against
    static constexpr int ePlayer = 9;
    static constexpr int eEnemy = 10;
    static constexpr int ePlayerNormalBullet = 11;
    static constexpr int eEnemyNormalBullet = 12;
    static constexpr int eEnemyCanCollideBullet = 13;
    static constexpr int eScreenColliderL = 15;
    static constexpr int eScreenColliderR = 16;
    static constexpr int eScreenColliderT = 17;
    static constexpr int eScreenColliderB = 18;
    static constexpr int eOutScreen = 20;
    static constexpr int eEnemyActiveZone = 21;
    static constexpr int eGround = 22;  // what wreckage lands on, with eSpecialGround
    static constexpr int eActiveZoneProbe = 26;
    static constexpr int eSpecialGround = 30;
    // Layers 15..18 as a mask.
    static constexpr std::int32_t kScreenEdgeMask = 0x78000;

    static bool IsScreenEdge(int layer) { return layer >= eScreenColliderL && layer <= eScreenColliderB; }
    static bool IsBullet(int layer) { return layer >= ePlayerNormalBullet && layer <= eEnemyCanCollideBullet; }
};

// Whether every bit of `type` is among `flags`.
inline bool HasAllFlags(BulletDeadTriggerType flags, BulletDeadTriggerType type) {
    const auto f = static_cast<std::int32_t>(flags);
    const auto t = static_cast<std::int32_t>(type);
    return (f & t) == t;
}

// Empty by design; the enumerations above are the namespace's shared values.
class BulletEnumUtility {
public:
    BulletEnumUtility() = default;
};

}  // namespace game
