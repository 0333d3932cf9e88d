#pragma once

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

// Editor data telling an enemy how to attach its emitters to points and animation states of its model, which
// shot sounds they use and whether a face-to-target script turns them.
class BulletEmitterBindDatas : public engine::Behaviour {
public:
    enum class SerchType { eDefault = 0, eRandom = 1, eQuick = 2, eNearest = 3, eFarthest = 4 };

    struct BindData {
        enum class RotateAxis { X = 0, Y = 1, Z = 2 };

        std::int32_t mBindIndex_ = 0;
        engine::Ref<engine::Transform> mBindTransform_;
        engine::Ref<engine::Transform> mBindEmitterTransform_;
        engine::Vector3 mOffset_{};
        engine::Ref<engine::Animator> mBindAnimator_;
        std::int32_t mAnimatorLayerIndex_ = -1;
        std::string mEmitterAniStateName_;
        bool mIsUseEmitterRotation_ = false;
        RotateAxis mRotateAxis_ = RotateAxis::Y;
        float mRotateAngleOffset_ = 0;
        float mRotateRateValue_ = 1;

        BindData Clone() const { return *this; }

        static void Reflect(engine::TypeBuilder<BindData>& t);
    };

    using ClipMap = std::map<std::int32_t, engine::Ref<engine::AudioClip>>;

    engine::Ref<engine::AudioClip> mDefaultBindShotAudioClip_;
    engine::Ref<engine::AudioClip> mDefaultBindShotEachWaveAudioClip_;
    ClipMap mSpecialBindShotAudioClipsSaver_;
    ClipMap mSpecialBindShotEachWaveAudioClipsSaver_;
    std::map<std::int32_t, BindData> mBindDataSave_;
    bool mAddFaceTargetScript_ = false;
    std::int32_t mFaceLayerObject_ = 512;
    float mFaceAngleOffset_ = 0;
    float mSerchRadius_ = 10;
    SerchType mSerchType_ = SerchType::eNearest;
    float mFaceChangeRate_ = 10;
    std::int32_t mStaticSaveCount_ = 20;
    std::vector<BindData> mBindDataSaveList_;
    std::vector<std::int32_t> mSpecialBindShotAudioClipsSaveIndexList_;
    std::vector<engine::Ref<engine::AudioClip>> mSpecialBindShotAudioClipsSaveAudioDataList_;
    std::vector<std::int32_t> mSpecialBindShotEachWaveAudioClipsSaveIndexList_;
    std::vector<engine::Ref<engine::AudioClip>> mSpecialBindShotEachWaveAudioClipsSaveAudioDataList_;
    std::int32_t testIndex_ = 0;

    // Builds the maps from the saved lists: the first bind data of an index wins; per-shot sounds need both
    // lists of equal length, per-wave sounds pair up to the shorter list.
    void InitBeforeUse();
    void RefreshLayerNames() {}
    bool ShowLayers() const { return false; }

    static void Reflect(engine::TypeBuilder<BulletEmitterBindDatas>& t);
};

}  // namespace game
