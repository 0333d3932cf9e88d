/*
 * Checks the table of charge effects against the packaged store's products. One loop takes each
 * row, finds it again through FindChargeEffect, fetches the product of the same charge type and
 * compares the row's steps and title with what that product grants. The fixture loads the charge
 * points first, as the product lookup draws on them.
 */
#include "model/items/ItemData.h"
#include "model/records/ChargePointInfo.h"
#include "online/ChargeEffects.h"
#include "online/tests/PackagedOnlineTest.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

class ChargeEffectsTest : public testsupport::PackagedOnlineTest {
protected:
    void SetUp() override {
        PackagedOnlineTest::SetUp();
        model->InitChargePointInfos();
    }
};

// The kinds' table against the packaged store: every kind it names is sold, once; the plane a kind marks owned is
// the plane its product grants; a kind whose dialog shows no title is a diamond pack.
TEST_F(ChargeEffectsTest, EveryRowIsAPackagedProductAndAgreesWithWhatItGrants) {
    std::set<int> seen;
    for (const ChargeEffect& effect : ChargeEffects()) {
        const int type = static_cast<int>(effect.type);
        SCOPED_TRACE(testing::Message() << "charge type " << type);
        EXPECT_TRUE(seen.insert(type).second) << "two rows";
        // Addresses are compared, so the lookup has to return the table's own row, not a copy, and
        // the table must outlive both calls.
        EXPECT_EQ(FindChargeEffect(type), &effect);
        const auto product = model->GetChargeInfoByType(type);
        ASSERT_NE(product, nullptr) << "no packaged product of this kind";
        for (const ChargeStep& step : effect.steps) {
            if (step.op == ChargeStep::Op::ePlaneOwned) {
                bool granted = false;
                for (const auto& item : product->rewards)
                    granted |=
                        item && item->mBaseItemType_ == BaseItemType::ePlaneItem && item->mDataIndex_ == step.arg;
                EXPECT_TRUE(granted) << "the product does not grant plane " << step.arg;
            }
            // Checked both ways: these operations must carry a text, and the others must carry
            // none.
            const bool named = step.op == ChargeStep::Op::eClose || step.op == ChargeStep::Op::eSave ||
                               step.op == ChargeStep::Op::eEvent || step.op == ChargeStep::Op::eEventEmpty ||
                               step.op == ChargeStep::Op::eEventNextFrame || step.op == ChargeStep::Op::eTrackNextFrame;
            EXPECT_EQ(named, step.text != nullptr);
            EXPECT_EQ(step.op == ChargeStep::Op::eFlag, step.flag != nullptr);
        }
        if (!effect.title) {
            ASSERT_FALSE(product->rewards.empty());
            for (const auto& item : product->rewards) {
                // A null reward or one of another class gives a null stack here and fails the
                // check.
                const auto* stack = dynamic_cast<const ItemData*>(item.get());
                EXPECT_TRUE(stack && stack->mItemType_() == ItemType::eDiamond);
            }
        }
    }
    EXPECT_EQ(FindChargeEffect(-1), nullptr);
}

}  // namespace
}  // namespace game
