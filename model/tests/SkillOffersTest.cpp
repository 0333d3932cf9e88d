// The stage-skill offers over authored tables and many seeds: sizes, recent skills, weights, fillers, families,
// the priority pass, guaranteed skills, the paid difficulty, expeditions, the first-play triples, the start
// choices, the honor-road cycle, the angel and devil offers, the pickups' box and the PvP pickup.
#include "model/items/StageSkill.h"
#include "model/items/WingmanGoodData.h"
#include "model/records/StageData.h"
#include "model/tests/ModelTest.h"
#include "platform/engine/Random.h"
#include "tests/support/NeutralUiLinks.h"
#include "ui/links/ChatLinks.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>

namespace game::modeltest {
namespace {

using T = StageSkillType;
using Rows = std::vector<int>;

// For a share of 0.25 the standard deviation over 10000 seeds is about 0.0043, so tolerances of
// 0.012 and 0.015 leave room for chance. Fewer seeds would need wider ones.
constexpr int kSeeds = 10000;

// A skill row with its family (special id), maximum level and unlock stage.
struct SkillRow {
    int row;
    int family;
    int maxLv = 3;
    int unlock = 0;
};

// Builds the text form of a table link: row 6 with the values {0} gives "StageUpgrade/S6|0", and
// an empty list gives the bare "StageUpgrade/S6".
std::string LinkTo(const char* table, int row, std::initializer_list<int> values) {
    std::string s = fmt::format("{}/S{}", table, row);
    for (const int v : values) s += "|" + std::to_string(v);
    return s;
}
// A level-table link: (priority, guaranteed up to sort id).
std::string Level(int row, int priority = 0, int guaranteeUpTo = 0) {
    // The second and fourth values carry the two arguments, the others stay 0: Level(12, 0, 5)
    // gives "StageUpgrade/S12|0|0|0|5".
    return LinkTo("StageUpgrade", row, {0, priority, 0, guaranteeUpTo});
}

// Keeps order and duplicates, so a test can compare fixed triples in sequence or count the refill
// twice. It relies on the skill type having the same number as its table row.
Rows RowsOf(const GameRunningData::SkillList& skills) {
    Rows out;
    for (const auto& s : skills) out.push_back(static_cast<int>(s->mSkillType_));
    return out;
}

// Stands in for the chat manager, through which the model reads and stores the row of the last PvP
// skill given. Tests can read or preset that row directly.
class ChatStandIn : public testsupport::NeutralChatManager {
public:
    // -1 matches no skill row, so the first pickup has nothing to avoid.
    int last = -1;
    int mRandomSelfSkillIndex() const override { return last; }
    void SetRandomSelfSkillIndex(int index) override { last = index; }
};

class SkillOffersTest : public ModelTest {
protected:
    // Rows 0..65 exist, each its own family, maximum level 3, unlocked; `rows` override some.
    void Skills(const std::vector<SkillRow>& rows = {}) {
        std::map<int, SkillRow> all;
        // Family 100 + r is different for each row, so two skills share a family only where a test
        // says so.
        for (int r = 0; r <= 65; ++r) all[r] = {r, 100 + r};
        // An override replaces the whole entry, so it has to repeat the family if that is to stay
        // the same, as {6, 106, 5} does to change just the maximum level.
        for (const SkillRow& s : rows) all[s.row] = s;
        for (const auto& [r, s] : all) {
            // The name in S plus the row number is what LinkTo refers to. Column 5 is the unlock
            // stage, 7 the maximum level and 8 the family.
            kesh.Put(15, r, "S" + std::to_string(r),
                     {{0, "Skill_" + std::to_string(r)},
                      {4, "1"},
                      {5, std::to_string(s.unlock)},
                      {7, std::to_string(s.maxLv)},
                      {8, std::to_string(s.family)}});
            // A skill needs its row in both containers; with one of them missing it is left out of
            // the offers.
            vorn.Put(15, r, "S" + std::to_string(r));
        }
    }
    void LevelRow(int row, const std::vector<std::string>& links) {
        kesh.Put(14, row, "L" + std::to_string(row), {{0, "5"}}, links);
    }
    // Sets the mode of the stage but not gm->mGameModeType_, which tests set themselves where it
    // matters. Each call makes a new object, so nothing set on an earlier stage carries over.
    void Stage(int sortId, GameModeType stageMode = GameModeType::eNormalMode,
               ActivityType activity = ActivityType::eNormal) {
        auto stage = std::make_shared<StageData>();
        stage->mSortId_ = sortId;
        stage->mGameModeType_ = stageMode;
        stage->mActivityType_ = activity;
        model->mCurrentStageData_ = stage;
    }
    // Puts the skill among the held ones but not in the list of taken skills, so holding a skill
    // does not make it a recent one.
    void Hold(T kind, int level) {
        auto s = BaseItemData::CreateBaseItem<StageSkill>(15, static_cast<int>(kind));
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(s);
        s->mLv_ = level;
        model->mAllGettedStageSkillDic_[kind] = s;
    }
    // Replaces the list, which runs from the oldest skill to the newest.
    void Taken(std::initializer_list<T> kinds) { model->mAllGettedStageSkillTypeList_ = kinds; }
    // Counts, over the seeds, how often each row is offered (once per offer).
    std::map<int, int> Tally(const std::function<GameRunningData::SkillList()>& offer, int seeds = kSeeds,
                             std::size_t size = 3) {
        std::map<int, int> seen;
        for (int seed = 0; seed < seeds; ++seed) {
            // Seeding before each offer ties its result to the seed alone, so a failure can be
            // repeated from the seed in the message.
            engine::Random::InitState(seed);
            const Rows rows = RowsOf(offer());
            EXPECT_EQ(rows.size(), size) << "seed " << seed;
            // The set counts a row once even if the refill fills two slots, so a count equal to
            // the number of seeds means the row was in every offer.
            for (const int r : std::set<int>(rows.begin(), rows.end())) ++seen[r];
        }
        return seen;
    }
    // How often `row` came first.
    int FirstCount(const std::function<GameRunningData::SkillList()>& offer, int row, int seeds = kSeeds) {
        int first = 0;
        for (int seed = 0; seed < seeds; ++seed) {
            engine::Random::InitState(seed);
            const auto o = offer();
            if (!o.empty() && static_cast<int>(o.front()->mSkillType_) == row) ++first;
        }
        return first;
    }
    // The call returns a pair: first is the list of candidates, second the offer drawn from it.
    // This keeps the offer.
    GameRunningData::SkillList Normal(int lv = 1) { return model->GetLvUpAbleStageSkillsData(lv).second; }
};

TEST_F(SkillOffersTest, NormalOffersAreThreeAndFillShortRowsWithTheRefill) {
    Skills();
    LevelRow(0, {Level(5)});
    LevelRow(1, {Level(5), Level(6), Level(7), Level(13), Level(9), Level(12)});
    LevelRow(2, {});
    Load(kesh, vorn);
    Stage(4);
    gm->mCurrentStageIndex_ = 5;
    struct Case {
        int lv;
        std::set<int> rows;  // every row ever offered
    };
    // Level row 2 is empty and row 9 does not exist, and both give nothing but the refill 33. A
    // negative level gives the same offers as row 0.
    for (const Case& c :
         {Case{0, {5, 33}}, Case{1, {5, 6, 7, 13, 9, 12}}, Case{2, {33}}, Case{9, {33}}, Case{-4, {5, 33}}}) {
        // 500 seeds are plenty here, since the check is which rows turn up at all and not how
        // often.
        const auto seen = Tally([&] { return Normal(c.lv); }, 500);
        std::set<int> rows;
        for (const auto& [r, n] : seen) rows.insert(r);
        EXPECT_EQ(rows, c.rows) << "level row " << c.lv;
    }
    // One valid skill and two refills, in draw order: the refill is two slots of one kind.
    engine::Random::InitState(3);
    const Rows one = RowsOf(Normal(0));
    EXPECT_EQ(std::count(one.begin(), one.end(), 33), 2);
    EXPECT_EQ(std::count(one.begin(), one.end(), 5), 1);
}

TEST_F(SkillOffersTest, RecentSkillsAreNotOfferedButZeroAndTheRefillDoNotCount) {
    Skills();
    // Seven links, four of them to recent skills, leave 0, 5 and 12, just as many as an offer has
    // slots.
    LevelRow(1, {Level(0), Level(5), Level(6), Level(7), Level(13), Level(9), Level(12)});
    Load(kesh, vorn);
    Stage(4);
    gm->mCurrentStageIndex_ = 5;
    gm->mIllegalLevelIndex_ = 5;
    // Walking back: 33 and 0 are skipped, 9, 13, 7 and 6 are the four recent ones; 5 is older.
    Taken({T::ePlayerBulletBounceEdge, T::ePlayerAtkUpNormal, T::ePlayerWeaponUpgrand, T::ePlayerAtkUpLower,
           T::ePlayerCriLower, T::ePlayerHpChange, T::ePlayerAtkSpeedUpNormal, T::ePlayerWeaponUpgrand});
    const auto seen = Tally([&] { return Normal(); });
    for (const int recent : {6, 7, 13, 9}) EXPECT_EQ(seen.count(recent), 0u) << recent;
    for (const int open : {0, 5, 12}) EXPECT_GT(seen.count(open), 0u) << open;

    // The activity-level offer counts 0 as recent: 5, 6 and 12 are what is left.
    const auto activity = Tally(
        [&] {
            // An activity offer puts its skills into the box, where they count towards the maximum
            // of 3. Without clearing it, the skills would drop out after a few seeds.
            model->mPullOutSkillsBox_.clear();
            return model->GetLvUpAbleStageSkillsDataInActivityLevel(1).second;
        },
        200);
    // Walking back with 0 counted gives 0, 9, 13 and 7 as the four recent ones, with 33 still
    // skipped. So 6 is open here though it was recent above. Three candidates for three slots put
    // each of them in all 200 offers.
    EXPECT_EQ(activity, (std::map<int, int>{{5, 200}, {6, 200}, {12, 200}}));
}

TEST_F(SkillOffersTest, HeldLevelsLowerTheWeightToTwentyThenFive) {
    // The maximum of 5 keeps skill 6 valid at held level 3; with the usual 3 it would drop out and
    // the last case could not be measured.
    Skills({{6, 106, 5}});
    // Four fresh-or-held skills and nothing else: the first pick follows the weights.
    LevelRow(1, {Level(5), Level(6), Level(7), Level(12)});
    Load(kesh, vorn);
    Stage(4);
    gm->mCurrentStageIndex_ = 5;
    struct Case {
        int level6;  // 0: not held
        double share;
    };
    // A fresh skill weighs 70, so four of them give 70 / 280. Held at level 1 it weighs 20 against
    // 210 for the other three, 20 / 230 or about 0.087; from level 2 on it weighs 5, 5 / 215 or
    // about 0.023.
    for (const Case& c : {Case{0, 70.0 / 280}, Case{1, 20.0 / 230}, Case{2, 5.0 / 215}, Case{3, 5.0 / 215}}) {
        // Without this the skill held for the previous case would still count.
        model->mAllGettedStageSkillDic_.clear();
        if (c.level6 > 0) Hold(T::ePlayerAtkUpNormal, c.level6);
        const double share = FirstCount([&] { return Normal(); }, 6) / static_cast<double>(kSeeds);
        EXPECT_NEAR(share, c.share, 0.012) << "held level " << c.level6;
    }
}

TEST_F(SkillOffersTest, AFamilyMemberStaysWhileTheSlotsNeedIt) {
    // 5, 6 and 7 are one family. Alone in their row all three are offered; with two others, never two of them.
    Skills({{5, 1}, {6, 1}, {7, 1}});
    LevelRow(1, {Level(5), Level(6), Level(7)});
    LevelRow(2, {Level(5), Level(6), Level(7), Level(13), Level(9)});
    Load(kesh, vorn);
    Stage(4);
    gm->mCurrentStageIndex_ = 5;
    const auto alone = Tally([&] { return Normal(1); }, 500);
    // Each row in all 500 offers means that the family rule gives way before the refill is used.
    EXPECT_EQ(alone, (std::map<int, int>{{5, 500}, {6, 500}, {7, 500}}));
    for (int seed = 0; seed < 500; ++seed) {
        engine::Random::InitState(seed);
        const Rows rows = RowsOf(Normal(2));
        // Exactly one, because 13 and 9 fill two of the three slots and the last has to come from
        // the family.
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](int r) { return r >= 5 && r <= 7; }), 1) << seed;
    }
}

TEST_F(SkillOffersTest, PrioritySkillsComeFirstOnTheThirdFailureAndInActivityBattles) {
    Skills();
    // 12 is a priority skill the player holds at level 2 (weight 5): by weight alone it is rarely drawn.
    LevelRow(1, {Level(5), Level(6), Level(7), Level(13), Level(9), Level(12, 1)});
    Load(kesh, vorn);
    Stage(4);
    gm->mCurrentStageIndex_ = 5;
    // Level 2 is below the maximum of 3, so the skill stays valid, but its weight falls to 5
    // against 350 for the five others.
    Hold(T::ePlayerCriNormal, 2);
    struct Case {
        int failTimes;
        GameModeType mode;
        bool always;
    };
    // Two separate conditions bring the priority pass: three failures in normal mode, or activity
    // mode even with none. One or two failures elsewhere leave the draw to the weights.
    for (const Case& c : {Case{3, GameModeType::eNormalMode, true}, Case{1, GameModeType::eNormalMode, false},
                          Case{0, GameModeType::eActivityMode, true}, Case{2, GameModeType::eDefendMode, false}}) {
        gm->mPassStageFailTimes_ = c.failTimes;
        gm->mGameModeType_ = c.mode;
        // By weight alone 12 gets into about 5 of 100 offers (5/355, then 5/285, then 5/215), some
        // 55 in 1000, so the limit of 200 is well clear of chance.
        const auto seen = Tally([&] { return Normal(); }, 1000);
        if (c.always)
            EXPECT_EQ(seen.at(12), 1000) << c.failTimes;
        else
            EXPECT_LT(seen.count(12) ? seen.at(12) : 0, 200) << c.failTimes;
    }
}

TEST_F(SkillOffersTest, AGuaranteedSkillReplacesOneOfferedSkillUnlessItWasDrawn) {
    Skills();
    // 12 is guaranteed up to sort id 5 and recent, so it is never drawn; 9 is guaranteed and drawable.
    LevelRow(1, {Level(5), Level(6), Level(7), Level(13), Level(12, 0, 5)});
    LevelRow(2, {Level(5), Level(6), Level(7), Level(13), Level(9, 0, 5)});
    Load(kesh, vorn);
    // This index stays at 5 for the whole test while the stage's sort id changes from 4 to 5,
    // which shows that the guarantee goes by the sort id.
    gm->mCurrentStageIndex_ = 5;
    Taken({T::ePlayerCriNormal});
    Stage(4);
    const auto replaced = Tally([&] { return Normal(1); }, 1000);
    // As a recent skill 12 cannot be drawn, so each of the 1000 appearances comes from the
    // guarantee.
    EXPECT_EQ(replaced.at(12), 1000);
    for (int seed = 0; seed < 1000; ++seed) {
        engine::Random::InitState(seed);
        const Rows rows = RowsOf(Normal(2));
        EXPECT_EQ(std::count(rows.begin(), rows.end(), 9), 1) << "drawn or put in, once: seed " << seed;
    }
    Stage(5);  // the stage's sort id reached the guarantee
    const auto open = Tally([&] { return Normal(1); }, 500);
    // The limit itself is outside the guarantee: 4 is below 5, 5 is not. What remains is the rule
    // for recent skills, which keeps 12 out.
    EXPECT_EQ(open.count(12), 0u);
}

TEST_F(SkillOffersTest, PaidDifficultyAndEarlyStagesRaiseTheWeaponSkills) {
    Skills();
    LevelRow(1, {Level(0), Level(9), Level(10), Level(1), Level(5)});
    Load(kesh, vorn);
    Stage(4);
    struct Case {
        GameModeType mode;
        int stageIndex;
        bool paid;
        double share0, share10;
    };
    using M = GameModeType;
    // Five skills of weight 70 make 350. Paid difficulty doubles two of them, 0 being one and 10
    // not, so the total is 3 × 70 + 2 × 140 = 490. The early stage index 2 doubles 0 alone, which
    // makes 420. In activity mode the payment changes nothing.
    const Case cases[] = {
        {M::eNormalMode, 5, false, 70.0 / 350, 70.0 / 350},  {M::eNormalMode, 5, true, 140.0 / 490, 70.0 / 490},
        {M::eBossMode, 5, true, 140.0 / 490, 70.0 / 490},    {M::eActivityMode, 5, true, 70.0 / 350, 70.0 / 350},
        {M::eNormalMode, 2, false, 140.0 / 420, 70.0 / 420},
    };
    for (const Case& c : cases) {
        // Only the run state's mode changes between cases; the stage keeps the normal mode it got
        // from Stage(4).
        gm->mGameModeType_ = c.mode;
        gm->mCurrentStageIndex_ = c.stageIndex;
        gm->mIsPayChangeDifficulty_ = c.paid;
        // Zero failures keep the priority pass out of the normal-mode cases, so the shares show
        // the weights alone.
        gm->mPassStageFailTimes_ = 0;
        EXPECT_NEAR(FirstCount([&] { return Normal(); }, 0) / double(kSeeds), c.share0, 0.015);
        EXPECT_NEAR(FirstCount([&] { return Normal(); }, 10) / double(kSeeds), c.share10, 0.015);
    }
}

TEST_F(SkillOffersTest, ExpeditionsNeverOfferTheExtraLife) {
    Skills();
    // Three other skills are enough to fill an offer, so leaving 40 out does not call for the
    // refill.
    LevelRow(1, {Level(40), Level(5), Level(6), Level(7)});
    Load(kesh, vorn);
    gm->mCurrentStageIndex_ = 5;
    gm->mGameModeType_ = GameModeType::eActivityMode;
    Stage(4, GameModeType::eActivityMode, ActivityType::eExpedition);
    for (int seed = 0; seed < 300; ++seed) {
        engine::Random::InitState(seed);
        const auto [all, offer] = model->GetLvUpAbleStageSkillsData(1);
        // The extra life is already missing from the candidates, not just from the draw. The
        // others keep the order of their links.
        EXPECT_EQ(RowsOf(all), (Rows{5, 6, 7}));
        const Rows rows = RowsOf(offer);
        EXPECT_EQ(std::count(rows.begin(), rows.end(), 40), 0);
    }
    Stage(4, GameModeType::eActivityMode, ActivityType::eBossRush);
    // Same mode, other activity: 40 is back, so the activity type decides and not the game mode.
    EXPECT_EQ(RowsOf(model->GetLvUpAbleStageSkillsData(1).first), (Rows{40, 5, 6, 7}));
}

TEST_F(SkillOffersTest, TheFirstPlayBattleOffersFixedTriplesAfterItsFirstThreeWaves) {
    Skills();
    LevelRow(0, {Level(5), Level(18)});
    Load(kesh, vorn);
    Stage(0);
    Hold(T::ePlayerMaxHpChange, 3);  // held at its maximum: still offered
    // The keys are values of mCurrentWave_, which is 2 once the first wave is over. The order
    // within a triple is checked too.
    const std::map<int, Rows> fixed{{2, {32, 0, 33}}, {3, {6, 12, 9}}, {4, {18, 19, 20}}};
    for (const auto& [counter, rows] : fixed) {
        gm->mCurrentWave_ = counter;
        const auto [all, offer] = model->GetLvUpAbleStageSkillsDataInFirstPlayModel();
        EXPECT_EQ(RowsOf(offer), rows) << counter;
        // At counter 4 the triple joins the candidates 5 and 18 of the level row, and 18 is not
        // listed twice. At 2 and 3 the candidates stay those of the level row.
        EXPECT_EQ(RowsOf(all), counter == 4 ? (Rows{5, 18, 19, 20}) : (Rows{5, 18})) << counter;
    }
    gm->mCurrentWave_ = 5;
    const auto later = Tally([&] { return model->GetLvUpAbleStageSkillsDataInFirstPlayModel().second; }, 100);
    // From counter 5 on the offers come from level row 0 again. Its two skills cannot fill three
    // slots, so the refill 33 has to be allowed.
    for (const auto& [r, n] : later) EXPECT_TRUE(r == 5 || r == 18 || r == 33) << r;
}

TEST_F(SkillOffersTest, StartChoicesPowerUpFirstSkipSelectedAndKeepExperienceOutOfTheHonorRoad) {
    Skills({{42, 142, 3, 0}});
    LevelRow(0, {Level(0), Level(5), Level(6)});
    LevelRow(1, {Level(7), Level(10), Level(42), Level(9), Level(12), Level(13), Level(14)});
    Load(kesh, vorn);
    Stage(4);
    const auto& pool = model->EndlessAvailableSkillList();
    // The pool joins the level rows in order and keeps the order of the links within each.
    EXPECT_EQ(RowsOf(pool), (Rows{0, 5, 6, 7, 10, 42, 9, 12, 13, 14}));
    for (int seed = 0; seed < 300; ++seed) {
        engine::Random::InitState(seed);
        // The arguments are the number of choices, the skills already selected, and whether the
        // weapon upgrade has to come first.
        const auto first = model->GetAvailableStageSkillInEndless(6, {}, true);
        ASSERT_EQ(first.size(), 6u);
        EXPECT_EQ(first.front()->mSkillType_, T::ePlayerWeaponUpgrand);
        const Rows firstRows = RowsOf(first);
        EXPECT_EQ(std::count(firstRows.begin(), firstRows.end(), 0), 1) << "0 is not drawn again";
        for (const int r : RowsOf(model->GetAvailableStageSkillInEndless(6, first, false))) {
            // Six of the ten pool skills are already selected, which leaves four for six slots.
            // The refill may therefore repeat, and it is exempt from the check.
            if (r != 33) {
                EXPECT_EQ(std::count(firstRows.begin(), firstRows.end(), r), 0) << r;
            }
        }
    }
    // This changes the mode only after the normal choices were tested. 42 is still in the pool, so
    // it has to be held back when the choices are drawn.
    gm->mGameModeType_ = GameModeType::eHonorRoadMode;
    const auto honor = Tally([&] { return model->GetAvailableStageSkillInEndless(6, {}, false); }, 300, 6);
    EXPECT_EQ(honor.count(42), 0u);
    // The pool is built once: a skill unlocked later does not join it.
    model->mAchieveStage_ = 9;
    EXPECT_EQ(model->EndlessAvailableSkillList().size(), 10u);
}

TEST_F(SkillOffersTest, HonorRoadGroupsAreUsedOncePerCycleOfSix) {
    Skills();
    // Groups 0 to 4 of four skills, group 5 of two.
    const std::vector<Rows> members{{5, 6, 7, 9},     {10, 12, 13, 14}, {15, 16, 17, 18},
                                    {19, 20, 21, 22}, {23, 24, 25, 26}, {27, 28}};
    std::vector<std::string> links;
    std::map<int, int> groupOf;
    for (int g = 0; g < 6; ++g) {
        for (const int r : members[static_cast<std::size_t>(g)]) {
            // In this table the only value of a link is its group number.
            links.push_back(LinkTo("StageUpgrade", r, {g}));
            // Works because no row belongs to two groups; the group of an offer can then be read
            // from any of its own skills.
            groupOf[r] = g;
        }
    }
    vorn.Put(71, 0, "Groups", {}, links);
    Load(kesh, vorn);
    // Has to follow Load, as it builds the groups from the row just written.
    model->InitHonorRoadFixLevelStageSkill();
    ASSERT_EQ(model->mHonorRoadFixLevelSkillGroup_.size(), 6u);
    // Seeded once, outside the loop: the six calls belong to one cycle and share the state of the
    // groups still unused.
    engine::Random::InitState(11);
    std::set<int> groups;
    for (int i = 0; i < 6; ++i) {
        const auto skills = model->GetFixStageSkillInHonorRoad(3);
        ASSERT_EQ(skills.size(), 3u);
        const int g = groupOf.at(static_cast<int>(skills.front()->mSkillType_));
        groups.insert(g);
        // A group of four loses its first skill, so the front one carries tag 2. The group of two
        // loses none and starts with tag 1.
        EXPECT_EQ(skills.front()->mTag_, g == 5 ? 1 : 2) << "four are cut from the front to three";
        if (g == 5) {
            EXPECT_EQ(skills.back()->mSkillType_, T::ePlayerWeaponUpgrand) << "padded with 0";
        }
    }
    // Six calls that reach six different groups mean that none was used twice.
    EXPECT_EQ(groups, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(log.Count("======GetHonorSkill-Error"), 1u) << "the two-skill group is padded once";
    EXPECT_TRUE(model->mCanUseRandIndex_.empty());
    EXPECT_EQ(model->GetFixStageSkillInHonorRoad(3).size(), 3u);
    // The seventh call finds no index left, so all six are put back and one is taken at once,
    // which leaves five.
    EXPECT_EQ(model->mCanUseRandIndex_.size(), 5u) << "a new cycle";
}

TEST_F(SkillOffersTest, AngelOffers) {
    Skills();
    struct Case {
        const char* what;
        std::vector<std::string> links;
        int sortId;
        GameModeType stageMode;
        bool expedition;
        std::set<int> allowed;  // every row that may be offered
        std::size_t size;
    };
    using M = GameModeType;
    // A link value of 1 means always offered, 0 means a candidate for the random pick. The first
    // normal stage ignores the table and gives 9 and 6. Sort id 0 in the other modes adds 9 to the
    // usual offer, so two skills become three. An expedition leaves out 33 even when its link says
    // always.
    const Case cases[] = {
        {"first normal stage", {LinkTo("StageUpgrade", 5, {0})}, 0, M::eNormalMode, false, {9, 6}, 2},
        {"two always-offered",
         {LinkTo("StageUpgrade", 5, {1}), LinkTo("StageUpgrade", 7, {1})},
         3,
         M::eDefendMode,
         false,
         {5, 7},
         2},
        {"two always-offered on sort id 0",
         {LinkTo("StageUpgrade", 5, {1}), LinkTo("StageUpgrade", 7, {1})},
         0,
         M::eDefendMode,
         false,
         {5, 9, 7},
         3},
        {"one always-offered and a random one",
         {LinkTo("StageUpgrade", 5, {1}), LinkTo("StageUpgrade", 6, {0}), LinkTo("StageUpgrade", 8, {0})},
         3,
         M::eDefendMode,
         false,
         {5, 6, 8},
         2},
        {"no valid candidate", {LinkTo("StageUpgrade", 45, {0})}, 3, M::eDefendMode, false, {33}, 1},
        {"no valid candidate, sort id 0", {LinkTo("StageUpgrade", 45, {0})}, 0, M::eDefendMode, false, {33, 9}, 2},
        {"expedition",
         {LinkTo("StageUpgrade", 33, {1}), LinkTo("StageUpgrade", 6, {0})},
         3,
         M::eActivityMode,
         true,
         {6},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the row of the previous case, so the tables have to be loaded again before the
        // offer is asked for.
        kesh.Put(26, 0, "Angel", {}, c.links);
        Load(kesh, vorn);
        model->mAllGettedStageSkillDic_.clear();
        model->mExcludeStageSkillSet_ = {T::ePlayerReboundBullet};  // 45 is never valid
        gm->mGameModeType_ = c.expedition ? M::eActivityMode : M::eNormalMode;
        Stage(c.sortId, c.stageMode, c.expedition ? ActivityType::eExpedition : ActivityType::eNormal);
        for (int seed = 0; seed < 50; ++seed) {
            engine::Random::InitState(seed);
            const Rows rows = RowsOf(model->GetShowAngleUISkillsData());
            EXPECT_EQ(rows.size(), c.size);
            // Checks membership, not order or coverage: with a random pick a single offer need not
            // show every allowed row.
            for (const int r : rows) EXPECT_EQ(c.allowed.count(r), 1u) << r;
        }
    }
    // The last skill taken is left out.
    kesh.Put(26, 0, "Angel", {}, {LinkTo("StageUpgrade", 5, {0}), LinkTo("StageUpgrade", 6, {0})});
    Load(kesh, vorn);
    Stage(3, M::eDefendMode);
    // The newest entry is the refill, which does not count as taken, so the 6 before it is the one
    // left out.
    Taken({T::ePlayerAtkUpNormal, T::ePlayerHpChange});
    EXPECT_EQ(RowsOf(model->GetShowAngleUISkillsData()), (Rows{5}));
}

TEST_F(SkillOffersTest, DevilOffersOneSkillOrTheRefill) {
    Skills();
    kesh.Put(27, 0, "Devil", {}, {LinkTo("StageUpgrade", 40, {}), LinkTo("StageUpgrade", 6, {})});
    Load(kesh, vorn);
    Stage(3);
    // The devil offer is a single skill, wrapped in a list so that Tally can count it; hence the
    // expected size of 1.
    const auto both = Tally([&] { return GameRunningData::SkillList{model->GetShowDevilUISkillsData()}; }, 200, 1);
    // Two rows seen over 200 seeds means that both links can come up, the extra life 40 included,
    // outside an expedition.
    EXPECT_EQ(both.size(), 2u);
    gm->mGameModeType_ = GameModeType::eActivityMode;
    Stage(3, GameModeType::eActivityMode, ActivityType::eExpedition);
    Taken({T::ePlayerAtkUpNormal});
    EXPECT_EQ(model->GetShowDevilUISkillsData()->mSkillType_, T::ePlayerHpChange) << "40 skipped, 6 the last taken";
}

TEST_F(SkillOffersTest, ActivityPickupsFillTheBoxAndTheBoxKeepsMaxedSkillsOut) {
    // A maximum of 4 lets a held level of 2 and two copies in the box just reach the limit.
    Skills({{6, 106, 4}, {7, 107, 4}, {8, 108, 4}});
    LevelRow(3, {Level(6), Level(7), Level(8)});
    LevelRow(4, {Level(6), Level(7), Level(8)});
    Load(kesh, vorn);
    Stage(3);
    gm->mIllegalLevelIndex_ = 0;
    struct Fixed {
        int lv;
        Rows rows;
    };
    // With mIllegalLevelIndex_ at 0 the levels 0 to 2 have fixed triples. No candidates are
    // gathered for them, so the first list is empty.
    for (const Fixed& f : {Fixed{0, {0, 6, 12}}, Fixed{1, {0, 6, 12}}, Fixed{2, {19, 22, 18}}}) {
        const auto [all, offer] = model->GetLvUpAbleStageSkillsDataInActivityLevel(f.lv);
        EXPECT_TRUE(all.empty());
        EXPECT_EQ(RowsOf(offer), f.rows);
    }
    // The fixed pickups also went into the box and two of them held a 6, which would spoil the
    // count that follows.
    model->mPullOutSkillsBox_.clear();
    // Two pickups offering 6, 7, 8 with 6 held at level 2 of 4: a third pickup has no 6.
    Hold(T::ePlayerAtkUpNormal, 2);
    const auto first = model->GetLvUpAbleStageSkillsDataInActivityLevel(3).second;
    const auto second = model->GetLvUpAbleStageSkillsDataInActivityLevel(3).second;
    // Two pickups of three skills each. For 6 that makes 2 held + 2 in the box = 4, its maximum,
    // while 7 and 8 stand at 2 of 4 and stay open.
    EXPECT_EQ(model->mPullOutSkillsBox_.size(), 6u);
    const Rows third = RowsOf(model->GetLvUpAbleStageSkillsDataInActivityLevel(3).second);
    EXPECT_EQ(std::count(third.begin(), third.end(), 6), 0);
    // Collecting a pickup gives its skills back.
    for (const auto& s : first) model->PullInBoxStageSkill(s);
    for (const auto& s : second) model->PullInBoxStageSkill(s);
    // Starts at -1 to show that the call writes 0 itself when the box holds no such skill.
    int count = -1;
    EXPECT_EQ(model->GetSkillByPullOutSkillBox(T::ePlayerAtkUpNormal, count), nullptr);
    EXPECT_EQ(count, 0);
    // What is left are the three skills of the third pickup, which was not collected.
    EXPECT_EQ(model->mPullOutSkillsBox_.size(), 3u);
    // Another illegal-zone level draws row 0 like any other.
    gm->mIllegalLevelIndex_ = 2;
    LevelRow(0, {Level(7)});
    Load(kesh, vorn);
    // Level 0 gave a fixed triple above; with another zone index it reads its level row, and the
    // candidates are filled in.
    EXPECT_EQ(RowsOf(model->GetLvUpAbleStageSkillsDataInActivityLevel(0).first), (Rows{7}));
}

TEST_F(SkillOffersTest, LevelUpValidityCountsTheBox) {
    // A maximum of 0 stands for no limit, which is why the case with five copies in the box stays
    // valid.
    Skills({{50, 150, 0}});
    Load(kesh, vorn);
    Stage(3);
    struct Case {
        const char* what;
        T kind;
        std::function<void()> setUp;
        bool valid;
    };
    // Returns the step instead of running it, so that it takes effect after the loop has cleared
    // the state. The arguments are captured by value because the returned function outlives this
    // call.
    const auto hold = [this](T k, int lv) { return [this, k, lv] { Hold(k, lv); }; };
    const auto box = [this](T k, int n) {
        return [this, k, n] {
            for (int i = 0; i < n; ++i)
                model->PullOutBoxStageSkill(BaseItemData::CreateBaseItem<StageSkill>(15, int(k)));
        };
    };
    // A skill is valid while held level plus copies in the box stays below the maximum: 2 + 0 of 3
    // passes, 2 + 1 and 0 + 3 do not. The weapon upgrade and the quick shot are closed after one
    // level whatever their row allows. The other cases change one outside condition each.
    const Case cases[] = {
        {"fresh", T::ePlayerAtkUpNormal, [] {}, true},
        {"held 2 of 3", T::ePlayerAtkUpNormal, hold(T::ePlayerAtkUpNormal, 2), true},
        {"held 2, one in the box", T::ePlayerAtkUpNormal,
         [=] { hold(T::ePlayerAtkUpNormal, 2)(), box(T::ePlayerAtkUpNormal, 1)(); }, false},
        {"three in the box", T::ePlayerAtkUpNormal, box(T::ePlayerAtkUpNormal, 3), false},
        {"no maximum", T::eShockWaveIce, box(T::eShockWaveIce, 5), true},
        {"weapon upgrade held once", T::ePlayerWeaponUpgrand, hold(T::ePlayerWeaponUpgrand, 1), false},
        {"quick shot held once", T::ePlayerQuickShot, hold(T::ePlayerQuickShot, 1), false},
        {"wingman skill without a wingman", T::eWingmanAtkUp, [] {}, false},
        {"wingman skill with one", T::eWingmanAtkUp,
         [this] { model->mEquipedGoodDic_[EquipGoodPos::eRightWingman] = std::make_shared<WingmanGoodData>(); }, true},
        {"zone without an attacker", T::eAddRotateAttackerZone, [] {}, false},
        {"zone with one", T::eAddRotateAttackerZone, hold(T::eAddRotateAttackerIce, 1), true},
        {"36 with 60 held", T::ePlayerHpChangeEffectAtk, hold(T::ePlane_HpChangeEffectAtk, 1), false},
        {"62 with 43 held", T::ePlane_DodgeBullet, hold(T::ePlayerDodgeBullet, 1), false},
        {"excluded by the weapon", T::ePlayerCriNormal,
         [this] { model->mExcludeStageSkillSet_ = {T::ePlayerCriNormal}; }, false},
        {"experience on a scroll map", T::ePlayerExpRise,
         [this] { model->mCurrentStageData_->mStageType_ = StageType::eScrollMap; }, false},
        {"experience on a normal stage", T::ePlayerExpRise, [] {}, true},
        {"locked", T::eEnemyBulletSpeedDown, [this] { model->mAchieveStage_ = -1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything a setup step can change is put back first, or a case would depend on the ones
        // before it. Stage(3) also replaces the stage that the scroll-map case alters.
        model->mAllGettedStageSkillDic_.clear();
        model->mPullOutSkillsBox_.clear();
        model->mExcludeStageSkillSet_.clear();
        model->mEquipedGoodDic_.clear();
        model->mAchieveStage_ = 0;
        Stage(3);
        c.setUp();
        // A fresh object at its table values; the levels that count come from the held skills and
        // the box.
        const auto skill = BaseItemData::CreateBaseItem<StageSkill>(15, static_cast<int>(c.kind));
        ASSERT_TRUE(skill);
        EXPECT_EQ(model->IsLvUpValidByBox(*skill), c.valid);
    }
}

TEST_F(SkillOffersTest, PvpPickupsDoNotRepeatTheLastSkillWhileAnotherIsLeft) {
    Skills();
    vorn.Put(85, 0, "Pvp", {}, {LinkTo("StageUpgrade", 6, {}), LinkTo("StageUpgrade", 7, {})});
    Load(kesh, vorn);
    Stage(3);
    ChatStandIn chat;
    // Declared after chat, so it is destroyed first and the link does not outlast the object it
    // points to.
    const auto binding = Link<IAXChatManager>::Bind(chat);
    int previous = -1;
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random::InitState(seed);
        const auto skill = model->GetPvpSkillList();
        ASSERT_TRUE(skill);
        // With two skills in the table this makes the pickups alternate between 6 and 7.
        EXPECT_NE(static_cast<int>(skill->mSkillType_), previous);
        // Taken from the chat manager and not from the returned skill, so the next round also
        // depends on the model having stored the row.
        previous = chat.last;
    }
    // 6 maxed out and 7 the last one given: none.
    Hold(T::ePlayerAtkUpNormal, 3);
    chat.last = 7;
    EXPECT_EQ(model->GetPvpSkillList(), nullptr);
    // A pickup that finds nothing leaves the stored row as it was.
    EXPECT_EQ(chat.last, 7);
    const int robot = model->GetRandomPvpSkillIndex();
    // The robot's pick looks at neither rule: 6 is at its maximum and 7 was the last one given,
    // yet either may come.
    EXPECT_TRUE(robot == 6 || robot == 7);
}

TEST_F(SkillOffersTest, ShortLinksReadZeroAndMissingSkillRowsAreLeftOut) {
    Skills();
    // Two values only: neither priority nor guaranteed; row 66 lacks its second-container row.
    LevelRow(1, {"StageUpgrade/S5|0|1", Level(6), Level(7), Level(66)});
    // Written to one container only, so the link to 66 is found in the level row but gives no
    // skill.
    kesh.Put(15, 66, "S66", {{7, "3"}});
    Load(kesh, vorn);
    Stage(3);
    // Three failures bring in the priority pass, so the value missing from the short link is
    // really asked for.
    gm->mPassStageFailTimes_ = 3;
    const auto [all, offer] = model->GetLvUpAbleStageSkillsData(1);
    // The short link still counts as a candidate with its missing values read as 0; 66 is dropped
    // without disturbing the others.
    EXPECT_EQ(RowsOf(all), (Rows{5, 6, 7}));
    EXPECT_EQ(offer.size(), 3u);
    EXPECT_TRUE(log.Contains("level table row 1: the link to skill 5 has 2 values"));
    EXPECT_TRUE(log.Contains("row 66 of table 15"));
}

}  // namespace
}  // namespace game::modeltest
