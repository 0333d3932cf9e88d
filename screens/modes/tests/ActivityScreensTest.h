#pragma once

#include "controller/GameManager.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "tests/support/ScreensTest.h"

#include <memory>

namespace game {

// The activity screens on the packaged game: the entry sequence, the activities' level status and the VIP entry
// counts as a fresh start leaves them, and the entry sequence reset again after each test.
class ActivityScreensTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        ActivityEntrySequence::ResetForTests();
        gm->mActivityLevelStatus = std::make_shared<ActivityLevelStatus>();
        gm->mVipActivityEnterTimesDic_.clear();
    }
    void TearDown() override {
        ActivityEntrySequence::ResetForTests();
        ScreensTest::TearDown();
    }
};

}  // namespace game
