#pragma once

#include "ui_holders/UI_WonderfulActivity_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

class GameManager;

// The events hub: one entry per timed event the configuration announces, coming (grey, time to the start) or
// running (time to the end), re-sorted every 60 frames so that the soonest end stands first.
class UI_WonderfulActivity : public UI_WonderfulActivity_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_WonderfulActivity;
    static constexpr int kRefreshFrames = 60;

    // One timed entry's data, read at opening and again on its bus group.
    struct EventData {
        bool exists = false;
        std::uint64_t start = 0;  // ms
        std::uint64_t end = 0;
    };
    struct Entry;

    GameManager* mGm = nullptr;
    bool mIsNeedCheck = true;
    std::vector<EventData> mData;  // one per timed entry, in the entries' order
    std::map<engine::GameObject*, std::uint64_t> mPreviewList;
    std::map<engine::GameObject*, std::uint64_t> mCurrentList;
    std::vector<engine::Ref<engine::GameObject>> mSortedList;

    const std::string& TimeFmtStr();
    const std::string& TimeOpenFmtStr();
    void Init() override;
    void Refresh();
    // The entry object of a suffix ("LootEpic", "TimingLogin", …); null when the template lacks it.
    engine::GameObject* EntryObject(const std::string& suffix) const;
    void Click(std::size_t timedEntry);

    static void Reflect(engine::TypeBuilder<UI_WonderfulActivity>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void CheckNotch();
    void RefreshEntry(std::size_t i, std::uint64_t now);
    void Leave();
    std::string mRemaingTimeFmtStr;
    std::string mRemaingOpenTimeFmtStr;
    bool formatsRead_ = false;
    bool closed_ = false;
};

}  // namespace game
