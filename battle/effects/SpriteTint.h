#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace game {

// Plays a list of colour steps on its sprite whenever its object is enabled; disabling stops them and gives
// the sprite back the colour it had at the enable.
class SpriteTint : public engine::Behaviour {
public:
    struct ColorData {
        engine::Color toColor_ = engine::Color::white();
        float duration_ = 0;
        float delay_ = 0;

        static void Reflect(engine::TypeBuilder<ColorData>& t);
    };

    std::vector<ColorData> mColorDatas_;
    int mLoopTime_ = 1;
    engine::Color mOriginColor_ = engine::Color::white();
    engine::Ref<engine::SpriteRenderer> mSpriteRender_;
    engine::Sequence mRunningSeq_;

    // The sprite's colour; black without a sprite, where setting it does nothing.
    engine::Color CurColor() const;
    void SetCurColor(const engine::Color& c);

    static void Reflect(engine::TypeBuilder<SpriteTint>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
