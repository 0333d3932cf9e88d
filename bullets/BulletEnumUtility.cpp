/*
 * Registers the text names of six bullet enumerations, pairing each name with its value.
 */
#include "bullets/BulletEnumUtility.h"

#include "platform/engine/EnumNames.h"

namespace game {

// The sides are single bits and eAll is their sum, 1 + 2 + 4 + 8 = 15. A mix such as left and top,
// 5, has no name of its own.
ENGINE_REGISTER_ENUM_NAMES(BulletReboundSideType, {{"eLeft", BulletReboundSideType::eLeft},
                                                   {"eRight", BulletReboundSideType::eRight},
                                                   {"eTop", BulletReboundSideType::eTop},
                                                   {"eBottom", BulletReboundSideType::eBottom},
                                                   {"eAll", BulletReboundSideType::eAll}});
// With two flags, eAll (3) is the only mix, so every non-zero combination has a name.
ENGINE_REGISTER_ENUM_NAMES(BulletDeadTriggerType, {{"eCollision", BulletDeadTriggerType::eCollision},
                                                   {"eLiveTimeEnd", BulletDeadTriggerType::eLiveTimeEnd},
                                                   {"eAll", BulletDeadTriggerType::eAll}});
// The text repeats the enumerator's spelling, so a lookup by name must use that same spelling.
ENGINE_REGISTER_ENUM_NAMES(DestoryType, {{"eInactive", DestoryType::eInactive}, {"eDestory", DestoryType::eDestory}});
ENGINE_REGISTER_ENUM_NAMES(RotateDirection, {{"eACW", RotateDirection::eACW}, {"eCW", RotateDirection::eCW}});
ENGINE_REGISTER_ENUM_NAMES(BulletEmitterLiveType,
                           {{"eHp", BulletEmitterLiveType::eHp}, {"eTime", BulletEmitterLiveType::eTime}});
// Same names and numbers as the emitter's enumeration above, but a distinct type, hence its own
// entry.
ENGINE_REGISTER_ENUM_NAMES(BulletEmitterGroupLiveType,
                           {{"eHp", BulletEmitterGroupLiveType::eHp}, {"eTime", BulletEmitterGroupLiveType::eTime}});

}  // namespace game
