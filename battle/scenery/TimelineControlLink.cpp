// The controller's supply events set the cut scenes' control values ("loopangel", "loopdevil") through its
// timeline-control link; here that link reaches the values the time-machine clips test.
#include "battle/scenery/TimeLineManger.h"
#include "controller/links/ITimelineControl.h"

#include <memory>

namespace game {

namespace {

class SceneryTimelineControl final : public ITimelineControl {
public:
    void SetControlValue(const std::string& name, int value) override {
        TimeLineManger::GetInstance().SetControlValue(name, value);
    }
    int GetControlValue(std::string_view name) const override {
        return TimeLineManger::GetInstance().GetControlValue(name);
    }
};

[[maybe_unused]] const bool kInstalled =
    (TimelineControlSlot::Install([] { return std::make_unique<SceneryTimelineControl>(); }), true);

}  // namespace

}  // namespace game
