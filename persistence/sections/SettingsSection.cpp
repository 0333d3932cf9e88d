/*
 * Moves the player's settings between the live game objects and one field of the save, and routes
 * the mute switches to the places that hold them. A key table drives saving, loading and the
 * reset; the vibration and quality keys also act on the device when a load sets them. Load ends
 * with the pointer-size rule, which depends on a file-wide flag raised by the quality key. The
 * mute and volume functions bypass the table and use the save object directly.
 */
#include "persistence/sections/SettingsSection.h"

#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrationHelper.h"
#include "persistence/ArchiveData.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {
namespace {

using J = nlohmann::ordered_json;
using GM = GameManager;
using M = GameRunningData;

// Set while a load has applied a stored "UseHighQuality" (the 32-bit rule then stays off).
bool sQualityApplied = false;

KeyTable MakeKeys() {
    return {
        Custom(
            "VibrateTag", KeyKind::Bool, "false", [](const SaveOwners& o) { return J(o.M.mVibrateTag_); },
            [](const SaveOwners& o, const nlohmann::json& v) {
                // get<bool> throws on a value that is not a boolean, so the field, the device and
                // the loaded mark then stay as they were.
                o.M.mVibrateTag_ = v.get<bool>();
                VibrationHelper::SetVibrationEnable(o.M.mVibrateTag_);
                o.M.mIsLoadVibrate_ = true;
            }),
        Bind("PlayerControlMode", &GM::mPlayerControlMode_, "1"),
        Custom(
            "UseHighQuality", KeyKind::Bool, "true", [](const SaveOwners& o) { return J(o.M.mUseHighQuality_); },
            [](const SaveOwners& o, const nlohmann::json& v) {
                o.M.mUseHighQuality_ = v.get<bool>();
                o.C.ChangeQuality(o.M.mUseHighQuality_, false, false);
                // Raised last: a stored value that is not a boolean throws above, the flag stays
                // down and the pointer-size rule still decides.
                sQualityApplied = true;
            }),
        Bind("HadShowChangeQualityHint", &M::mHadShowChangeQualityHint_, "false"),
        Bind("EnableUntouchSlow", &GM::mEnableUntouchSlow_, "false"),
        Bind("AutoPickupTag", &M::mIsAutoPickupTag_, "true"),
        Bind("PayChangeDiff", &GM::mIsPayChangeDifficulty_, "false"),
    };
}

// The pointer is borrowed from gm. It is null both without a save object and before that object's
// load, so callers need a single test.
ArchiveData* LoadedSave(const GameManager& gm) {
    return gm.mArchiveData_ && gm.mArchiveData_->IsLoad() ? gm.mArchiveData_.get() : nullptr;
}

}  // namespace

const KeyTable& SettingsSection::Keys() {
    static const KeyTable keys = MakeKeys();
    return keys;
}

std::size_t& SettingsSection::PointerSize() {
    static std::size_t size = sizeof(void*);
    return size;
}

void SettingsSection::Save(const SaveOwners& o, ArchiveData& archive) {
    SectionKeys::Store(Keys(), o, archive._mSettingInfos_);
}

void SettingsSection::Load(const SaveOwners& o, ArchiveData& archive) {
    // The flag outlives the call: left up by an earlier load, it would switch the rule off for a
    // save that applies no quality.
    sQualityApplied = false;
    // Low quality on a 32-bit device runs after a damaged text too.
    const auto narrowDevice = [&o] {
        // With a size of 4 and no quality applied, low quality is set; with 4 and a stored true,
        // the stored choice stands.
        if (PointerSize() >= 8 || sQualityApplied) return;
        o.M.mUseHighQuality_ = false;
        o.C.ChangeQuality(false, false, false);
    };
    try {
        SectionKeys::Load(Keys(), o, archive._mSettingInfos_);
    } catch (...) {
        narrowDevice();
        throw;
    }
    narrowDevice();
}

void SettingsSection::SetMusicMute(GameManager& gm, bool isMute) {
    if (ArchiveData* save = LoadedSave(gm)) save->_IsMusicMute = isMute;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->SetMusicMute(isMute);
    engine::PlayerPrefs::SetInt("music", isMute ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void SettingsSection::SetSoundMute(GameManager& gm, bool isMute) {
    if (ArchiveData* save = LoadedSave(gm)) save->_IsSoundMute = isMute;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->SetSoundMute(isMute);
}

// Carries over the two mute flags, not the volumes; does nothing while there is no sound manager.
void SettingsSection::LoadSoundAndMusicVolumeByArchive(const SaveOwners&, ArchiveData& archive) {
    if (SoundManager* sound = SoundManager::GetInstance()) {
        sound->SetMusicMute(archive._IsMusicMute);
        sound->SetSoundMute(archive._IsSoundMute);
    }
}

// Muting leaves the stored volume alone: 0.25 reads as 0 while muted and as 0.25 again afterwards.
float SettingsSection::GetMusicVolume(const GameManager& gm) {
    const ArchiveData* save = LoadedSave(gm);
    if (!save) return 1;
    return save->_IsMusicMute ? 0 : save->_mMusicVolume_;
}

float SettingsSection::GetSoundVolume(const GameManager& gm) {
    const ArchiveData* save = LoadedSave(gm);
    if (!save) return 1;
    return save->_IsSoundMute ? 0 : save->_mSoundVolume_;
}

namespace {
// The vibration and quality keys apply themselves to the device; their start values are set plainly.
void ResetSettings(const SaveOwners& o) {
    for (const SectionKey& k : SettingsSection::Keys())
        if (k.key != "VibrateTag" && k.key != "UseHighQuality") k.set(o, nlohmann::json::parse(k.defaultValue));
    o.M.mUseHighQuality_ = true;
}
[[maybe_unused]] const SectionRegistration kSettings("_mSettingInfos_",
                                                     {&SettingsSection::Save, &SettingsSection::Load, &ResetSettings});
// The flags themselves are fields of the save object: nothing to write.
[[maybe_unused]] const SectionRegistration kMute("_IsMusicMute",
                                                 {{}, &SettingsSection::LoadSoundAndMusicVolumeByArchive, {}});
}  // namespace

}  // namespace game
