#pragma once

#include "persistence/ArchiveBase.h"
#include "persistence/EncryptIntData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The player's save: a flat record of section texts (each game section is one JSON text in a field of its own,
// written by its saver and read by its loader), the two volumes with their mute flags, the gold and diamond
// stocks in disguised form, the last-time stamp and the save's version.
class ArchiveData : public ArchiveBase {
public:
    using EncryptIntData = game::EncryptIntData;
    using TextField = std::string ArchiveData::*;

    explicit ArchiveData(std::string fileName);

    std::int32_t mGameVersion() const { return _mGameVersionMajor_; }
    void SetmGameVersion(std::int32_t v) { _mGameVersionMajor_ = v; }

    // The text field of that name (a serialised text, "_mTaskData_"); null for any other name.
    static TextField FindTextField(std::string_view name);
    // Diagnostics: "<length> <number> " for each non-empty text field.
    std::string GetContentSizeString() const;

    float _mMusicVolume_ = 1;
    float _mSoundVolume_ = 1;

    // Serialised fields, in declaration order.
    std::string _MusicVolumeS_;
    std::string _SoundVolumeS_;
    bool _IsMusicMute = false;
    bool _IsSoundMute = false;
    std::string _mEquipmentData_;
    std::string _mItemData_;
    std::string _mTalentSkillData_;
    std::string _mRankData_;
    std::int32_t _mGoldCount_ = 700;
    std::int32_t _mDiamondCount_ = 0;
    EncryptIntData _mGold_ = 700;
    EncryptIntData _mDiamond_ = 0;
    std::string _mStageProgressData_;
    std::string _mTimeCollectData_;
    std::string _mPowerData_;
    std::int64_t _mLastTime_ = -1;
    std::string _mFirstGameInfo_;
    std::string _mOtherInfos_;
    std::string _mOtherInfos2_;
    std::string _mPassInfos_;
    std::string _mSettingInfos_;
    std::string _mTimeLimitBoxData_;
    std::string _mVerifyVersionData_;
    std::string _mTaskData_;
    std::string _mLevelFundData_;
    std::string _mPlaneData_;
    std::string _mGrandTotalData_;
    std::string _mTotalPayData_;
    std::string _mLuckyEpicData_;
    std::string _mChristmasData_;
    std::string _mSpringFestivalData_;
    std::string _mLuckyChestData_;
    std::string _mBattleData_;
    std::string _mBattleDetailData_;
    std::string _mSupplyData_;
    std::string _mPlayerData_;
    std::string _mMonthCardData_;
    std::string _mSignData_;
    std::string _mDotData_;
    std::string _mGemWheelData_;
    std::string _mChargeInfo_;
    std::string _mCustomGiftData_;
    std::string _mIllegalZoneData_;
    std::string _mFbInfo_;
    std::int32_t _mGameVersionMajor_ = -1;
    std::int32_t _mGameVersionMinor_ = 0;
    std::string _mEndlessData_;
    std::string _mWorldBossConversionData;
    std::string _mExpeditionModeData;
    std::string _mExpeditionBattleData_;
    std::string _mExpeditionBattleDetailData_;
    std::string _mExpeditionModeReviveState_;
    std::string _mFirstTimeDot_;
    std::string _mFirstTimeDot2_;
    std::string _mHonorRoadData;
    std::string _mSweepData_;
    std::string _mSweepTypeUnluck_;
    std::string _mDotDataWithGoods_;
    std::string _mBountyMissionData_;

protected:
    const ArchiveFieldList& Fields() const override;
    void SeFloatToString() override;
    void SeStringToFloat() override;
};

}  // namespace game
