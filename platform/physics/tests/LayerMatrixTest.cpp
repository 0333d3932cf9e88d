/*
 * Loads layer names and collision lists from settings text and checks the layer matrix that comes
 * out, both for good settings and for broken ones. The first test edits the matrix at run time and
 * then reloads, while the second feeds in one malformed entry at a time and reads the log.
 */
#include "platform/physics/tests/PhysicsScene.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::physics_test {
namespace {

TEST_F(PhysicsTest, TheLayerMatrixComesFromTheSettingsByNameAndStaysSymmetric) {
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kBullet, kBullet));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kPlayer, kBullet)) << "the bullet's list leaves the player out";
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kEnemy, kBullet));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kPlayer, kEnemy)) << "unlisted layers meet everything";
    // The bullet's list names Enemy and Default, layers 10 and 0, so the mask is 1024 + 1 = 1025.
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(kBullet), 1 << 0 | 1 << kEnemy);

    Physics2D::IgnoreLayerCollision(kPlayer, kEnemy);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kEnemy, kPlayer));
    // The mask replaces the ground's whole row: bit 9 alone stays set, so the enemy, read from its
    // own side, now ignores the ground.
    Physics2D::SetLayerCollisionMask(kGround, 1 << kPlayer);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kPlayer, kGround));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kEnemy, kGround));
    EXPECT_EQ(Physics2D::DefaultRaycastLayers(), ~(1 << 2));
    Runtime::Reset();
    ProjectSettings::LoadFromText(kSettings, "test settings");
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kPlayer, kEnemy)) << "a reset reads the settings again";
}

TEST_F(PhysicsTest, BadPhysicsSettingsLogAndFallBack) {
    struct Case {
        const char* physics;
        const char* logged;
    };
    // The checks after the loop read the matrix that the last case leaves behind, so the entry
    // with the 7 must stay last.
    const Case cases[] = {
        {R"("layerCollisions": ["Bullet"])", "must map layer names"},
        {R"("layerCollisions": {"Nowhere": ["Enemy"]})", "unknown layer \"Nowhere\""},
        {R"("layerCollisions": {"Bullet": "Enemy"})", "must be a list of layer names"},
        {R"("gridCellSize": -2)", "gridCellSize must be a positive number"},
        {R"("layerCollisions": {"Bullet": ["Enemy", 7]})", "unknown layer 7"},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        log.Clear();
        ProjectSettings::LoadFromText(
            std::string(R"({"layers": {"10": "Enemy", "11": "Bullet"}, "physics2D": {)") + c.physics + "}}",
            "bad settings");
        // No valid entry takes Enemy against Enemy away, so the pair still collides in each case.
        EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(10, 10)) << c.physics;
        EXPECT_EQ(log.Count(c.logged), 1u) << c.physics << "\n" << log.Text();
        EXPECT_GT(Physics2D::gridCellSize(), 0);
    }
    // The good part of the last list still counts.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(11, 0));
    // Enemy stands before the invalid 7 and is kept, while layer 0 is not in the list and is
    // ignored.
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(11, 10));
}

}  // namespace
}  // namespace engine::physics_test
