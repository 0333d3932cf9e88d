#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace game {

enum class TimeLimitBoxState : std::int32_t { eLocked = 0, eTiming = 1, eReadyOpen = 2 };

// One time-limit chest in one of the player's four chest slots (first-container table 43, row `mIndex_`): what it
// costs to open, the gold or diamonds it holds, and its timer.
class TimeLimitBox {
public:
    int mIndex_ = 0;
    std::string mNameKey_;
    int mCostTime_ = 0;
    int mCostDiamond_ = 0;
    int mBaseGoldCount_ = 0;
    int mGoldCount_ = 0;
    int mGoldFloatCount_ = 0;
    int mDiamondMinCount_ = 0;
    int mDiamondMaxCount_ = 0;
    TimeLimitBoxState mState_ = TimeLimitBoxState::eLocked;
    // Seconds of the server clock when the timer started; 0 before.
    std::int64_t mOpenTime_ = 0;
    bool mNewTag_ = true;
    bool mQueueTag_ = false;

    // A locked, new box of the row; a table miss throws.
    void Init(int index);
    std::string mName_() const;
    // The five saved keys: "BoxIndex", "BoxState", "BoxOpenTime", "BoxNewTag", "BoxQueueTag".
    bool Visit(nlohmann::ordered_json& obj) const;
    // Each key is optional and taken only with its JSON kind; "BoxIndex" first re-reads the row. An object whose
    // row the table lacks or whose state is no TimeLimitBoxState changes nothing and answers false (one warning).
    bool InitWithJsonObj(const nlohmann::json& obj);
};

}  // namespace game
