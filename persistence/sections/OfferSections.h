#pragma once

#include "persistence/sections/SectionKeys.h"

#include <cstdint>

namespace game {

class ArchiveData;

// "_mPlaneData_": the selected plane and, for every plane of the model, owned and level.
class PlaneSection {
public:
    // Only elements that say owned are read; an owned flag is never cleared, a level below 1 reads as 1.
    static const KeyTable& Keys();
};

// "_mPassInfos_": the battle pass's season, kill progress, token and reward bits.
class PassSection {
public:
    static const KeyTable& Keys();
};

// "_mMonthCardData_": the two month cards' purchase dates and taken days.
class MonthCardSection {
public:
    static const KeyTable& Keys();
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    // The dates go straight into the fields (no reward mails are built); a negative date reads as 0.
    static void Load(const SaveOwners& owners, ArchiveData& archive);
    // A date after 0 is stored and the card's reward mails rebuilt; 0 or less is ignored.
    static void SetMonthCardPurchasingDate(GameManager& gm, std::int64_t date);
    static void SetDistingusishedMonthCardPurchasingDate(GameManager& gm, std::int64_t date);
    // Marks diamond pack `index` bought in the controller's tag text; an index outside the text changes nothing.
    static void updateBoughtDiamondTags(GameManager& gm, int index);
};

// "_mChargeInfo_": every pay id bought and the dynamic offers bought with their offer window's start.
class ChargePointSection {
public:
    // A pay id repeated in the dynamic offers: the later one wins, with a warning.
    static const KeyTable& Keys();
};

// "_mCustomGiftData_": the reward picked for each custom gift slot, written at once.
class CustomGiftSection {
public:
    static void Save(const SaveOwners& owners, ArchiveData& archive);
    // The map is emptied first; the first element of a key wins.
    static void Load(const SaveOwners& owners, ArchiveData& archive);
};

// "_mSignData_": the sign-in week.
class SignSection {
public:
    static const KeyTable& Keys();
};

}  // namespace game
