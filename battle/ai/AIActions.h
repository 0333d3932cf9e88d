#pragma once

// The action units that steer the machine or act on the context, the enemy, its emitters, the game
// variables, sounds and scene objects. The movement and turning actions are in AIMoveActions.h.
#include "battle/ai/AIUnits.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <string>

namespace game {

class BulletEmitterGroup;
class BulletEmitter;

// Answers 1: the rest of the list still runs in the old group's block.
class ActionChangeGroup : public AIActionUnit {
public:
    explicit ActionChangeGroup(std::string name) : mName_(std::move(name)) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::string mName_;
};

class ActionBreak : public AIActionUnit {
public:
    ActionBreak() { mAIActionResult_ = AIActionResult::eActionBreak; }
};

// Add type 0 sets; any other adds. A missing name starts at 0.
class ActionSetGameDataInContextEx : public AIActionUnit {
public:
    ActionSetGameDataInContextEx(std::string name, int addType, int value)
        : mName_(std::move(name)), mAddType_(addType), mValue_(value) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::string mName_;
    std::int32_t mAddType_;
    std::int32_t mValue_;
};

class ActionPlayAniAction : public AIActionUnit {
public:
    explicit ActionPlayAniAction(int action) : mActionID_(action) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mActionID_;
};

// The emitter an index names: the main emitter of the group's asset is not counted, so indices at or below
// it step down by one (which leaves emitter 0 out of reach while a main emitter exists, as the data expects).
class AIEmitterActionBase : public AIActionUnit {
public:
    explicit AIEmitterActionBase(int index) : mEmitterIndex_(index) {}
    BulletEmitterGroup* FindGroup(const AIContext& con);
    // The emitter object the index reaches, or null.
    BulletEmitter* FindEmitter(const AIContext& con, int* adjusted = nullptr);
    std::int32_t mEmitterIndex_;
    engine::Ref<BulletEmitterGroup> mBEG_;
};

class ActionActiveEmitter : public AIEmitterActionBase {
public:
    using AIEmitterActionBase::AIEmitterActionBase;
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
};

class ActionInactiveEmitter : public AIEmitterActionBase {
public:
    using AIEmitterActionBase::AIEmitterActionBase;
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
};

// Waits the frames (the next frames + 1 runs end early), then goes on after itself without re-testing.
class ActionDelayTime : public AIActionUnit {
public:
    explicit ActionDelayTime(int frames) : mDelayFrame_(frames) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mDelayFrame_;
};

// Ends the walk; the next run tests the same block again.
class ActionAIBreak : public AIActionUnit {
public:
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
};

class ActionPlayAniActionAndPlayState : public AIActionUnit {
public:
    ActionPlayAniActionAndPlayState(int action, int state) : mActionID_(action), mState_(state) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mActionID_;
    std::int32_t mState_;
};

class ActionSetObjectInvincible : public AIActionUnit {
public:
    explicit ActionSetObjectInvincible(int frames) : mTime_(static_cast<float>(frames) / 60.0f) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    float mTime_;
};

class ActionPlayAniActionAndPlayStateByEmitterIndex : public AIActionUnit {
public:
    ActionPlayAniActionAndPlayStateByEmitterIndex(int action, int state, int emitterIndex)
        : mActionID_(action), mState_(state), mEmitterIndex_(emitterIndex) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mActionID_;
    std::int32_t mState_;
    std::int32_t mEmitterIndex_;
};

class ActionObjectDie : public AIActionUnit {
public:
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
};

class ActionControlPromoteField : public AIActionUnit {
public:
    explicit ActionControlPromoteField(int control) : mControlValue_(control) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mControlValue_;
};

// The path stays under the resource root: the engine refuses absolute and ".." paths with a log line.
class ActionPlaySound : public AIActionUnit {
public:
    explicit ActionPlaySound(std::string path) : path_(std::move(path)) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::string path_;
};

// 0 switches invincibility on; any other value switches it off and the colliders on.
class ActionSetObjectInvincibleToggle : public AIActionUnit {
public:
    explicit ActionSetObjectInvincibleToggle(int value) : mInvincible_(value == 0) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    bool mInvincible_;
};

class ActionDisableEnemyCollider : public AIActionUnit {
public:
    explicit ActionDisableEnemyCollider(int frames) : mTime_(frames) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mTime_;
};

class ActionChangeGameVariable : public AIActionUnit {
public:
    ActionChangeGameVariable(std::string name, int value) : mName_(std::move(name)), mValue_(value) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::string mName_;
    std::int32_t mValue_;
};

// A template from the resources, made a child of the machine's object at a local position in hundredths.
class ActionCreatePrefabObject : public AIActionUnit {
public:
    ActionCreatePrefabObject(std::string path, int x, int y, int z, int pool)
        : mPath_(std::move(path)),
          mLocalPos_(static_cast<float>(x) * 0.01f, static_cast<float>(y) * 0.01f, static_cast<float>(z) * 0.01f),
          mCreateFromPool_(pool == 1) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::string mPath_;
    engine::Vector3 mLocalPos_;
    bool mCreateFromPool_;
};

class ActionControlDefendObject : public AIActionUnit {
public:
    ActionControlDefendObject(int hundredths, int timeHundredths) : mControlV_(hundredths), mTime_(timeHundredths) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mControlV_;
    std::int32_t mTime_;
};

}  // namespace game
