#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TrailRenderer.h"
#include "platform/engine/TypeRegistry.h"

#include <vector>

namespace game {

// Keeps a trail from streaking across the screen when its pooled object comes back elsewhere (cleared, and
// drawn again a frame later), and scales its width with a node's scale.
class TrailRenderReset : public engine::Behaviour {
public:
    engine::Ref<engine::TrailRenderer> mTrailRendererCom_;
    engine::Ref<engine::GameObject> mScaleNode_;
    std::vector<float> mTrailWidthList_;

    // Clears the trail and moves all its points to where the object is.
    void ResetPos();

    static void Reflect(engine::TypeBuilder<TrailRenderReset>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine EnableNextFrame();
};

}  // namespace game
