#pragma once

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

// Plays a model animation by number: the AI, the bullet graphs and the death logic name animations by number,
// the template maps numbers to animator states (and, per emitter, action numbers to states of other animators).
class EnemyAnimatorController : public engine::Behaviour {
public:
    struct MulitAnimatorData {
        std::int32_t mEmitterIndex_ = 0;
        std::int32_t mActionID_ = 0;
        engine::Ref<engine::Animator> mAnimator_;
        std::string mStateName_;

        // The emitter index is not copied.
        MulitAnimatorData Clone() const;

        static void Reflect(engine::TypeBuilder<MulitAnimatorData>& t);
    };

    bool mFirstInitted_ = false;
    engine::Ref<engine::Animator> mAnimator_;
    std::map<int, std::string> mAnimatorStateMappingDic_;
    bool mUseMulitAnimator_ = false;
    std::map<int, std::vector<MulitAnimatorData>> mMulitAnimatorStateMappingDic_;
    std::vector<std::int32_t> mAnimatorStateMappingIndexList_;
    std::vector<std::string> mAnimatorStateMappingNameList_;
    std::vector<std::int32_t> mMulitAnimatorStateMappingIndexList_;
    std::vector<MulitAnimatorData> mMulitAnimatorStateMappingDataList_;
    engine::AnimatorStateInfo stateInfo;

    // Builds the mappings once; later calls do nothing.
    void InitData();
    void PlayAnimation(int index);
    void PlayAnimation(int emitterIndex, int actionID);
    bool IsPlayOver();

    static void Reflect(engine::TypeBuilder<EnemyAnimatorController>& t);
};

}  // namespace game
