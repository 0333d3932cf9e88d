#pragma once

#include "controller/links/IScrollMapClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace game {

class LoopMapRandomShowObject;

// A clip of a looping map: where it joins the chain below and above (offsets from its own position) and the
// decorations it re-rolls on each pass.
class LoopMapClip : public engine::Behaviour, public ILoopMapClip {
public:
    engine::Vector3 mClipStartPosition_{};
    engine::Vector3 mClipEndPosition_{};
    std::vector<engine::Ref<LoopMapRandomShowObject>> mRandomObject_;

    engine::Vector3 ClipStartPosition() const override { return mClipStartPosition_; }
    engine::Vector3 ClipEndPosition() const override { return mClipEndPosition_; }
    void RefreshRandomObjects();

    static void Reflect(engine::TypeBuilder<LoopMapClip>& t);

protected:
    void Start() override;
};

}  // namespace game
