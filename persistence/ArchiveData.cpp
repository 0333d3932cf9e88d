/*
 * Ties the player's save record to its JSON keys and keeps the two volumes in step with their text
 * forms. Fields() pairs each saved member with its key for the base class, while FindTextField()
 * reaches the section texts by the same keys; GetContentSizeString() walks the first list and asks
 * the second which entries are text. The volumes are floats in memory but only their texts are in
 * the field list, so SeFloatToString() has to run before the fields are written and
 * SeStringToFloat() after they are read.
 */
#include "persistence/ArchiveData.h"

#include "persistence/SaveReports.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace game {

ArchiveData::ArchiveData(std::string fileName) : ArchiveBase(std::move(fileName)) {}

// A member missing from this list is not part of the save: `_mMusicVolume_` and `_mSoundVolume_`
// are left out on purpose of their text twins, and a change to them reaches the file only through
// SeFloatToString(). The key is the string given here, not the member's name, so a changed
// spelling changes what is written and leaves the value under the old key unread. A new
// std::string section also needs its entry in FindTextField().
const ArchiveFieldList& ArchiveData::Fields() const {
    // Built on the first call and shared by every ArchiveData. That works because an entry holds a
    // member pointer and receives the object as an argument; the keys are string views, so they
    // must point at text that outlives the list, as literals do.
    static const ArchiveFieldList fields =
        Concat(BaseFields(), {
                                 Field("_MusicVolumeS_", &ArchiveData::_MusicVolumeS_),
                                 Field("_SoundVolumeS_", &ArchiveData::_SoundVolumeS_),
                                 Field("_IsMusicMute", &ArchiveData::_IsMusicMute),
                                 Field("_IsSoundMute", &ArchiveData::_IsSoundMute),
                                 Field("_mEquipmentData_", &ArchiveData::_mEquipmentData_),
                                 Field("_mItemData_", &ArchiveData::_mItemData_),
                                 Field("_mTalentSkillData_", &ArchiveData::_mTalentSkillData_),
                                 Field("_mRankData_", &ArchiveData::_mRankData_),
                                 Field("_mGoldCount_", &ArchiveData::_mGoldCount_),
                                 Field("_mDiamondCount_", &ArchiveData::_mDiamondCount_),
                                 Field("_mGold_", &ArchiveData::_mGold_),
                                 Field("_mDiamond_", &ArchiveData::_mDiamond_),
                                 Field("_mStageProgressData_", &ArchiveData::_mStageProgressData_),
                                 Field("_mTimeCollectData_", &ArchiveData::_mTimeCollectData_),
                                 Field("_mPowerData_", &ArchiveData::_mPowerData_),
                                 Field("_mLastTime_", &ArchiveData::_mLastTime_),
                                 Field("_mFirstGameInfo_", &ArchiveData::_mFirstGameInfo_),
                                 Field("_mOtherInfos_", &ArchiveData::_mOtherInfos_),
                                 Field("_mOtherInfos2_", &ArchiveData::_mOtherInfos2_),
                                 Field("_mPassInfos_", &ArchiveData::_mPassInfos_),
                                 Field("_mSettingInfos_", &ArchiveData::_mSettingInfos_),
                                 Field("_mTimeLimitBoxData_", &ArchiveData::_mTimeLimitBoxData_),
                                 Field("_mVerifyVersionData_", &ArchiveData::_mVerifyVersionData_),
                                 Field("_mTaskData_", &ArchiveData::_mTaskData_),
                                 Field("_mLevelFundData_", &ArchiveData::_mLevelFundData_),
                                 Field("_mPlaneData_", &ArchiveData::_mPlaneData_),
                                 Field("_mGrandTotalData_", &ArchiveData::_mGrandTotalData_),
                                 Field("_mTotalPayData_", &ArchiveData::_mTotalPayData_),
                                 Field("_mLuckyEpicData_", &ArchiveData::_mLuckyEpicData_),
                                 Field("_mChristmasData_", &ArchiveData::_mChristmasData_),
                                 Field("_mSpringFestivalData_", &ArchiveData::_mSpringFestivalData_),
                                 Field("_mLuckyChestData_", &ArchiveData::_mLuckyChestData_),
                                 Field("_mBattleData_", &ArchiveData::_mBattleData_),
                                 Field("_mBattleDetailData_", &ArchiveData::_mBattleDetailData_),
                                 Field("_mSupplyData_", &ArchiveData::_mSupplyData_),
                                 Field("_mPlayerData_", &ArchiveData::_mPlayerData_),
                                 Field("_mMonthCardData_", &ArchiveData::_mMonthCardData_),
                                 Field("_mSignData_", &ArchiveData::_mSignData_),
                                 Field("_mDotData_", &ArchiveData::_mDotData_),
                                 Field("_mGemWheelData_", &ArchiveData::_mGemWheelData_),
                                 Field("_mChargeInfo_", &ArchiveData::_mChargeInfo_),
                                 Field("_mCustomGiftData_", &ArchiveData::_mCustomGiftData_),
                                 Field("_mIllegalZoneData_", &ArchiveData::_mIllegalZoneData_),
                                 Field("_mFbInfo_", &ArchiveData::_mFbInfo_),
                                 Field("_mGameVersionMajor_", &ArchiveData::_mGameVersionMajor_),
                                 Field("_mGameVersionMinor_", &ArchiveData::_mGameVersionMinor_),
                                 Field("_mEndlessData_", &ArchiveData::_mEndlessData_),
                                 Field("_mWorldBossConversionData", &ArchiveData::_mWorldBossConversionData),
                                 Field("_mExpeditionModeData", &ArchiveData::_mExpeditionModeData),
                                 Field("_mExpeditionBattleData_", &ArchiveData::_mExpeditionBattleData_),
                                 Field("_mExpeditionBattleDetailData_", &ArchiveData::_mExpeditionBattleDetailData_),
                                 Field("_mExpeditionModeReviveState_", &ArchiveData::_mExpeditionModeReviveState_),
                                 Field("_mFirstTimeDot_", &ArchiveData::_mFirstTimeDot_),
                                 Field("_mFirstTimeDot2_", &ArchiveData::_mFirstTimeDot2_),
                                 Field("_mHonorRoadData", &ArchiveData::_mHonorRoadData),
                                 Field("_mSweepData_", &ArchiveData::_mSweepData_),
                                 Field("_mSweepTypeUnluck_", &ArchiveData::_mSweepTypeUnluck_),
                                 Field("_mDotDataWithGoods_", &ArchiveData::_mDotDataWithGoods_),
                                 Field("_mBountyMissionData_", &ArchiveData::_mBountyMissionData_),
                             });
    return fields;
}

// The answer is a member pointer, not a value: the caller applies it to an object of its choice,
// as in `this->*text`. Numbers, flags and the gold and diamond stocks answer null, and so does
// "newFlag", which is a string but belongs to the base class.
ArchiveData::TextField ArchiveData::FindTextField(std::string_view name) {
    // Searched by name, so the order here does not matter, but each key must be spelled exactly as
    // in Fields(). A text field missing here is still saved, yet GetContentSizeString() passes
    // over it without counting it, which lowers the number of each numbered field after it.
    static const std::vector<std::pair<std::string_view, TextField>> texts = {
        {"_MusicVolumeS_", &ArchiveData::_MusicVolumeS_},
        {"_SoundVolumeS_", &ArchiveData::_SoundVolumeS_},
        {"_mEquipmentData_", &ArchiveData::_mEquipmentData_},
        {"_mItemData_", &ArchiveData::_mItemData_},
        {"_mTalentSkillData_", &ArchiveData::_mTalentSkillData_},
        {"_mRankData_", &ArchiveData::_mRankData_},
        {"_mStageProgressData_", &ArchiveData::_mStageProgressData_},
        {"_mTimeCollectData_", &ArchiveData::_mTimeCollectData_},
        {"_mPowerData_", &ArchiveData::_mPowerData_},
        {"_mFirstGameInfo_", &ArchiveData::_mFirstGameInfo_},
        {"_mOtherInfos_", &ArchiveData::_mOtherInfos_},
        {"_mOtherInfos2_", &ArchiveData::_mOtherInfos2_},
        {"_mPassInfos_", &ArchiveData::_mPassInfos_},
        {"_mSettingInfos_", &ArchiveData::_mSettingInfos_},
        {"_mTimeLimitBoxData_", &ArchiveData::_mTimeLimitBoxData_},
        {"_mVerifyVersionData_", &ArchiveData::_mVerifyVersionData_},
        {"_mTaskData_", &ArchiveData::_mTaskData_},
        {"_mLevelFundData_", &ArchiveData::_mLevelFundData_},
        {"_mPlaneData_", &ArchiveData::_mPlaneData_},
        {"_mGrandTotalData_", &ArchiveData::_mGrandTotalData_},
        {"_mTotalPayData_", &ArchiveData::_mTotalPayData_},
        {"_mLuckyEpicData_", &ArchiveData::_mLuckyEpicData_},
        {"_mChristmasData_", &ArchiveData::_mChristmasData_},
        {"_mSpringFestivalData_", &ArchiveData::_mSpringFestivalData_},
        {"_mLuckyChestData_", &ArchiveData::_mLuckyChestData_},
        {"_mBattleData_", &ArchiveData::_mBattleData_},
        {"_mBattleDetailData_", &ArchiveData::_mBattleDetailData_},
        {"_mSupplyData_", &ArchiveData::_mSupplyData_},
        {"_mPlayerData_", &ArchiveData::_mPlayerData_},
        {"_mMonthCardData_", &ArchiveData::_mMonthCardData_},
        {"_mSignData_", &ArchiveData::_mSignData_},
        {"_mDotData_", &ArchiveData::_mDotData_},
        {"_mGemWheelData_", &ArchiveData::_mGemWheelData_},
        {"_mChargeInfo_", &ArchiveData::_mChargeInfo_},
        {"_mCustomGiftData_", &ArchiveData::_mCustomGiftData_},
        {"_mIllegalZoneData_", &ArchiveData::_mIllegalZoneData_},
        {"_mFbInfo_", &ArchiveData::_mFbInfo_},
        {"_mEndlessData_", &ArchiveData::_mEndlessData_},
        {"_mWorldBossConversionData", &ArchiveData::_mWorldBossConversionData},
        {"_mExpeditionModeData", &ArchiveData::_mExpeditionModeData},
        {"_mExpeditionBattleData_", &ArchiveData::_mExpeditionBattleData_},
        {"_mExpeditionBattleDetailData_", &ArchiveData::_mExpeditionBattleDetailData_},
        {"_mExpeditionModeReviveState_", &ArchiveData::_mExpeditionModeReviveState_},
        {"_mFirstTimeDot_", &ArchiveData::_mFirstTimeDot_},
        {"_mFirstTimeDot2_", &ArchiveData::_mFirstTimeDot2_},
        {"_mHonorRoadData", &ArchiveData::_mHonorRoadData},
        {"_mSweepData_", &ArchiveData::_mSweepData_},
        {"_mSweepTypeUnluck_", &ArchiveData::_mSweepTypeUnluck_},
        {"_mDotDataWithGoods_", &ArchiveData::_mDotDataWithGoods_},
        {"_mBountyMissionData_", &ArchiveData::_mBountyMissionData_},
    };
    // The whole key has to match, case and underscores included: "_mWorldBossConversionData" is
    // found, the same name with a closing underscore is not.
    const auto it = std::find_if(texts.begin(), texts.end(), [name](const auto& t) { return t.first == name; });
    return it == texts.end() ? nullptr : it->second;
}

// The number is a field's place among the counted texts, not among all fields. With "1" and "0.5"
// as volume texts and the other sections empty, the result is "1 1 3 2 ": one byte in text 1,
// three bytes in text 2. The two mute flags that follow are not texts, so `_mEquipmentData_` is
// number 3.
std::string ArchiveData::GetContentSizeString() const {
    static constexpr std::string_view kFirst = "_MusicVolumeS_", kLast = "_mDotDataWithGoods_";
    // This field reports its length without a number and takes none from the sequence:
    // `_mEndlessData_` is 38 and `_mExpeditionModeData`, declared after this one, is 39. At 120
    // bytes it adds "120  ", with two spaces where the number would stand.
    static constexpr std::string_view kUnnumbered = "_mWorldBossConversionData";
    std::string out;
    int number = 0;
    bool inRange = false;
    for (const ArchiveField& f : Fields()) {
        if (f.name == kFirst) inRange = true;
        // Passes over the base class's fields, which come first in the list.
        if (!inRange) continue;
        const TextField text = FindTextField(f.name);
        if (text) {
            const bool numbered = f.name != kUnnumbered;
            // Counted before the test for empty text, so an empty section keeps its number and the
            // numbers of later sections do not depend on what this save holds.
            if (numbered) ++number;
            const std::string& value = this->*text;
            if (!value.empty())
                out += std::to_string(value.size()) + " " + (numbered ? std::to_string(number) : "") + " ";
        }
        // Tested after the field was handled, so the last one is included. `_mBountyMissionData_`
        // comes after it in the list and is never reported.
        if (f.name == kLast) break;
    }
    return out;
}

// Overwrites both texts from the floats, so a text set by hand does not survive the next call.
void ArchiveData::SeFloatToString() {
    // With "{}" fmt writes the shortest text that reads back as the same float: 1 gives "1" and
    // 0.7f gives "0.7", so repeated saving and loading does not make the volume drift.
    _MusicVolumeS_ = fmt::format("{}", _mMusicVolume_);
    _SoundVolumeS_ = fmt::format("{}", _mSoundVolume_);
}

// Takes both volumes or neither: one text that does not parse resets the pair to 1, even when the
// other was good.
void ArchiveData::SeStringToFloat() {
    // Parsing goes into locals that start from the current values. An empty text, as in a save
    // without that field, therefore keeps the volume as it is and is no error.
    float music = _mMusicVolume_, sound = _mSoundVolume_;
    // The sound text is not looked at once the music text has failed, which is harmless because
    // the failure branch uses neither local.
    const bool ok = (_MusicVolumeS_.empty() || engine::StringFormat::TryParseFloat(_MusicVolumeS_, music)) &&
                    (_SoundVolumeS_.empty() || engine::StringFormat::TryParseFloat(_SoundVolumeS_, sound));
    if (!ok) {
        // The texts themselves stay as they were read; the next SeFloatToString() replaces them
        // with "1".
        _mMusicVolume_ = _mSoundVolume_ = 1;
        SaveReports::UploadErrorMsg("Archive SeStringToFloat Error | FileName " + SaveReports::MaskId(FileName()) +
                                    " | Exception a volume text is not a number");
        return;
    }
    // Reached only when both texts were empty or parsed, so the members never hold a half-read
    // pair.
    _mMusicVolume_ = music;
    _mSoundVolume_ = sound;
}

}  // namespace game
