#pragma once

#include "model/links/IInteractionSkill.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// A PvP interaction skill: row `mIndex_` of the second container's table 79, an effect a PvP battle puts on the
// player's side. The controller takes it into use (at once or with the next wave) and runs `Execute`. The model
// makes these records through `IInteractionSkill::Maker()`, which this module installs.
class InteractionSkill final : public IInteractionSkill {
public:
    using IS_Type = IInteractionSkill::Type;

    std::int32_t mIndex_ = 0;
    std::string mName_;
    std::string mDescription_;
    IS_Type mType_ = IS_Type::eRiseEnemyHpByPercent;
    float mFloatVal_ = 0;
    std::string mStringVal_;
    bool mImmediately_ = false;
    bool mIsAsyncDataReady_ = false;
    std::function<void()> OnAsyncDataReady;

    // Reads the row; a row the table lacks gives one log line and a skill that does nothing.
    explicit InteractionSkill(int index);

    // Reads the icon address, calls the ready callback when set, then marks the record ready.
    void LoadIconAsync();
    // Stores the callback; calls it at once when the record is ready already.
    void DoAsyncDataReady(std::function<void()> ready);
    // No icon.
    const void* GetIcon() const { return nullptr; }
    // The icon's sprite address (column 5), empty without one.
    const std::string& IconAddress() const { return mIconAddress_; }
    // Applies the skill to this side.
    void Execute() override;

    int Index() const override { return mIndex_; }
    Type SkillType() const override { return mType_; }
    bool Immediately() const override { return mImmediately_; }
    float FloatVal() const override { return mFloatVal_; }
    // Reads the icon's address first when it was not read yet.
    void GetIcon(IconCallback callback) override;

    bool IsRead() const { return mRead_; }

    // A packaged path that stays inside the packaged resources: relative, without "." or ".." segments.
    static bool IsPackagedPath(const std::string& path);

private:
    std::string mIconAddress_;
    bool mRead_ = false;
};

}  // namespace game
