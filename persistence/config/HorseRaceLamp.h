#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

class HorseRaceLampInfo;

namespace game {

// The news bar: scrolls one line of the news record at a time from right to left across its strip, each line
// `mLoop_` times, pausing `mIntervalTime_` after each run.
class HorseRaceLamp : public engine::Behaviour {
public:
    engine::Ref<engine::Text> mPmdText_;
    bool mIsEnd_ = false;
    int mIndex_ = 0;
    std::shared_ptr<HorseRaceLampInfo> mData_;
    std::vector<std::string> mMsgData_;
    float mBeginX_ = 0;
    float mEndX_ = 0;
    float mSpeed_ = 100;
    int mLoop_ = 1;
    float mIntervalTime_ = 0;
    bool mIsRefresh_ = false;
    int mChangeLoop_ = 1;

    void InitData(std::shared_ptr<HorseRaceLampInfo> data) { mData_ = std::move(data); }
    // Takes the record's lines for the following runs; a run in flight goes on.
    void RefreshData();
    // The same scrolling by local position, as a routine; nothing starts it.
    engine::Routine HorseRunning();

    static void Reflect(engine::TypeBuilder<HorseRaceLamp>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void NextLine();
};

}  // namespace game
