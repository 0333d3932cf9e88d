#pragma once

#include "persistence/sections/SectionKeys.h"

namespace game {

class ArchiveData;

// The timed events' and purchase offers' standing, each with the identity of the event it belongs to:
// "_mLevelFundData_", "_mGrandTotalData_", "_mTotalPayData_", "_mLuckyEpicData_", "_mChristmasData_",
// "_mSpringFestivalData_", "_mLuckyChestData_" (full save only) and "_mGemWheelData_" (written at once).
class EventSections {
public:
    static const KeyTable& LevelFundKeys();
    static const KeyTable& GrandTotalKeys();
    static const KeyTable& TotalPayKeys();
    static const KeyTable& LuckyEpicBoxKeys();
    static const KeyTable& ChristmasKeys();
    static const KeyTable& SpringFestivalKeys();
    // The picks are emptied by a present list; an id that is not decimal text keeps the held one.
    static const KeyTable& LuckyChestKeys();
    static const KeyTable& GemWheelKeys();
};

}  // namespace game
