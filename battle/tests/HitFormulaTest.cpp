/*
 * Runs one attack for each table row on a target and an attacker and compares the HP loss, the
 * texts and the dropped coins with the row. The row's setup changes the pair first, then its
 * fractions are queued in the random generator, and DoBeAttackLogic uses them up while it resolves
 * the hit. Because the queue has to end empty, a row also pins which rolls are made and in what
 * order: kill chance, crit, damage addend, dodge, coin. Adding, dropping or moving a roll in the
 * hit rule therefore breaks rows here.
 */
#include "battle/tests/BattleFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace battletest {
namespace {

// One scripted hit: the setup, the draws in the order the rule makes them (as fractions of their range),
// the expected HP loss and texts. Every case also checks that exactly its draws were made.
struct HitCase {
    const char* name;
    std::function<void(Target&, Attacker&)> setup;
    std::vector<double> draws;
    int loss;
    std::vector<std::string> texts;
    bool coin = false;
};

class HitFormulaTest : public BattleTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitFormulaTest, ResolvesTheHit) {
    const HitCase& c = GetParam();
    c.setup(*target, *attacker);
    // Read after the setup, because several rows lower the HP there; taken earlier, that change
    // would count as loss.
    const int before = target->GetHp();
    engine::Random::Script(c.draws);
    target->DoBeAttackLogic(attacker);
    EXPECT_EQ(engine::Random::ScriptRemaining(), 0u) << "draws left over";
    EXPECT_EQ(before - target->GetHp(), c.loss);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(drops->coins.size(), c.coin ? 1u : 0u);
}

// Aims at the middle of step v, so float rounding cannot tip the draw into a neighbouring step:
// kDraw(5) is 0.055, which scales back to 5.5 of 100 and truncates to 5.
constexpr double kDraw(int v, int range = 100) {
    return (v + 0.5) / range;
}

const HitCase kCases[] = {
    {"OneKillOnRoll5", [](Target&, Attacker& a) { a.SetOneKillChanceValue(0.05f); }, {kDraw(5)}, 1000, {"4:"}},
    {"NoOneKillOnRoll6", [](Target&, Attacker& a) { a.SetOneKillChanceValue(0.05f); }, {kDraw(6), 0}, 100, {"1:100"}},
    {"OneKillNeedsFullHp",
     [](Target& t, Attacker& a) {
         // At 999 HP even a chance of 1 makes no kill roll: the single draw is the addend.
         a.SetOneKillChanceValue(1);
         t.SetHp(999);
     },
     {0},
     100,
     {"1:100"}},
    {"OneKillLossUsesBeAttackFactor",
     [](Target& t, Attacker& a) {
         // A kill takes the full 1000 HP times the factor, 1000 × 0.5 = 500, and skips the addend
         // roll, so one draw is enough.
         a.SetOneKillChanceValue(1);
         t.SetBeAttackChangeValue(0.5f);
     },
     {0},
     500,
     {"4:"}},
    {"LowHpKillBelow30Percent",
     [](Target& t, Attacker& a) {
         a.SetLowHpOneKillChanceValue(0.5f);
         t.SetHp(299);
     },
     {kDraw(49)},
     299,
     {"4:"}},
    {"LowHpKillNeedsDrawBelowChance",
     [](Target& t, Attacker& a) {
         // This chance compares strictly: 49 kills and 50 does not, while the full-HP kill above
         // still succeeds on a roll equal to its chance.
         a.SetLowHpOneKillChanceValue(0.5f);
         t.SetHp(299);
     },
     {kDraw(50), 0},
     100,
     {"1:100"}},
    {"NoLowHpKillAtExactly30Percent",
     [](Target& t, Attacker& a) {
         a.SetLowHpOneKillChanceValue(0.5f);
         t.SetHp(300);
     },
     {0},
     100,
     {"1:100"}},
    {"NoLowHpKillOnBosses",
     [](Target& t, Attacker& a) {
         a.SetLowHpOneKillChanceValue(1);
         t.SetHp(100);
         t.mIsCanOneKill_ = false;
     },
     {0},
     100,
     {"1:100"}},
    {"CritOnDraw1",
     [](Target&, Attacker& a) {
         a.SetCritChanceValue(0.01f);
         a.SetCritAttackChangeValue(2);
     },
     {kDraw(1), 0},
     200,
     {"2:200"}},
    {"NoCritOnDraw2",
     [](Target&, Attacker& a) {
         a.SetCritChanceValue(0.01f);
         a.SetCritAttackChangeValue(2);
     },
     {kDraw(2), 0},
     100,
     {"1:100"}},
    {"RandomAddendAndBeAttackFactor",
     [](Target& t, Attacker&) { t.SetBeAttackChangeValue(1.5f); },
     {kDraw(9, 10)},
     164,
     {"1:164"}},
    {"DodgeCappedAt90Dodges90",
     [](Target& t, Attacker&) { t.SetDodgeChanceValue(1.5f); },
     {0, kDraw(90)},
     0,
     {"6:Miss"}},
    {"DodgeCappedAt90Lands91",
     [](Target& t, Attacker&) { t.SetDodgeChanceValue(1.5f); },
     {0, kDraw(91)},
     100,
     {"1:100"}},
    {"NegativeAttackChangeDropsTheHit", [](Target&, Attacker& a) { a.SetAttackChangeValue(-1); }, {}, 0, {}},
    {"AttackChangeAndMissileBonus",
     [](Target&, Attacker& a) {
         // The missile bonus is added to 1 before it multiplies: 100 × 1.5 × (1 + 0.5) = 225.
         a.SetAttackChangeValue(1.5f);
         a.SetMissileAttackChangeValue(0.5f);
     },
     {0},
     225,
     {"1:225"}},
    {"CoinOnAKill",
     [](Target&, Attacker& a) {
         a.SetOneKillChanceValue(1);
         a.SetAttackedDropCoinChangeValue(0.5f);
     },
     {0, kDraw(50)},
     1000,
     {"4:"},
     true},
    {"NoCoinAboveTheChance",
     [](Target&, Attacker& a) { a.SetAttackedDropCoinChangeValue(0.5f); },
     {0, kDraw(51)},
     100,
     {"1:100"}},
    {"CoinOnADodge",
     [](Target& t, Attacker& a) {
         // The dodge is rolled after the addend, and a dodged hit still reaches the coin roll,
         // hence three draws.
         t.SetDodgeChanceValue(1);
         a.SetAttackedDropCoinChangeValue(1);
     },
     {0, 0, 0},
     0,
     {"6:Miss"},
     true},
    // Reductions: plain -10 / -0.125, bullet -20 / -0.125, boss -0.25, ramp +0.125, poison +0.375.
    {"AllReductionsOnABullet",
     [](Target& t, Attacker& a) {
         // Flat parts are summed first, 100 - 10 - 20 = 70. The percentages are summed too, not
         // multiplied in turn, and cancel out: -0.125 - 0.125 - 0.25 + 0.125 + 0.375 = 0.
         a.gameObject()->SetLayer(11);
         t.flat = -10, t.percent = -0.125f, t.bulletFlat = -20, t.bulletPercent = -0.125f, t.bossPercent = -0.25f;
         a.boss = true, a.ramp = 0.125f;
         game::BufEffector poison;
         poison.mType_ = 4, poison.mAttackChangeValue_ = 0.375f, poison.mEffectHoldTime_ = 10;
         // The qualified name calls the base class version directly, even if Target overrides it.
         t.game::AttackerAndAttackable::AddBufEffectorByType(4, poison);
     },
     {0},
     70,
     {"1:70"}},
    {"Tag99SkipsPlainBulletObjectButNotBossRampPoison",
     [](Target& t, Attacker& a) {
         a.gameObject()->SetLayer(11);
         // Only boss, ramp and poison remain: -0.25 + 0.125 + 0.375 = 0.25, so 100 becomes 125.
         a.mTagID_ = 99;
         t.flat = -10, t.percent = -0.125f, t.bulletFlat = -20, t.bulletPercent = -0.125f, t.objectFlat = -40;
         t.bossPercent = -0.25f;
         a.boss = true, a.ramp = 0.125f;
         game::BufEffector poison;
         poison.mType_ = 10, poison.mAttackChangeValue_ = 0.375f, poison.mEffectHoldTime_ = 10;
         t.game::AttackerAndAttackable::AddBufEffectorByType(10, poison);
     },
     {0},
     125,
     {"1:125"}},
    {"ObjectAttackerReductions",
     [](Target& t, Attacker& a) {
         a.gameObject()->SetLayer(10);
         // Shows that flat comes before percent: (100 - 40) × 0.5 = 30, where the other order
         // would give 10.
         t.objectFlat = -40, t.objectPercent = -0.5f;
     },
     {0},
     30,
     {"1:30"}},
    // Sound forms: reductions larger than the damage leave 1 (plus the addend), never heal.
    {"FlatReductionBelowZeroLeavesOne", [](Target& t, Attacker&) { t.flat = -500; }, {kDraw(3, 10)}, 4, {"1:4"}},
    {"PercentBelowMinusOneLeavesOne", [](Target& t, Attacker&) { t.percent = -3; }, {0}, 1, {"1:1"}},
    {"ZeroAttackAgainstFlatReductionDoesNotHeal",
     [](Target& t, Attacker& a) {
         // The minimum of 1 is for attacks that had damage to reduce; a zero attack stays at 0 but
         // still shows its text.
         a.SetAttackValue(0);
         t.flat = -50;
     },
     {0},
     0,
     {"1:0"}},
    {"NegativeBeAttackFactorDoesNotHeal", [](Target& t, Attacker&) { t.SetBeAttackChangeValue(-1); }, {0}, 0, {"1:0"}},
};

// The row's name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, HitFormulaTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace battletest
