#pragma once

#include "controller/GameManager.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "tests/support/ScreensTest.h"

namespace game {

// The activity screens on the packaged game: the entry sequence, the activities' level status and the VIP entry
// counts as a fresh start leaves them, and the entry sequence reset again after each test.
class ActivityScreensTest : public testsupport::ScreensTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace game
