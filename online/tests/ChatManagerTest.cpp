/*
 * Drives AXChatManager by direct calls and reads the results from its fields. The fixture replaces
 * its source of random draws and its own identity, and collects match results in ends. The match
 * tests store records by identity with SetPvpInfo, run the logic and look at the outcome; the
 * robot tests script the draws and check which ranges were asked for. ClearSelfPvpInfo stands
 * between cases where records, counters or the robot's state would carry over in the one manager.
 * New attacks from a peer or the robot end up in the game manager's
 * mAddInteractionSkillIndexList_.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/BaseItemData.h"
#include "model/links/EquipmentView.h"
#include "online/chat/AXChatManager.h"
#include "online/chat/PeerText.h"
#include "online/tests/PackagedOnlineTest.h"
#include "persistence/config/Rankings.h"
#include "platform/engine/Clock.h"
#include "platform/engine/TimeZone.h"
#include "ui/links/IBaseItemData.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

// Keys of the records: mSelfUuid_ answers kSelf, so the record stored under it is the player's
// own, and one under kPeer is an opponent's.
constexpr const char* kSelf = "self-uuid";
constexpr const char* kPeer = "peer-0123456789";

// The robot's draws answered from a script (each draw takes the next value), with the asked ranges recorded.
struct ScriptedDraws {
    std::deque<int> values;
    std::vector<std::pair<int, int>> asked;
    // The returned function keeps a pointer to this object, so the object must stay in place for
    // as long as the manager may draw.
    AXChatManager::Draw Source() {
        return [this](int lo, int hi) {
            asked.emplace_back(lo, hi);
            // An empty script gives the lowest value asked for, so a test scripts just the draws
            // it cares about. Scripted values are not checked against the range.
            if (values.empty()) return lo;
            const int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

class ChatManagerTest : public testsupport::PackagedOnlineTest {
protected:
    void SetUp() override {
        PackagedOnlineTest::SetUp();
        chat = AXChatManager::GetInstance();
        ASSERT_NE(chat, nullptr);
        chat->mSelfUuid_ = [] { return std::string(kSelf); };
        chat->mDraw_ = draws.Source();
        // Each end is appended, not kept as a flag, so a second call for one match would show.
        chat->onGameOver = [this](bool isWin) { ends.push_back(isWin); };
    }
    static PvpInfo Info(int wave, float hp, int overTag = 0) {
        PvpInfo info;
        info.mCurWave_ = wave;
        info.mPlayerHp_ = hp;
        info.mMaxPlayerHp_ = 1000;
        info.mOverTag_ = overTag;
        return info;
    }
    // A live match with the own record and one opponent.
    void Match(const PvpInfo& self, const PvpInfo& other) {
        // Reset first, so that nothing from the previous case decides this one.
        chat->ClearSelfPvpInfo();
        ends.clear();
        chat->mIsPvpUpdate_ = true;
        chat->SetPvpInfo(kSelf, self);
        chat->SetPvpInfo(kPeer, other);
    }

    AXChatManager* chat = nullptr;
    ScriptedDraws draws;
    std::vector<bool> ends;
};

// The ui layer reaches the chat manager through its links; as every request for it does, the first makes it.
class ChatLinksTest : public testsupport::PackagedOnlineTest {};

TEST_F(ChatLinksTest, TheFirstRequestThroughTheLinksMakesTheChatManager) {
    // This needs a fixture of its own, because ChatManagerTest already makes the manager in its
    // set-up.
    ASSERT_FALSE(AXChatManager::IsInstantiated());
    EXPECT_EQ(ChatManager().mPvpFriendlyType(), 0) << "no match";
    ASSERT_TRUE(AXChatManager::IsInstantiated());
    AXChatManager* chat = AXChatManager::GetInstance();
    EXPECT_EQ(&ChatManager(), static_cast<IAXChatManager*>(chat));
    EXPECT_EQ(&Link<IAXChatRunningData>::Get(), static_cast<IAXChatRunningData*>(&chat->GetAXChatRunningData()));
}

TEST_F(ChatManagerTest, EmojiLookupTakesTheLowestIndexAndNeverAnEmptyTag) {
    EXPECT_EQ(chat->SearchTargetStrIsEmojiStr("{smile}"), -1) << "the registry is empty until built";
    EXPECT_EQ(Link<IAXChatRunningData>::Get().GetEmojiDataByIndex(0), nullptr);
    // Index 0 has an empty tag, and {smile} stands at 1 and 3. The search answers 1 for {smile},
    // and -1 for an empty text although entry 0 would match it.
    const char* tags[] = {"", "{smile}", "{cry}", "{smile}"};
    for (int i = 0; i < 4; ++i) {
        auto e = std::make_shared<AXChatEmojiData>();
        e->mIndex_ = i;
        e->mTagStr_ = tags[i];
        chat->mAXChatRunningData_.mEmojiDataDic_[i] = e;
    }
    EXPECT_EQ(chat->SearchTargetStrIsEmojiStr("{smile}"), 1);
    EXPECT_EQ(chat->SearchTargetStrIsEmojiStr("{cry}"), 2);
    EXPECT_EQ(chat->SearchTargetStrIsEmojiStr(""), -1);
    EXPECT_EQ(Link<IAXChatManager>::Get().SearchTargetStrIsEmojiStr("{cry}"), 2) << "the manager is the bound chat";
    EXPECT_NE(Link<IAXChatRunningData>::Get().GetEmojiDataByIndex(3), nullptr);
    EXPECT_EQ(Link<IAXChatRunningData>::Get().GetEmojiDataByIndex(4), nullptr);
}

TEST_F(ChatManagerTest, ReadyCallbackRunsOnceWhetherSetBeforeOrAfterTheIconAndALaterOneReplacesIt) {
    AXChatEmojiData before, after;
    int first = 0, second = 0;
    // One callback is held at a time, so the second call takes the place of the first. A null icon
    // still counts as loaded and runs it.
    before.DoAsyncDataReady([&] { ++first; });
    before.DoAsyncDataReady([&] { ++second; });
    EXPECT_EQ(first + second, 0);
    before.OnIconLoaded(nullptr);
    EXPECT_EQ(first, 0) << "replaced before the load";
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(before.mIsAsyncDataReady_);

    after.OnIconLoaded(nullptr);
    int late = 0;
    after.DoAsyncDataReady([&] { ++late; });
    EXPECT_EQ(late, 1) << "runs at once after the load";
}

TEST_F(ChatManagerTest, AnEquipmentLinkOutsideThePiecesLevelsIsNull) {
    auto piece = BaseItemData::CreateBaseItem<BaseEquipmentData>(3, 0);
    ASSERT_NE(piece, nullptr);
    // The limit is read from the same piece that the link names (type 3, index 0), so the check
    // follows the packaged data. Level 0 and max + 1 are refused, max itself is accepted.
    const int max = piece->mLvUpMaxLvVal_;
    ASSERT_GE(max, 1);
    const auto link = [](int lv) {
        return AXChatManager::GetEquipByJson(R"({"equipType":3,"equipIndex":0,"equipLv":)" + std::to_string(lv) + "}");
    };
    EXPECT_EQ(link(0), nullptr);
    EXPECT_EQ(link(max + 1), nullptr);
    ASSERT_NE(link(max), nullptr);
    EXPECT_EQ(link(max)->GetLv(), max);
}

TEST_F(ChatManagerTest, ALuckyGiftNeedsTwoPurplesAndAJoinedRoom) {
    const auto pieces = [](int purples) {
        std::vector<std::shared_ptr<IBaseEquipmentData>> ten;
        for (int i = 0; i < 10; ++i) {
            auto e = BaseItemData::CreateBaseItem<BaseEquipmentData>(3, 0);
            e->mQualityType_ = i < purples ? QualityType::ePurple : QualityType::eBlue;
            ten.push_back(std::make_shared<EquipmentView>(e));
        }
        return ten;
    };
    // What the ten-chest opening does with its ten pieces.
    const auto open = [&](int purples) {
        if (AXChatManager::CheckEquipmentNumberByQualityType(pieces(purples), QualityType::ePurple) >=
            chat->mLuckyEquipmentCount_)
            chat->SendChatGift(IAXChatManager::ChatGiftType::eLuckyGift);
    };
    // Two purples already meet the count here, so it is SendChatGift itself that stops the gift
    // while no room is joined.
    open(2);
    EXPECT_EQ(chat->LastGiftTag(), "") << "no chat room: nothing reaches the send";
    chat->mHasInit = chat->mHasJoinRoom_ = true;
    open(1);
    EXPECT_EQ(chat->LastGiftTag(), "");
    open(2);
    EXPECT_EQ(chat->LastGiftTag(), chat->mLuckyGiftCode_);
}

// ---- the outcome rules ----

TEST_F(ChatManagerTest, OutcomeRules) {
    enum class End { kNone, kWin, kLoss, kWaiting };
    struct Case {
        const char* name;
        int selfWave;
        float selfHp;
        int otherWave;
        float otherHp;
        int otherOver;
        int countdown;
        End end;
    };
    // A tie goes against the player: both out at wave 10, or both at 41, is a loss. A lead of 4
    // waves (24 to 20) ends the match, one of 3 does not. Where the player who is out is still
    // ahead, the one flying has until the countdown reaches 0 to catch up. The marker is read from
    // the opponent's record and overrules waves and hit points.
    const Case cases[] = {
        {"both out at one wave: a loss", 10, 0, 10, 0, 0, 180, End::kLoss},
        {"both out, the other lower: a win", 10, 0, 9, 0, 0, 180, End::kWin},
        {"out, the other flying behind: wait", 10, 0, 9, 500, 0, 180, End::kWaiting},
        {"out, the other flying behind, countdown over: a win", 10, 0, 9, 500, 0, 0, End::kWin},
        {"out, the other reached the wave: a loss", 10, 0, 10, 500, 0, 180, End::kLoss},
        {"flying 4 waves ahead: a win", 24, 500, 20, 500, 0, 180, End::kWin},
        {"flying 4 waves behind: a loss", 20, 500, 24, 500, 0, 180, End::kLoss},
        {"flying 3 waves apart: on", 23, 500, 20, 500, 0, 180, End::kNone},
        {"both at 41: a loss", 41, 500, 41, 500, 0, 180, End::kLoss},
        {"self at 41, other 40: a win", 41, 500, 40, 500, 0, 180, End::kWin},
        {"flying, the other out ahead: wait", 10, 500, 12, 0, 0, 180, End::kWaiting},
        {"flying, the other out ahead, countdown over: a loss", 10, 500, 12, 0, 0, 0, End::kLoss},
        {"flying, the other out at or behind: a win", 10, 500, 10, 0, 0, 180, End::kWin},
        {"marker 1: a loss whatever the waves", 30, 500, 2, 500, 1, 180, End::kLoss},
        {"marker 2: a win whatever the waves", 2, 500, 30, 500, 2, 180, End::kWin},
        {"out, marker 2: a win", 2, 0, 30, 500, 2, 180, End::kWin},
        {"negative hit points count as flying", 10, -5, 10, 500, 0, 180, End::kNone},
    };
    for (const Case& c : cases) {
        Match(Info(c.selfWave, c.selfHp), Info(c.otherWave, c.otherHp, c.otherOver));
        chat->mPvpWaitingCountDownTime_ = c.countdown;
        chat->DoPvpLogic();
        // A reported end counts before a running countdown, so kWaiting means that the countdown
        // has started and nothing has ended yet.
        End got = End::kNone;
        if (!ends.empty())
            got = ends[0] ? End::kWin : End::kLoss;
        else if (chat->mIsStartCountDown_)
            got = End::kWaiting;
        EXPECT_EQ(got, c.end) << c.name;
        EXPECT_LE(ends.size(), 1u) << c.name;
        // Updating stops exactly when the match has ended; during the wait it goes on.
        EXPECT_EQ(chat->mIsPvpUpdate_, ends.empty()) << c.name;
    }
}

TEST_F(ChatManagerTest, AMatchEndsOnceAndNotWithoutTheOwnRecord) {
    Match(Info(10, 0), Info(10, 0));
    // Both are out at wave 10, so the first call ends in a loss. The second call and the direct
    // win after it must add nothing.
    chat->DoPvpLogic();
    chat->DoPvpLogic();
    chat->DoPvpGameOverLogic(true);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(gm->GetGameState(), GameState::eEndPlay);

    chat->ClearSelfPvpInfo();
    chat->mIsPvpUpdate_ = true;
    // Marker 2 from the peer would be a win at once, but with no own record nothing may be
    // decided.
    chat->SetPvpInfo(kPeer, Info(10, 0, 2));
    ends.clear();
    chat->DoPvpLogic();
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(chat->CheckOtherPlayerIsExceed(true));
    // Both players are now at wave 10, so the argument decides whether an equal wave counts as
    // exceeded.
    chat->SetPvpInfo(kSelf, Info(10, 5));
    EXPECT_TRUE(chat->CheckOtherPlayerIsExceed(true));
    EXPECT_FALSE(chat->CheckOtherPlayerIsExceed(false));
}

// ---- records ----

TEST_F(ChatManagerTest, TheOwnRecordRoundTripsInKeyOrder) {
    for (int s : {1, 3, 7}) chat->AddPvpInteractionSkillIndex(s);
    chat->AddPvpSelfSkillIndex(2);
    chat->SetBattleTalkTag(2);
    // The record below gives wave 5 for a current wave of 7, two less.
    gm->mCurrentWave_ = 7;
    // The call does two things: it returns the JSON text and stores the same values as the own
    // record. The text is compared whole, so moving, adding or renaming a key breaks this test.
    const std::string json = chat->GetSelfPvpInfo(true, 0);
    const std::string name = Rankings::GetPlayerSelfInfo(*model).mNameStr_;
    EXPECT_EQ(
        json,
        R"({"name":")" + name +
            R"(","wave":5,"hp":-1,"maxHp":-1,"GetSkillIdArray":"2","AttackSkillArray":"1|3|7","OverTag":0,"TalkTag":2})");
    EXPECT_EQ(chat->mBattleTalkTag_, 0) << "the tag goes with one record";
    const PvpInfo* own = chat->FindPvpInfo(kSelf);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->mUseAtkSkillList_, (std::vector<int>{1, 3, 7}));
    EXPECT_EQ(own->mTalkTag_, 2);

    // The same text read back under another key: own skills return as strings, attacks as
    // integers.
    ASSERT_TRUE(chat->ParsePvpInfoJson(kPeer, json));
    const PvpInfo* back = chat->FindPvpInfo(kPeer);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mCurWave_, 5);
    EXPECT_EQ(back->mCurGetSkillList_, std::vector<std::string>{"2"});
    EXPECT_EQ(back->mUseAtkSkillList_, (std::vector<int>{1, 3, 7}));
    EXPECT_EQ(back->mTalkTag_, 2);

    EXPECT_EQ(AXChatManager::ListToString({3, 7, 12}), "3|7|12");
    EXPECT_EQ(AXChatManager::ListToString({}), "");
    // An empty text gives no parts, not one empty part, so an empty skill list stays empty when
    // read back.
    EXPECT_TRUE(AXChatManager::StringToStringArray("").empty());
    EXPECT_EQ(AXChatManager::StringToStringArray("3|7|12"), (std::vector<std::string>{"3", "7", "12"}));
}

TEST_F(ChatManagerTest, APeersRecordIsKeptAsPlainBoundedValues) {
    // Well formed as JSON, but with bad values. Markup and the line break leave the name, and wave
    // -3 and talk tag 5 both become 0. Of the skills, x and 99999 go; of the attacks, 1.5, -1 and
    // 500 go, while 0 is a valid index.
    const std::string good =
        R"({"name":"<color=red>Ace</color>\n","wave":-3,"hp":50,"maxHp":100,"GetSkillIdArray":"1|x|99999|2",)"
        R"("AttackSkillArray":"0|1.5|-1|500|1","OverTag":0,"TalkTag":5})";
    ASSERT_TRUE(chat->ParsePvpInfoJson(kPeer, good));
    const PvpInfo* info = chat->FindPvpInfo(kPeer);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->mName, "Ace");
    EXPECT_EQ(info->mCurWave_, 0);
    EXPECT_EQ(info->mTalkTag_, 0);
    EXPECT_EQ(info->mCurGetSkillList_, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(info->mUseAtkSkillList_, (std::vector<int>{0, 1}));
    EXPECT_EQ(gm->mAddInteractionSkillIndexList_, (std::vector<int>{0, 1})) << "the new attacks reach the battle";
    ASSERT_TRUE(chat->ParsePvpInfoJson(kPeer, good));
    EXPECT_EQ(gm->mAddInteractionSkillIndexList_.size(), 2u) << "applied once";

    // Each is rejected whole: no text, an array, no JSON, missing keys, a number as the name, a
    // text as the wave.
    const char* bad[] = {
        "",
        "[1,2]",
        "not json",
        R"({"name":"a"})",
        R"({"name":1,"wave":0,"hp":1,"maxHp":1,"GetSkillIdArray":"","AttackSkillArray":"","OverTag":0,"TalkTag":0})",
        R"({"name":"a","wave":"0","hp":1,"maxHp":1,"GetSkillIdArray":"","AttackSkillArray":"","OverTag":0,"TalkTag":0})"};
    for (const char* text : bad) {
        log.Clear();
        EXPECT_FALSE(chat->ParsePvpInfoJson("other-uuid-secret", text)) << text;
        // The log shows the sender as its first six characters and an ellipsis, here written as
        // its three UTF-8 bytes.
        EXPECT_EQ(log.Count("other-\xE2\x80\xA6"), 1u) << text;
        EXPECT_FALSE(log.Contains("uuid-secret")) << text;
        // The empty text is left out, as every text contains it.
        if (std::string(text).size() > 2) {
            EXPECT_FALSE(log.Contains(text)) << "never the body";
        }
    }
    EXPECT_EQ(chat->FindPvpInfo("other-uuid-secret"), nullptr);
    std::string astral;
    for (int i = 0; i < 20; ++i) astral += "\xF0\x9F\x98\x80";  // 20 characters of two UTF-16 units each
    // The cut is at 16 characters of four bytes each, 64 of the 80 bytes. Counting UTF-16 units
    // instead would stop after 8 characters.
    EXPECT_EQ(PlainPeerName(astral), astral.substr(0, 16 * 4));
}

TEST_F(ChatManagerTest, SkillBookkeeping) {
    // Five skills are held: the sixth pushes out the oldest, so 1 is gone.
    for (int i = 1; i <= 6; ++i) chat->AddPvpSelfSkillIndex(i);
    EXPECT_EQ(chat->mPvpSelfSkillIndexList_, (std::vector<int>{2, 3, 4, 5, 6}));
    chat->AddPvpAtkSkillUseInfoDic(4, 3);
    chat->AddPvpAtkSkillUseInfoDic(4, 9);
    EXPECT_EQ(chat->GetPvpAtkSkillUseInfoBySkillId(4), 9);
    EXPECT_EQ(chat->GetPvpAtkSkillUseInfoBySkillId(5), 0);
    chat->AddPvpMatchPlayerUUIDToList("a");
    chat->AddPvpMatchPlayerUUIDToList("a");
    EXPECT_EQ(chat->mPvpMatchPlayerList_.size(), 1u);
    struct Stake {
        int type, num;
        PvpFriendlyType out;
    };
    // Type 0 is coins and type 1 diamonds. Only exact pairs have a stake of their own; 1000
    // diamonds or 100 coins fall back to eNormal, as does type 2.
    const Stake stakes[] = {{0, 1000, PvpFriendlyType::eCoin1000},   {0, 5000, PvpFriendlyType::eCoin5000},
                            {0, 10000, PvpFriendlyType::eCoin10000}, {1, 100, PvpFriendlyType::eDiamond100},
                            {1, 1000, PvpFriendlyType::eNormal},     {0, 100, PvpFriendlyType::eNormal},
                            {2, 100, PvpFriendlyType::eNormal}};
    for (const Stake& s : stakes)
        EXPECT_EQ(AXChatManager::GetPvpFriendlyTypeByCostTypeAndCostNum(s.type, s.num), s.out) << s.type << s.num;
}

// ---- the robot ----

TEST_F(ChatManagerTest, TheWeightedRollTakesTheFirstRunningSumThatReachesTheDraw) {
    struct Case {
        int r;
        std::initializer_list<int> weights;
        int index;
    };
    // With weights 20, 30 and 50 the running sums are 20, 50 and 100: a draw of 20 stops at index
    // 0, 21 at index 1, 99 at index 2. With 70, 29 and 1 the sums are 70, 99 and 100, so 99 still
    // stops at index 1.
    const Case cases[] = {{20, {20, 30, 50}, 0}, {21, {20, 30, 50}, 1}, {0, {20, 30, 50}, 0},
                          {99, {70, 29, 1}, 1},  {98, {70, 29, 1}, 1},  {99, {20, 30, 50}, 2}};
    for (const Case& c : cases) {
        draws.values = {c.r};
        EXPECT_EQ(chat->WeightedRoll(c.weights), c.index) << c.r;
    }
}

TEST_F(ChatManagerTest, TheRobotsKindFollowsTheClockAndThePools) {
    struct Case {
        std::uint64_t clock;
        int friendly;
        int coinPool, diamondPool;
        PvpRobbotType kind;
    };
    // With the pool full enough the clock decides: 7 gives easy, 8 gives hard. A pool below its
    // limit gives crazy instead. Friendly type 1 looks at the coin pool (7999 is too low) and type
    // 4 at the diamond pool (699 is too low), so for type 4 a coin pool of 7999 changes nothing.
    const Case cases[] = {
        {7, 1, 8000, 700, PvpRobbotType::eEasy},  {8, 1, 8000, 700, PvpRobbotType::eHard},
        {7, 1, 7999, 700, PvpRobbotType::eCrazy}, {8, 4, 7999, 700, PvpRobbotType::eHard},
        {8, 4, 8000, 699, PvpRobbotType::eCrazy}, {7, 0, 7999, 0, PvpRobbotType::eCrazy},
    };
    for (const Case& c : cases) {
        // The row is captured by value because the manager keeps this function after the loop turn
        // ends.
        chat->mClockMs_ = [c] { return c.clock; };
        chat->mPvpFriendlyType_ = static_cast<PvpFriendlyType>(c.friendly);
        gm->mPvpCoinPool_ = c.coinPool;
        gm->mPvpDiamondPool_ = c.diamondPool;
        chat->InsertPvpRobot();
        EXPECT_EQ(chat->mPvpRobbotType_, c.kind) << c.clock << " " << c.friendly << " " << c.coinPool;
        EXPECT_TRUE(chat->mIsAddPvpRobbot_);
        ASSERT_NE(chat->mPvpRobbotPlayerInfo_, nullptr);
    }
}

TEST_F(ChatManagerTest, RobotLevelsAndPlanes) {
    struct Case {
        PvpRobbotType kind;
        int rank;
        std::vector<int> script;
        int level;
    };
    // The first draw picks an entry and the second, where there is one, gives the offset: rank 50
    // with draws 91 and 5 becomes 55. The easy and hard rows stay between 10 and 99, while the
    // crazy robot can reach 100.
    const Case levels[] = {
        {PvpRobbotType::eEasy, 12, {0, 5}, 10},   // 12 - 5 raised to 10
        {PvpRobbotType::eEasy, 50, {91, 5}, 55},  // second entry
        {PvpRobbotType::eHard, 98, {99, 8}, 99},  // 98 + 8 cut to 99
        {PvpRobbotType::eHard, 1, {0, 1}, 10},   {PvpRobbotType::eCrazy, 5, {0}, 100},
        {PvpRobbotType::eCrazy, 5, {81, 5}, 95},
    };
    for (const Case& c : levels) {
        chat->mPvpRobbotType_ = c.kind;
        model->mRankLevel_ = c.rank;
        draws.values.assign(c.script.begin(), c.script.end());
        EXPECT_EQ(chat->GetRandomPlayerLevel(), c.level) << static_cast<int>(c.kind) << " R " << c.rank;
    }
    struct Plane {
        PvpRobbotType kind;
        int roll;
        std::pair<int, int> pool;
    };
    // The first draw picks a pool and the second a plane in it. Only the first is scripted; the
    // range asked for by the second shows the pool. For the easy robot 60 still gives 0 to 3, and
    // 61 already 4 to 8.
    const Plane planes[] = {{PvpRobbotType::eEasy, 60, {0, 3}},
                            {PvpRobbotType::eEasy, 61, {4, 8}},
                            {PvpRobbotType::eEasy, 95, {9, 12}},
                            {PvpRobbotType::eHard, 40, {4, 8}},
                            {PvpRobbotType::eHard, 41, {9, 12}}};
    for (const Plane& p : planes) {
        chat->mPvpRobbotType_ = p.kind;
        draws.values = {p.roll};
        draws.asked.clear();
        chat->GetRandomPlayerPlaneIndex();
        ASSERT_EQ(draws.asked.size(), 2u);
        EXPECT_EQ(draws.asked[1], p.pool) << p.roll;
    }
    chat->mPvpRobbotType_ = PvpRobbotType::eCrazy;
    draws.asked.clear();
    chat->GetRandomPlayerPlaneIndex();
    EXPECT_EQ(draws.asked, (std::vector<std::pair<int, int>>{{10, 13}})) << "no roll for the crazy robot";
}

TEST_F(ChatManagerTest, RobotLoadoutsTakeOnlyTheStepsQualities) {
    struct Case {
        PvpRobbotType kind;
        int roll;
        std::vector<QualityType> accepted;
    };
    using Q = QualityType;
    const Case cases[] = {
        {PvpRobbotType::eEasy, 70, {Q::eGreen, Q::eBlue}},  {PvpRobbotType::eEasy, 99, {Q::eBlue, Q::ePurple}},
        {PvpRobbotType::eHard, 50, {Q::eBlue, Q::ePurple}}, {PvpRobbotType::eHard, 51, {Q::ePurple, Q::eOrange}},
        {PvpRobbotType::eCrazy, 20, {Q::eOrange}},          {PvpRobbotType::eCrazy, 21, {Q::eRed}}};
    for (const Case& c : cases) {
        chat->mPvpRobbotType_ = c.kind;
        // Only the roll that picks the qualities is scripted; later draws fall back to the lowest
        // value of their range.
        draws.values = {c.roll};
        const auto dic = chat->GetRandomEquipmentDic();
        EXPECT_EQ(dic.count(EquipGoodPos::eLeftSkill) + dic.count(EquipGoodPos::eRightSkill), 0u);
        for (const auto& [slot, piece] : dic) {
            ASSERT_NE(piece, nullptr);
            EXPECT_NE(std::find(c.accepted.begin(), c.accepted.end(), piece->mQualityType_), c.accepted.end())
                << static_cast<int>(c.kind) << " roll " << c.roll << " slot " << static_cast<int>(slot);
            EXPECT_GE(piece->mLv_.Value(), 1);
            EXPECT_LE(piece->mLv_.Value(), std::max(1, piece->mLvUpMaxLvVal_));
        }
    }
    chat->mPvpRobbotType_ = PvpRobbotType::eEasy;
    draws.values = {70};
    // Without this check an empty loadout would pass the loop above unseen.
    EXPECT_TRUE(chat->GetRandomEquipmentDic().count(EquipGoodPos::eWeapon)) << "green and blue weapons are packaged";
}

TEST_F(ChatManagerTest, TheRobotsWaveTimeFollowsTheOwnWavesBand) {
    struct Case {
        PvpRobbotType kind;
        int ownWave;
        std::pair<int, int> d;
    };
    // The range asked for depends on the player's own wave, not the robot's. Several rows sit on
    // band edges: for the easy robot, wave 15 asks for 18 to 27 and wave 16 for 28 to 39.
    const Case cases[] = {{PvpRobbotType::eEasy, 5, {6, 9}},      {PvpRobbotType::eEasy, 16, {28, 39}},
                          {PvpRobbotType::eEasy, 20, {28, 39}},   {PvpRobbotType::eEasy, 15, {18, 27}},
                          {PvpRobbotType::eHard, 16, {23, 34}},   {PvpRobbotType::eHard, 36, {120, 179}},
                          {PvpRobbotType::eEasy, 90, {120, 199}}, {PvpRobbotType::eCrazy, 5, {3, 6}},
                          {PvpRobbotType::eCrazy, 6, {6, 10}}};
    for (const Case& c : cases) {
        chat->ClearSelfPvpInfo();
        chat->mPvpRobbotType_ = c.kind;
        chat->SetPvpInfo(kSelf, Info(c.ownWave, 500));
        draws.asked.clear();
        chat->SetPvpRobbotWave();
        EXPECT_EQ(draws.asked, (std::vector<std::pair<int, int>>{c.d})) << static_cast<int>(c.kind) << " " << c.ownWave;
    }
    // D × rate ticks on the wave, then the next wave.
    chat->ClearSelfPvpInfo();
    chat->mPvpRobbotType_ = PvpRobbotType::eEasy;
    chat->SetPvpInfo(kSelf, Info(1, 500));
    // With a draw of 6 and a rate of 4 the counter must reach 24. After 24 calls the robot is
    // still on wave 0, and the next one moves it to wave 1 and sets the counter back to 0. The
    // reset above matters, as a new manager starts the counter at -5.
    for (int tick = 0; tick < 6 * 4; ++tick) {
        draws.values = {6};
        chat->SetPvpRobbotWave();
    }
    EXPECT_EQ(chat->mRobbotPvpInfo_.mCurWave_, 0);
    draws.values = {6};
    chat->SetPvpRobbotWave();
    EXPECT_EQ(chat->mRobbotPvpInfo_.mCurWave_, 1);
    EXPECT_EQ(chat->mPvpRobbotWaveTime_, 0);
}

TEST_F(ChatManagerTest, TheRobotsHitPointsDropOnItsPeriods) {
    struct Case {
        PvpRobbotType kind;
        bool attacked;
        int tick;
        std::vector<int> script;
        float hp;
    };
    // On a period tick the first draw is compared with the threshold and the second is the loss in
    // percent: 8 passes, and 12 takes 120 from 1000 and leaves 880. A draw of 9 fails, so no
    // second draw follows. The crazy robot loses 15 percent without a second draw (20 passes, 21
    // fails).
    const Case cases[] = {
        {PvpRobbotType::eEasy, false, 20, {8, 12}, 880},  // period 5 × 4, threshold 8
        {PvpRobbotType::eEasy, false, 20, {9}, 1000},
        {PvpRobbotType::eEasy, false, 21, {}, 1000},  // off the period: no draw
        {PvpRobbotType::eEasy, true, 20, {}, 1000},   // period 10 × 4 once attacked
        {PvpRobbotType::eEasy, true, 40, {30, 10}, 900},
        {PvpRobbotType::eHard, false, -20, {4, 15}, 850},  // negative multiples count
        {PvpRobbotType::eHard, true, 40, {11}, 1000},
        {PvpRobbotType::eCrazy, false, 32, {20}, 850},
        {PvpRobbotType::eCrazy, false, 32, {21}, 1000},
    };
    for (const Case& c : cases) {
        chat->ClearSelfPvpInfo();
        chat->mPvpRobbotType_ = c.kind;
        PvpInfo self = Info(3, 500);
        // One attack in the player's own record is enough to mark the robot as attacked, which
        // doubles the easy robot's period from 20 to 40 ticks.
        if (c.attacked) self.mUseAtkSkillList_ = {1};
        chat->SetPvpInfo(kSelf, self);
        chat->mPvpRobbotHpTime_ = c.tick;
        draws.values.assign(c.script.begin(), c.script.end());
        draws.asked.clear();
        chat->SetPvpRobbotHp();
        EXPECT_FLOAT_EQ(chat->mRobbotPvpInfo_.mPlayerHp_, c.hp) << static_cast<int>(c.kind) << " tick " << c.tick;
        // An equal count also proves that no draw was taken off the period or after a failed one.
        EXPECT_EQ(draws.asked.size(), c.script.size()) << static_cast<int>(c.kind) << " tick " << c.tick;
        EXPECT_EQ(chat->mPvpRobbotHpTime_, c.tick + 1);
    }
    // A crazy robot at or below 30 % keeps its hit points.
    chat->mRobbotPvpInfo_.mPlayerHp_ = 300;
    chat->mPvpRobbotHpTime_ = 0;
    // Tick 0 is on the period and a draw of 0 passes the threshold, so just the floor of 300 out
    // of 1000 can stop the loss. The robot is still crazy from the last row.
    draws.values = {0};
    chat->SetPvpRobbotHp();
    EXPECT_FLOAT_EQ(chat->mRobbotPvpInfo_.mPlayerHp_, 300);
}

TEST_F(ChatManagerTest, TheRobotTakesASkillPerNewWaveAndAttacksPastWaveThree) {
    chat->ClearSelfPvpInfo();
    chat->mPvpRobbotType_ = PvpRobbotType::eHard;
    chat->SetPvpInfo(kSelf, Info(3, 500));
    chat->SetPvpRobbotSelfAndAtkSkill();
    EXPECT_TRUE(draws.asked.empty()) << "no new robot wave";
    // A robot wave higher than the last one handled is what triggers a pick.
    chat->mRobbotPvpInfo_.mCurWave_ = 1;
    draws.values = {0};
    chat->SetPvpRobbotSelfAndAtkSkill();
    EXPECT_EQ(chat->mRobbotPvpInfo_.mCurGetSkillList_.size(), 1u) << "own wave 3: no attack yet";
    EXPECT_TRUE(chat->mRobbotPvpInfo_.mUseAtkSkillList_.empty());

    chat->SetPvpInfo(kSelf, Info(4, 500));
    chat->mRobbotPvpInfo_.mCurWave_ = 2;
    // At own wave 4 the first draw chooses between attack and own skill: 50 gives an attack, and
    // the second draw, 6, is its index. Below, 51 gives an own skill, so the skill list grows to
    // 2.
    draws.values = {50, 6};
    chat->SetPvpRobbotSelfAndAtkSkill();
    EXPECT_EQ(chat->mRobbotPvpInfo_.mUseAtkSkillList_, std::vector<int>{6});
    chat->mRobbotPvpInfo_.mCurWave_ = 3;
    draws.values = {51};
    chat->SetPvpRobbotSelfAndAtkSkill();
    EXPECT_EQ(chat->mRobbotPvpInfo_.mCurGetSkillList_.size(), 2u);

    // A full tick: stored under the robot's key, its attacks applied to the battle once.
    chat->GetRobbotPvpInfo();
    const PvpInfo* robot = chat->FindPvpInfo(AXChatManager::kRobotUuid);
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->mOverTag_, 0);
    EXPECT_EQ(gm->mAddInteractionSkillIndexList_, std::vector<int>{6});
    // Attack 6 was handed over by the call before, so the next call must not add it again.
    chat->mRobbotPvpInfo_.mPlayerHp_ = 0.5f;
    chat->GetRobbotPvpInfo();
    EXPECT_EQ(chat->FindPvpInfo(AXChatManager::kRobotUuid)->mOverTag_, 2) << "below 1: out";
    EXPECT_EQ(gm->mAddInteractionSkillIndexList_.size(), 1u);
}

TEST_F(ChatManagerTest, TheRobotsNameIsTheLocalClocksHash) {
    // 2026-12-29 12:00:00 local in 100-ns ticks since the year 1.
    static constexpr std::int64_t ticks = 639026352000000000LL;
    // The 64-bit count is folded to 32 bits by an XOR of its halves. The work is done unsigned, so
    // the shift brings in zeros.
    const auto bits = static_cast<std::uint64_t>(ticks);
    const auto hash =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
    // Read from the device clock in its zone (not the host's), so a seeded run draws the same name.
    engine::Clock::SetDeviceZone(engine::TimeZone::CreateCustom("UTC+1", 3'600'000));
    // The clock is set in UTC, one hour behind the zone above, so the local time is exactly ticks.
    engine::Clock::SetUtcTicks(ticks - engine::Clock::kTicksPerSecond * 3600);
    EXPECT_EQ(chat->GetRandomName(), "Player" + std::to_string(hash));
    // The low half is 80000000 in hex and the high half 1. Their XOR, 80000001, is -2147483647 as
    // a signed 32-bit number.
    chat->mLocalTicks_ = [] { return std::int64_t{0x0000000180000000LL}; };
    EXPECT_EQ(chat->GetRandomName(), "Player-2147483647") << "a negative hash keeps its sign";
}

TEST_F(ChatManagerTest, AResetStartsTheRobotsCountersAtZero) {
    // A new manager starts both counters below zero, and the reset does not restore these values
    // but goes to 0.
    EXPECT_EQ(chat->mPvpRobbotWaveTime_, -5);
    EXPECT_EQ(chat->mPvpRobbotHpTime_, -20);
    chat->mPvpFriendlyType_ = PvpFriendlyType::eCoin5000;
    chat->mWaitingTime_ = 3;
    chat->ClearSelfPvpInfo();
    EXPECT_EQ(chat->mPvpRobbotWaveTime_, 0);
    EXPECT_EQ(chat->mPvpRobbotHpTime_, 0);
    EXPECT_EQ(chat->mWaitingTime_, 40);
    EXPECT_EQ(chat->mPvpFriendlyType_, PvpFriendlyType::eCoin5000) << "the stake stays";
    EXPECT_FLOAT_EQ(chat->mRobbotPvpInfo_.mPlayerHp_, 1000);
}

}  // namespace
}  // namespace game
