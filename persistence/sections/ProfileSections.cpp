/*
 * Carries the profile and the two currencies between the model and the save object. The profile
 * travels as one JSON text driven by a key table, which also serves its reset; gold and diamonds
 * bypass the tables and use two scrambled fields. The registration objects at the end tie each
 * group of functions to its section name.
 */
#include "persistence/sections/ProfileSections.h"

#include "persistence/ArchiveData.h"

#include <algorithm>

namespace game {
namespace {

using J = nlohmann::ordered_json;
using M = GameRunningData;

KeyTable MakeKeys() {
    return {
        Custom(
            "PlayerName", KeyKind::Text, "\"\"", [](const SaveOwners& o) { return J(o.M.PlayerName()); },
            [](const SaveOwners& o, const nlohmann::json& v) { o.M.SetPlayerName(v.get<std::string>()); }, "\"Pilot\""),
        Bind("AvatarIndex", &M::mAvatarIndex_, "0"),
        Bind("TotalGameTime", &M::mTotalGameTime_, "0"),
        Bind("TotalKillCount", &M::mTotalKillCount_, "0"),
        Bind("SexIndex", &M::mSexIndex_, "2"),
        Bind("SignStr", &M::mSignStr_, "\"\""),
    };
}

}  // namespace

const KeyTable& PlayerInfoSection::Keys() {
    static const KeyTable keys = MakeKeys();
    return keys;
}

void PlayerInfoSection::Save(const SaveOwners& o, ArchiveData& archive) {
    SectionKeys::Store(Keys(), o, archive._mPlayerData_);
}

void PlayerInfoSection::Load(const SaveOwners& o, ArchiveData& archive) {
    // The clamps run after the keys are applied but before mistyped keys are reported, so they
    // hold even when this load ends in SectionDamage.
    SectionKeys::Load(Keys(), o, archive._mPlayerData_, [&o](const nlohmann::json&) {
        o.M.mTotalGameTime_ = std::max<std::int64_t>(o.M.mTotalGameTime_, 0);
        o.M.mTotalKillCount_ = std::max(o.M.mTotalKillCount_, 0);
    });
}

void GoldSection::Save(const SaveOwners& o, ArchiveData& archive) {
    // Load prefers a non-zero plain count, so one left here would override the balance stored
    // below.
    archive._mGoldCount_ = 0;
    archive._mDiamondCount_ = 0;
    archive._mGold_.SetValue(o.M.GoldCount());
    archive._mDiamond_.SetValue(o.M.DiamondCount());
}

void GoldSection::Load(const SaveOwners& o, ArchiveData& archive) {
    // With 250 in the plain count and 900 in the scrambled field, the model gets 250.
    if (archive._mGoldCount_ != 0) {
        o.M.SetGoldValue(archive._mGoldCount_);
        archive._mGoldCount_ = 0;
    } else {
        o.M.SetGoldValue(archive._mGold_.Value());
    }
    if (archive._mDiamondCount_ != 0) {
        o.M.SetDiamondValue(archive._mDiamondCount_);
        archive._mDiamondCount_ = 0;
    } else {
        o.M.SetDiamondValue(archive._mDiamond_.Value());
    }
}

namespace {
void ResetPlayer(const SaveOwners& o) {
    SectionKeys::Reset(PlayerInfoSection::Keys(), o);
    // The table reaches the name only through SetPlayerName, so mNameStr_ is cleared directly as
    // well.
    o.M.mNameStr_.clear();
}
void ResetGold(const SaveOwners& o) {
    o.M.SetGoldValue(700);
    o.M.SetDiamondValue(0);
}

[[maybe_unused]] const SectionRegistration kPlayer("_mPlayerData_",
                                                   {&PlayerInfoSection::Save, &PlayerInfoSection::Load, &ResetPlayer});
[[maybe_unused]] const SectionRegistration kGold("_mGold_", {&GoldSection::Save, &GoldSection::Load, &ResetGold});
}  // namespace

}  // namespace game
