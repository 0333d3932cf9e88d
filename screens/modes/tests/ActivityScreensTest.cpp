/*
 * Resets the entry sequence after the base set-up and again before the base tear-down, so that no
 * test inherits a sequence left by another.
 */
#include "screens/modes/tests/ActivityScreensTest.h"

#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"

#include <memory>

namespace game {

void ActivityScreensTest::SetUp() {
    ScreensTest::SetUp();
    ActivityEntrySequence::ResetForTests();
    gm->mActivityLevelStatus = std::make_shared<ActivityLevelStatus>();
    gm->mVipActivityEnterTimesDic_.clear();
}

void ActivityScreensTest::TearDown() {
    ActivityEntrySequence::ResetForTests();
    ScreensTest::TearDown();
}

}  // namespace game
