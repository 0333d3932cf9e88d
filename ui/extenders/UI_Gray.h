#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Material.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Graphic.h"

namespace game {

// Greys a control by swapping its material; a request before the control started is kept.
class UI_Gray : public engine::Behaviour {
public:
    engine::Ref<engine::Graphic> mCR_;
    engine::Ref<engine::Material> mMat_;
    int mMatIndex_ = 0;
    engine::Ref<engine::Material> mPreMat_;
    bool mGrayTag = false;

    void SetGray(bool set, bool recursion);

    static void Reflect(engine::TypeBuilder<UI_Gray>& t);

protected:
    void Start() override;

private:
    engine::Routine RetryNextFrame(bool set);
    bool grayed_ = false;
};

}  // namespace game
