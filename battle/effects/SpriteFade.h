#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace game {

// Plays a list of alpha steps on its sprite whenever its object is enabled; disabling stops them and puts
// the alpha back to 1.
class SpriteFade : public engine::Behaviour {
public:
    struct FadeData {
        float to_ = 0;
        float duration_ = 0;
        float delay_ = 0;

        static void Reflect(engine::TypeBuilder<FadeData>& t);
    };

    std::vector<FadeData> mFadeDatas_;
    // -1 loops without end.
    int mLoopTime_ = 1;
    engine::Ref<engine::SpriteRenderer> mSpriteRender_;
    engine::Sequence mSeq_;

    static void Reflect(engine::TypeBuilder<SpriteFade>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
