#pragma once

#include "ui_holders/Page_ActivitySAComponent_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// The main menu's activity page (pager page 4): the list of the server's running activities, sorted, one entry
// widget each, over the hand-placed activity map. The page shows its locked state whenever its lock runs.
class Page_ActivitySAComponent : public Page_ActivitySAComponent_Generated {
public:
    static constexpr int kLockedStatus = 2;
    // Set by the page lock; nothing reads it.
    static inline int ActivityMenuOpenStatus = 0;

    void CheckHasNotch();
    // The page lock.
    void CheckActivityOpen();
    // Rebuilds the list from the server activities.
    void LoadActivities(const std::string& args = "");
    void LoadRankData();
    // The list's parent; on first use the three entry templates move under the page, hidden.
    engine::Transform* Container();
    // Waits a frame and lays the scroll content out again; nothing starts it.
    engine::Routine WaitToForceLayout();

    static void Reflect(engine::TypeBuilder<Page_ActivitySAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> mContainer_;
};

}  // namespace game
