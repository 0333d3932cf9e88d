#pragma once

#include "controller/links/LinkSlot.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

// The named control values that looping cut-scene sections test ("loopangel", "loopdevil": the section loops
// while the value is 0). The scenery's timeline manager installs the one its timelines read; without it the
// controller keeps the values itself.
class ITimelineControl {
public:
    virtual ~ITimelineControl() = default;

    virtual void SetControlValue(const std::string& name, int value) = 0;
    // -1 for a name never set.
    virtual int GetControlValue(std::string_view name) const = 0;
};

class MapTimelineControl final : public ITimelineControl {
public:
    void SetControlValue(const std::string& name, int value) override { values_[name] = value; }
    int GetControlValue(std::string_view name) const override {
        const auto it = values_.find(name);
        return it == values_.end() ? -1 : it->second;
    }

private:
    std::map<std::string, int, std::less<>> values_;
};

using TimelineControlSlot = LinkSlot<ITimelineControl, MapTimelineControl>;

}  // namespace game
