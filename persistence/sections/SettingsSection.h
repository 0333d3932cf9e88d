#pragma once

#include "persistence/sections/SectionKeys.h"

#include <cstddef>

namespace game {

class ArchiveData;

// "_mSettingInfos_": vibration, render quality, control mode, slow motion, auto pickup and the difficulty change
// after a payment; written at once on every call. The mute flags and volumes are fields of the save object.
class SettingsSection {
public:
    static const KeyTable& Keys();
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    // A device whose pointers are narrower than 8 bytes starts in low quality unless the save says otherwise.
    static void Load(const SaveOwners& owners, ArchiveData& archive);
    // The device's pointer size; tests stand in another one.
    static std::size_t& PointerSize();

    // The music flag goes to the open save (when loaded), the sound manager and the preference "music".
    static void SetMusicMute(GameManager& gm, bool isMute);
    static void SetSoundMute(GameManager& gm, bool isMute);
    // The stored mute flags onto the sound manager.
    static void LoadSoundAndMusicVolumeByArchive(const SaveOwners& owners, ArchiveData& archive);
    // 0 while muted, else the stored volume (1 without a save).
    static float GetMusicVolume(const GameManager& gm);
    static float GetSoundVolume(const GameManager& gm);
};

}  // namespace game
