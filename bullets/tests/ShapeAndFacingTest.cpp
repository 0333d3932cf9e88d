#include "bullets/BEG_BE_FaceToTarget.h"
#include "bullets/ShapeBulletEmitter.h"
#include "bullets/tests/BulletsFixture.h"

#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

namespace bullets_test {
namespace {

// Three entries at 0, 0.2 and 0.2 s, each moved in 0.5 s to x = -1, 0 and 1.
game::ShapeBulletEmitter* Figure(std::shared_ptr<game::BulletBaseAsset> kind) {
    auto* shape = BulletsTest::Make("Shape")->AddComponent<game::ShapeBulletEmitter>();
    shape->mAsset_ = std::move(kind);
    for (int i = 0; i < 3; ++i) {
        game::ShapeBulletEmitter::ShapeBulletData e;
        e.mTime_ = i == 0 ? 0.0f : 0.2f;
        e.mToPositionTime_ = 0.5f;
        e.mPosition_ = engine::Vector3(static_cast<float>(i) - 1, 1, 0);
        e.mNormal_ = engine::Vector3(0, 1, 0);
        shape->mData_.push_back(e);
    }
    return shape;
}

TEST_F(BulletsTest, AFigureReleasesEntryByEntryAndTakesOffTogether) {
    Figure(BulletKind(BulletTemplate(), 3));
    std::vector<int> released;
    int takeOff = -1;
    for (int frame = 1; frame <= 90 && takeOff < 0; ++frame) {
        RunFrames(1);
        const auto live = Live();
        if (live.size() > released.size()) released.push_back(frame);
        if (!live.empty() && !live.back()->isPauseLogic_) {
            for (game::NormalBullet* b : live) EXPECT_FALSE(b->isPauseLogic_);  // all on one frame
            takeOff = frame;
        }
    }
    ASSERT_EQ(released.size(), 3u);
    EXPECT_EQ(released[0], 1);
    EXPECT_NEAR(released[1] - released[0], 12, 1);  // 0.2 s
    EXPECT_NEAR(released[2] - released[1], 12, 1);
    EXPECT_NEAR(takeOff - released[2], 30, 2);  // the last entry's 0.5 s move
    // Each waited at its place in the figure.
    EXPECT_NEAR(Live()[0]->transform()->position().x, -1, 0.1f);
}

TEST_F(BulletsTest, AFigureWithoutBulletsOrEntriesReleasesNothing) {
    auto* noAsset = Make("Shape")->AddComponent<game::ShapeBulletEmitter>();
    noAsset->mData_.push_back({});
    auto* noEntries = Make("Shape")->AddComponent<game::ShapeBulletEmitter>();
    noEntries->mAsset_ = BulletKind(BulletTemplate(), 3);
    RunFrames(30);
    EXPECT_TRUE(Live().empty());
}

TEST_F(BulletsTest, AFigureEntryThatGetsNoBulletIsSkippedWhileTheOthersFly) {
    auto kind = BulletKind(BulletTemplate(), 3);
    auto* shape = Figure(kind);
    RunFrames(1);
    ASSERT_EQ(Live().size(), 1u);
    // The middle entry's template is missing.
    shape->mAsset_ = BulletKind(nullptr, 3);
    ASSERT_TRUE(RunUntil([&] { return shape->mIndex_ == 2; }, 30));
    EXPECT_EQ(Live().size(), 1u);
    shape->mAsset_ = kind;
    ASSERT_TRUE(RunUntil([&] { return Live().size() == 2; }, 30));
    ASSERT_TRUE(RunUntil([&] { return !Live().front()->isPauseLogic_; }, 60)) << "the figure takes off";
    const auto live = Live();
    EXPECT_FALSE(live.back()->isPauseLogic_);
    EXPECT_NEAR(live[0]->transform()->position().x, -1, 0.1f);
    EXPECT_NEAR(live[1]->transform()->position().x, 1, 0.1f);
}

// One full-rate turn of a facing component at the origin towards what it finds on layer 10.
float TurnOnce(game::BEG_BE_FaceToTarget* face) {
    face->mFollowLayer_ = 10;
    face->mFollowChangeAngleRate_ = 60;
    face->DoTurn(1.0f / 60.0f);
    float z = face->transform()->eulerAngles().z;
    return std::fmod(z + 360.0f, 360.0f);
}

TEST_F(BulletsTest, FacingTurnsToTheNearestByItsWholeNumberRule) {
    struct Case {
        float first, second;  // squared distances, in the order the targets are found
        bool reverse;
        float angle;
    };
    // The first target is to the right (90), the second straight below (0).
    const std::vector<Case> cases = {{3.7f, 3.2f, false, 90}, {3.7f, 2.9f, false, 0}, {3.7f, 3.2f, true, 270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        engine::Runtime::Reset();
        Body({std::sqrt(c.first), 0, 0}, 10, {0.1f, 0.1f});
        Body({0, -std::sqrt(c.second), 0}, 10, {0.1f, 0.1f});
        auto* face = Make("Face")->AddComponent<game::BEG_BE_FaceToTarget>();
        face->mReverseRotation_ = c.reverse;
        EXPECT_NEAR(TurnOnce(face), c.angle, 0.01f);
    }
}

// A facing keeps what it found and converted while nothing changed: each change below must still reach it.
TEST_F(BulletsTest, FacingFollowsEveryChangeOfItsTargetItsPlaceAndItsRotation) {
    auto* target = Body({2, 0, 0}, 10, {0.1f, 0.1f});
    engine::GameObject* relay = target->BeAttackTrigger()->gameObject();
    auto* face = Make("Face")->AddComponent<game::BEG_BE_FaceToTarget>();
    face->mGoAngleWhenNoTarget_ = true;
    face->mAngleWhenNoTarget_ = 30;
    struct Step {
        const char* what;
        std::function<void()> change;
        float angle;
    };
    const std::vector<Step> steps = {
        {"to the right", [] {}, 90},
        {"again", [] {}, 90},
        {"the target goes below",
         [&] {
             target->transform()->SetPosition({0, -2, 0});
         },
         0},
        {"the facing goes below it",
         [&] {
             face->transform()->SetPosition({0, -4, 0});
         },
         180},
        {"the target's collider is off", [&] { relay->GetComponent<engine::Collider2D>()->SetEnabled(false); }, 30},
        {"and on again", [&] { relay->GetComponent<engine::Collider2D>()->SetEnabled(true); }, 180},
        {"the target is gone", [&] { engine::Object::DestroyImmediate(target->gameObject()); }, 30},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        face->transform()->SetHasChanged(false);
        EXPECT_NEAR(TurnOnce(face), step.angle, 0.01f);
        // Holding the angle it has leaves the transform as it was; every change above turns it.
        EXPECT_EQ(face->transform()->hasChanged(), std::string_view(step.what) != "again");
    }
    // Half the way from a rotation set from outside, not from the one the facing wrote last.
    face->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));
    face->mFollowChangeAngleRate_ = 30;
    face->DoTurn(1.0f / 60.0f);
    EXPECT_NEAR(face->transform()->eulerAngles().z, 60, 0.01f);
}

TEST_F(BulletsTest, FacingWithTheFullMaskNeverTurns) {
    Body({2, 0, 0}, 10, {0.1f, 0.1f});
    auto* face = Make("Face")->AddComponent<game::BEG_BE_FaceToTarget>();
    face->mUseLayerMask_ = true;  // the default mask -1
    face->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 45));
    EXPECT_NEAR(TurnOnce(face), 45, 0.01f);
}

}  // namespace
}  // namespace bullets_test
