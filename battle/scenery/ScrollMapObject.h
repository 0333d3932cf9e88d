#pragma once

#include "controller/links/IScrollMapClip.h"
#include "model/records/ScrollMapClipData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// The root of one clip of a multi-clip scrolling-map stage: at its start it spawns one variant of each of its
// clip groups (enemies, objects, their timelines), asks the controller for the next clip when it scrolls past
// one line and removes itself past another. Timeline signals reach six of its operations.
class ScrollMapObject : public engine::Behaviour, public IScrollMapObject {
public:
    // One clip group: the variants, one of which is chosen.
    struct ClipGroup {
        std::vector<ScrollMapClipData> mClipDatas_;

        static void Reflect(engine::TypeBuilder<ClipGroup>& t);
    };

    bool mEnableUpdateCheck_ = false;
    float mInitNextScrollMapCheckPositionY_ = 0;
    bool mHadInitted_ = false;
    bool mEnableDestorySelf_ = false;
    float mDestorySelfCheckPositionY_ = 0;
    float mHpChange_ = 1;
    float mAtkChange_ = 1;
    std::vector<engine::Ref<engine::GameObject>> mScrollMapSrcObjects_;
    std::vector<ClipGroup> mScrollMapClipList_;

    // ---- bound to timeline signals ----
    void CheckPositionChanged();
    void DestroySelf();
    void InitLoopMapSystemInActivityMode();
    // 1 opens the boss warning; anything else does nothing.
    void ShowBossWarning(int s);
    // 1 pauses the plane's weapons, 0 resumes them, 2 or more does nothing.
    void ControlPlayerPauseEmitter(int s);
    // The music resource at `path`, looping (paths leaving res/ are refused, logged).
    void PlayMusic(const std::string& path);

    static void Reflect(engine::TypeBuilder<ScrollMapObject>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void Spawn(const ScrollMapClipAtomData& atom, std::size_t group);
};

}  // namespace game
