/*
 * Stands in for what the controller calls outward, so a battle or a save can be driven and checked
 * without the real subsystems. The link and hook recorders append to a vector the test owns
 * through a raw pointer; fakes given the same vector leave one log that shows the order of calls
 * between them. The scene components mostly keep a log or plain fields of their own, which the
 * test reads from the object. Answers come from public fields, so a test sets those before it runs
 * the code that asks. Logs are compared as whole strings, so a changed format here breaks
 * expectations elsewhere.
 */
#pragma once

// Recording fakes of the controller's links to the subsystems built on it. Each writes one line per call into
// `calls` ("SaveItemData(true,false)"), so a test compares what the controller or the model asked for.

#include "controller/GameManager.h"
#include "controller/battle/BattlePresentationHooks.h"
#include "controller/links/BundleContainer.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/IBulletEmitterSpawner.h"
#include "controller/links/IEnemy.h"
#include "controller/links/IOnlineLink.h"
#include "controller/links/ISaveLink.h"
#include "controller/links/ITimelineDirector.h"
#include "controller/links/IUI_Endless_SelectPlane.h"
#include "controller/links/IUI_LoadingSkelo.h"
#include "controller/links/IUI_Supply.h"
#include "controller/links/IUI_Sweep_Over.h"
#include "controller/links/IWaveController.h"
#include "model/GameRunningData.h"
#include "model/links/IDropExp.h"
#include "model/links/IDroppedItem.h"
#include "model/links/IItemObject.h"
#include "model/links/IPlayer.h"
#include "model/links/IUI_GetNewPlane.h"
#include "model/records/HonorRoadEventData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/Calls.h"
#include "tests/support/NeutralLinks.h"
#include "tests/support/NeutralPlayer.h"
#include "ui/links/BattleLinks.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Most requests leave nothing but their log line. The login ids and the battle sections are also
// kept, so code that writes one and reads it back gets its own value. What is not overridden here
// falls to NeutralSaveLink.
class RecordingSaveLink : public NeutralSaveLink {
public:
    // The vector is borrowed and written without a null check, so it must exist and outlive this
    // link.
    explicit RecordingSaveLink(Calls* calls) : calls_(calls) {}

    // Answered as it stands: the load requests below are logged but never change it, so a test of
    // an archive that arrives late flips it by hand.
    bool archiveLoaded = true;
    // Independent of archiveLoaded; a test that wants a failed load sets both to the combination
    // it needs.
    bool archiveLoadError = false;
    // Null until the test sets it, which LoadUuidArchive passes on as its answer. Each file name
    // gets this same object, shared with the test and not copied.
    std::shared_ptr<game::UuidArchiveData> uuidArchive;

    std::shared_ptr<game::UuidArchiveData> LoadUuidArchive(const std::string& fileName) override {
        Add(fmt::format("LoadUuidArchive({})", fileName));
        return uuidArchive;
    }
    // Not logged, like the other const questions of this class, so the number of times a caller
    // polls does not alter the compared log.
    bool IsArchiveLoaded() const override { return archiveLoaded; }
    void Sync() override { Add("Sync()"); }
    void SaveArchiveData(bool realSave) override { Add(fmt::format("SaveArchiveData({})", Flag(realSave))); }
    void UpLoadUserData(bool force) override { Add(fmt::format("UpLoadUserData({})", Flag(force))); }
    void SaveIfDirty() override { Add("SaveIfDirty()"); }
    // The item is left out of the line, so a test can count the records but not tell which items
    // they were for.
    void RecordNewItem(const game::BaseItemData&) override { Add("RecordNewItem()"); }
    std::string loginUuid;
    std::string LoginUuid() const override { return loginUuid; }
    // Stores the id as well as logging it, so LoginUuid answers the new one from here on.
    // Assigning the field directly sets the starting state without a log line.
    void SetLoginUuid(const std::string& uuid) override {
        loginUuid = uuid;
        Add(fmt::format("SetLoginUuid({})", uuid));
    }
    std::string loginOpenId;
    std::string LoginOpenID() const override { return loginOpenId; }
    void SetLoginOpenID(const std::string& openId) override {
        loginOpenId = openId;
        Add(fmt::format("SetLoginOpenID({})", openId));
    }
    // Uuids with a social binding, and what FindMappedUUid answers (the default id when empty).
    std::vector<std::string> boundUuids;
    std::string mappedUuid;
    bool IsBindOpenId(const std::string& uuid) const override {
        return std::find(boundUuids.begin(), boundUuids.end(), uuid) != boundUuids.end();
    }
    // The open id and the platform are logged but do not choose the answer. With defaultID "u1"
    // the result is "u1" while mappedUuid is empty, and "u9" once the test sets it to "u9".
    std::string FindMappedUUid(const std::string& openId, const std::string& platform,
                               const std::string& defaultID) override {
        Add(fmt::format("FindMappedUUid({},{},{})", openId, platform, defaultID));
        return mappedUuid.empty() ? defaultID : mappedUuid;
    }
    void MarkSocialSignIn(const std::string& platform) override { Add(fmt::format("MarkSocialSignIn({})", platform)); }
    void CheckNotice(const std::string& msg, int type) override { Add(fmt::format("CheckNotice({},{})", msg, type)); }
    void LoadServerConfigurationAndResets() override { Add("LoadServerConfigurationAndResets()"); }
    void OnNewDay() override { Add("OnNewDay()"); }
    void SetUnShowActivityMark(int id) override { Add(fmt::format("SetUnShowActivityMark({})", id)); }
    void DropWorldBossConversionData(game::ArchiveData*) override { Add("DropWorldBossConversionData()"); }
    // The battle sections as stored, by field.
    std::map<std::string, std::string> sections;
    // The text goes into the map and not into the line: storing "{}" under "a" with dirty true and
    // writeNow false logs "StoreBattleSection(a,true,false)". A second store to the same field
    // replaces the first, and the text can be read back at once whatever the flags say.
    void StoreBattleSection(game::ArchiveData*, const std::string& field, const std::string& text, bool dirty,
                            bool writeNow) override {
        sections[field] = text;
        Add(fmt::format("StoreBattleSection({},{},{})", field, Flag(dirty), Flag(writeNow)));
    }
    // No value means the field was never stored, which differs from a stored empty text. The
    // archive argument is ignored, so sections of different archives share one map.
    std::optional<std::string> ReadBattleSection(game::ArchiveData*, const std::string& field) const override {
        const auto it = sections.find(field);
        return it == sections.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // The savers from here on ignore the archive and log their name with the flags in the order
    // received, as in "SaveOtherInfo(true,false)". No data is written, so a test checks that a
    // save was asked for, not what it held.
    void SaveOtherInfo(game::ArchiveData*, bool d, bool r) override { Add3("SaveOtherInfo", d, r); }
    void SaveEquipmentData(game::ArchiveData*, bool d, bool r) override { Add3("SaveEquipmentData", d, r); }
    void SaveItemData(game::ArchiveData*, bool d, bool r) override { Add3("SaveItemData", d, r); }
    void SaveGoldValue(game::ArchiveData*, bool d, bool r) override { Add3("SaveGoldValue", d, r); }
    void SavePowerData(game::ArchiveData*, bool d, bool r) override { Add3("SavePowerData", d, r); }
    void SaveTaskData(game::ArchiveData*, bool d, bool r) override { Add3("SaveTaskData", d, r); }
    void SaveTanlentSkillData(game::ArchiveData*, bool d, bool r) override { Add3("SaveTanlentSkillData", d, r); }
    void SavePlayerInfo(game::ArchiveData*, bool d, bool r) override { Add3("SavePlayerInfo", d, r); }
    void SaveStageProgress(game::ArchiveData*, bool d, bool r) override { Add3("SaveStageProgress", d, r); }
    void SaveRankData(game::ArchiveData*, bool d, bool r) override { Add3("SaveRankData", d, r); }
    void SaveExpeditionModeData(game::ArchiveData*, bool d, bool r) override { Add3("SaveExpeditionModeData", d, r); }
    void SaveExpeditionModeReviveState(game::ArchiveData*, bool d, bool r) override {
        Add3("SaveExpeditionModeReviveState", d, r);
    }
    void SaveHonorRoadData(game::ArchiveData*, bool d, bool r) override { Add3("SaveHonorRoadData", d, r); }
    void SaveSweepData(game::ArchiveData*, bool d, bool r) override { Add3("SaveSweepData", d, r); }
    void SaveSweepTypeUnluckTag(game::ArchiveData*, bool d, bool r) override { Add3("SaveSweepTypeUnluckTag", d, r); }
    // The line carries the method's exact spelling, here with a small s, because expectations
    // match the whole string.
    void saveDotData(game::ArchiveData*, bool d, bool r) override { Add3("saveDotData", d, r); }
    // This saver and the three after it take one flag, so their line has one value:
    // "SaveSupplyInfo(true)".
    void SaveSupplyInfo(game::ArchiveData*, bool d) override { Add2("SaveSupplyInfo", d); }
    void SaveBountyMissionData(game::ArchiveData*, bool d) override { Add2("SaveBountyMissionData", d); }
    void SaveTimeLinitBoxData(game::ArchiveData*, bool d) override { Add2("SaveTimeLinitBoxData", d); }
    void SaveWorldBossConversionData(game::ArchiveData*, bool d) override { Add2("SaveWorldBossConversionData", d); }
    // Logs under the name it is handed and not under its own, so SaveSection("SaveItemData",
    // archive, true, false) leaves the same line as a direct SaveItemData call. A test cannot tell
    // the two routes apart from the log.
    void SaveSection(const std::string& saver, game::ArchiveData*, bool d, bool r) override {
        Add3(saver.c_str(), d, r);
    }
    // Creates and loads nothing: the ids, the sections and the two archive flags stay as the test
    // left them.
    void LoadOrCreateArchieve(const std::string& uuid) override { Add(fmt::format("LoadOrCreateArchieve({})", uuid)); }
    void LoadArchiveData() override { Add("LoadArchiveData()"); }
    bool IsArchiveLoadError() const override { return archiveLoadError; }
    void OnApplicationPause(bool paused) override { Add(fmt::format("OnApplicationPause({})", Flag(paused))); }
    void OnApplicationQuit() override { Add("OnApplicationQuit()"); }
    void SaveOnExitGame() override { Add("SaveOnExitGame()"); }
    void SaveBattleResume() override { Add("SaveBattleResume()"); }

private:
    void Add(std::string line) { calls_->push_back(std::move(line)); }
    void Add3(const char* name, bool d, bool r) { Add(fmt::format("{}({},{})", name, Flag(d), Flag(r))); }
    void Add2(const char* name, bool d) { Add(fmt::format("{}({})", name, Flag(d))); }
    Calls* calls_;
};

// Analytics, payment and identity requests end as log lines. The two questions, BackEndUUID and
// the result of SetBackEndUUID, are answered from fields.
class RecordingOnlineLink : public NeutralOnlineLink {
public:
    explicit RecordingOnlineLink(Calls* calls) : calls_(calls) {}

    std::string uuid;

    std::string BackEndUUID() const override { return uuid; }
    // Whether the facade takes the start-up identity (and opens the save itself).
    bool takesIdentity = false;
    // Does not store the value: BackEndUUID goes on answering `uuid` as the test set it. The
    // result tells the caller whether the save is already taken care of, so takesIdentity picks
    // which start-up path is tested.
    bool SetBackEndUUID(const std::string& value) override {
        Add(fmt::format("SetBackEndUUID({})", value));
        return takesIdentity;
    }
    void doGetCoinReachValueDot(int coinCount) override { Add(fmt::format("doGetCoinReachValueDot({})", coinCount)); }
    void doSaveGetDiamondValue(int count) override { Add(fmt::format("doSaveGetDiamondValue({})", count)); }
    void doConsumeStaminaDot(int count) override { Add(fmt::format("doConsumeStaminaDot({})", count)); }
    // Shares its name with the overload above; the number of values tells them apart in the log,
    // "doConsumeStaminaDot(5)" against "doConsumeStaminaDot(sweep,5)".
    void doConsumeStaminaDot(const std::string& action, int count) override {
        Add(fmt::format("doConsumeStaminaDot({},{})", action, count));
    }
    void GoodsChangeByTypeDoDot(int type, const std::string& action, int changeCount, bool isAdd) override {
        Add(fmt::format("GoodsChangeByTypeDoDot({},{},{},{})", type, action, changeCount, Flag(isAdd)));
    }
    void DoSaveGoodsGetValue(const game::BaseItemData&) override { Add("DoSaveGoodsGetValue()"); }
    // Logs the length of the list and not its contents, so three added pieces end the line with
    // ",3)". A null entry would count as well, since no element is read.
    void doEquipmentChangeDot(bool isAdd, const std::string& action,
                              const std::vector<std::shared_ptr<game::BaseEquipmentData>>& equipments) override {
        Add(fmt::format("doEquipmentChangeDot({},{},{})", Flag(isAdd), action, equipments.size()));
    }
    void GeneratorVip20MovieTicket() override { Add("GeneratorVip20MovieTicket()"); }
    void GenerateVipMovieTickets() override { Add("GenerateVipMovieTickets()"); }
    void OnPaymentResult(int result, int billingId) override {
        Add(fmt::format("OnPaymentResult({},{})", result, billingId));
    }
    void OnPaymentResultWithPayload(int result, int billingId, const std::string& payload) override {
        Add(fmt::format("OnPaymentResultWithPayload({},{},{})", result, billingId, payload));
    }
    void GoSplash() override { Add("GoSplash()"); }
    void doBattleStartDot() override { Add("doBattleStartDot()"); }
    void doFirstPassStageDoDotLogic() override { Add("doFirstPassStageDoDotLogic()"); }
    void DoAFDotPointLogic() override { Add("DoAFDotPointLogic()"); }

private:
    void Add(std::string line) { calls_->push_back(std::move(line)); }
    Calls* calls_;
};

// The game's battle hooks with what reaches past the battle answered neutrally: no presentation (the routines end at
// once; the opening only flies the plane in, and the level-up step waits for experience in flight 2 s at most, then
// lands it), no special gift, no ads, no save-conflict window, no analytics. The drops, modes, loop maps and the AI
// library go to the controller as in the game.
class NeutralBattleHooks : public game::BattlePresentationHooks {
public:
    void ShowCanvasBlack() override {}
    void StartScrollLoopMapInScene() override {}
    // Starts the timeline and ends without waiting for it, so the caller moves on while the plane
    // may still be flying in. Without a game manager it just ends.
    engine::Routine PlayGameStartTimeline() override {
        if (game::GameManager* gm = game::GameManager::GetInstance()) gm->PlayTimeLine("PlayerEnter");
        co_return;
    }
    // The bare co_return is what makes this a coroutine; it gives the awaiting battle flow a
    // routine that finishes without any wait. The steps below do the same.
    engine::Routine ShowSelectSkillOnGameStart() override { co_return; }
    engine::Routine ShowSelectSkillOnGameStartResume() override { co_return; }
    engine::Routine ShowFirstEnterTutorialDialog() override { co_return; }
    engine::Routine ShowDefendModeTutorialDialog() override { co_return; }
    engine::Routine CheckFirstPlayTutorialDialog() override { co_return; }
    engine::Routine BossAngry() override { co_return; }
    engine::Routine DoShowAngleLogic() override { co_return; }
    engine::Routine DoShowDevilOrTurnTableLogic() override { co_return; }
    engine::Routine DoShowShopInGame() override { co_return; }
    // Stays close to the real step because the battle flow depends on experience having landed
    // before it goes on. Without a manager or running data there is nothing to wait for.
    engine::Routine DoGetExpAndLevelUpLogic() override {
        game::GameManager* gm = game::GameManager::GetInstance();
        game::GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
        if (!model) co_return;
        // The deadline is fixed once, before the wait: started at 10.0 s, the wait gives up at
        // 12.0 s. Computing it inside the condition would push it forward on each check.
        const double until = engine::Time::realtimeSinceStartup() + 2.0;
        // Captures the model as a raw pointer, so the running data must stay alive for the whole
        // wait. The test is <= 0 and not == 0, so a count that went below zero ends the wait too.
        const engine::WaitUntil landed(
            [model, until] { return model->mWillGetExpCount_ <= 0 || engine::Time::realtimeSinceStartup() >= until; });
        // On waking, the count tells why: 0 or less means the experience arrived by itself, more
        // than 0 means the deadline came first.
        co_await landed;
        // As the game's step: what is still on its way lands now (this double offers no level-up choice).
        if (model->mWillGetExpCount_ > 0) {
            gm->LandExpInFlight();
            // Has to follow the landing, which can itself add level-ups to the list; cleared
            // earlier, those would stay behind with no choice window to use them up.
            model->mSavedLevelUpInfoList_.clear();
        }
    }
    // The hooks from here down do nothing or answer false, so a battle under test drops no extra
    // items and opens no outside window.
    void DoExtraDropLogic(engine::Behaviour*) override {}
    void DropExp(engine::Behaviour*, bool) override {}
    void DropPvpSkill() override {}
    bool HasSpecialGift() override { return false; }
    void StartAds() override {}
    bool IsSaveChoiceWindowOpen() override { return false; }
    void doLevelSuccessDot(bool) override {}
    void DoNormalStageDot() override {}
    void TrackLevelStart(int) override {}
    void TrackLevelEnd(int) override {}
    void TrackWavePassEvent(int, int) override {}
};

// The battle's later steps: each call is recorded by name; the rest is the neutral hooks'.
class RecordingBattleHooks : public NeutralBattleHooks {
public:
    // Borrows the vector, which must outlive the hooks even after their ownership passes to the
    // game manager.
    explicit RecordingBattleHooks(Calls* calls) : calls_(calls) {}

    // What the questions answer.
    std::vector<std::shared_ptr<game::PlayerPlaneData>> rebirthablePlanes;
    // HasSpecialGift answers this flag without logging; the rebirth and owned-plane questions are
    // silent in the same way.
    bool specialGift = false;
    std::vector<int> ownedPlanes;

    void ShowCanvasBlack() override { Add("ShowCanvasBlack()"); }
    void StartScrollLoopMapInScene() override { Add("StartScrollLoopMapInScene()"); }
    // The one recorded step that also runs the neutral version, so the fly-in timeline still
    // starts. It is a plain function returning that routine, so its line is written at the call
    // itself.
    engine::Routine PlayGameStartTimeline() override {
        Add("PlayGameStartTimeline()");
        return NeutralBattleHooks::PlayGameStartTimeline();
    }
    engine::Routine ShowSelectSkillOnGameStart() override { return Note("ShowSelectSkillOnGameStart()"); }
    engine::Routine ShowSelectSkillOnGameStartResume() override { return Note("ShowSelectSkillOnGameStartResume()"); }
    engine::Routine DoShowAngleLogic() override { return Note("DoShowAngleLogic()"); }
    engine::Routine DoShowDevilOrTurnTableLogic() override { return Note("DoShowDevilOrTurnTableLogic()"); }
    engine::Routine DoShowShopInGame() override { return Note("DoShowShopInGame()"); }
    // Logged without passing on to the base, so no loop map is set up. InitAIData and the drop
    // hooks below stop here in the same way.
    void InitLoopMapSystem() override { Add("InitLoopMapSystem()"); }
    std::vector<std::shared_ptr<game::PlayerPlaneData>> GetEndlessRebirthablePlaneDataList() override {
        return rebirthablePlanes;
    }
    bool HasSpecialGift() override { return specialGift; }
    // A plane counts as owned when its id is in ownedPlanes; with the list empty, as it starts, no
    // plane is.
    bool IsPlaneGot(int plane) override {
        return std::find(ownedPlanes.begin(), ownedPlanes.end(), plane) != ownedPlanes.end();
    }
    void doLevelSuccessDot(bool success) override { Add(fmt::format("doLevelSuccessDot({})", Flag(success))); }
    void TrackLevelEnd(int stage) override { Add(fmt::format("TrackLevelEnd({})", stage)); }
    // The pointer is reduced to "asset" or "null", because an address would differ from run to run
    // and could not be compared.
    void InitAIData(engine::Object* asset) override { Add(fmt::format("InitAIData({})", asset ? "asset" : "null")); }
    void StartAds() override { Add("StartAds()"); }
    // This line and the next are logged without parentheses, so an expectation must read
    // "DoDropLogicBy" and not "DoDropLogicBy()".
    void DoDropLogicBy(engine::Behaviour*) override { Add("DoDropLogicBy"); }
    void DoExtraDropLogic(engine::Behaviour*) override { Add("DoExtraDropLogic"); }
    void DropExp(engine::Behaviour*, bool isBoss) override { Add(fmt::format("DropExp({})", Flag(isBoss))); }
    void DoDropWorldBossCoin(engine::Behaviour*, int count) override {
        Add(fmt::format("DoDropWorldBossCoin({})", count));
    }

private:
    // Itself a coroutine, so the line is written when its body runs. The text is taken by value
    // because it then lives in the coroutine's frame, where a reference to the caller's temporary
    // could dangle.
    engine::Routine Note(std::string line) {
        Add(std::move(line));
        co_return;
    }
    void Add(std::string line) { calls_->push_back(std::move(line)); }
    Calls* calls_;
};

// A wave template's root: `mTotalEnemyCount_` enemies; the test clears it with Finish().
struct FakeWaveController : engine::Behaviour, game::IWaveController {
    // Comes from the template's JSON through Reflect: BattleFlowTest::Waves({3, 5}) writes 5 into
    // "Waves/W1". The default of 1 holds when the template leaves it out.
    int mTotalEnemyCount_ = 1;
    int killed = 0;
    std::vector<std::function<void()>> handlers;
    int GetTotalEnemyCount() const override { return mTotalEnemyCount_; }
    // Handlers add up and are never removed, so one registered twice is called twice by Finish.
    void AddWaveFinishHandler(std::function<void()> handler) override { handlers.push_back(std::move(handler)); }
    // Counts the request but does not end the wave; the finish handlers wait for the test to call
    // Finish.
    void KillAllEnemies() override { ++killed; }
    // Zero whatever the total is, so code that looks at the enemies on the field sees none, even
    // before Finish.
    int GetEnemyCount() const override { return 0; }
    int GetBossCount() const override { return 0; }
    void ScaleFirstEnemyAttack(float) override {}
    // Loops over a copy, because a handler may register another one or destroy this wave, and
    // either would invalidate the member vector mid-loop. The handlers stay registered, so a
    // second call runs them again.
    void Finish() {
        for (auto& h : std::vector<std::function<void()>>(handlers)) h();
    }
    static void Reflect(engine::TypeBuilder<FakeWaveController>& t) {
        t.Field("mTotalEnemyCount_", &FakeWaveController::mTotalEnemyCount_);
    }
};

struct FakeBoss : engine::Behaviour, game::IEnemy {
    int hp = 10, maxHp = 10;
    int GetHp() const override { return hp; }
    int GetMaxHp() const override { return maxHp; }
    // Stores the value as given, with no clamp to 0 or maxHp.
    void SetHp(int v) override { hp = v; }
    DropTraits GetDropTraits() const override { return {}; }
};

// The curtain and the plane choice as their windows carry them.
struct FakeLoadingSkelo : engine::Behaviour, game::IUI_LoadingSkelo {
    // Static because the curtain is built from a window template, where the test has no instance
    // to hand the log to. BattleFlowTest points it at its own vector in SetUp and resets it to
    // null in TearDown.
    static inline Calls* calls = nullptr;
    void ShowOpen() override { Note("ShowOpen()"); }
    void ShowClose() override { Note("ShowClose()"); }
    void ShowFirstEnterBattle() override { Note("ShowFirstEnterBattle()"); }
    // The null check lets a curtain that is still alive after TearDown be called without writing
    // into a log that is gone. Lines read "UI_LoadingSkelo.ShowOpen()", which sets them apart from
    // the hooks' lines in the same vector.
    void Note(const char* what) {
        if (calls) calls->push_back(std::string("UI_LoadingSkelo.") + what);
    }
};

// The choice is held open until the test calls `callback` with a plane id. Before
// SetSelectCallback the function is empty, and calling it throws std::bad_function_call.
struct FakeSelectPlane : engine::Behaviour, game::IUI_Endless_SelectPlane {
    std::function<void(int)> callback;
    void SetSelectCallback(std::function<void(int)> c) override { callback = std::move(c); }
};

// The sweep result: keeps what it was given to grant.
struct FakeSweepOver : engine::Behaviour, game::IUI_Sweep_Over {
    // -1 marks a window whose InitData was not called, so a real 0 can be told from no call.
    int type = -1, exp = -1, level = -1;
    std::vector<std::shared_ptr<game::BaseItemData>> rewards;
    // The third argument lands in `exp` and the fourth in `level`. The list is copied but its
    // items are shared, so later changes to an item show here too.
    void InitData(int t, const std::vector<std::shared_ptr<game::BaseItemData>>& data, int count, int l) override {
        type = t;
        rewards = data;
        exp = count;
        level = l;
    }
};

// The battle HUD: while it lives it tells the controller it exists and how long the battle has run.
struct FakeInGame : engine::Behaviour, game::IUI_InGame {
    long long time = 0;
    // Kept as a member so that the link is tied to this component's lifetime: the HUD answers as
    // soon as the window is built, with no step in the test.
    game::Link<game::IUI_InGame>::Binding binding = game::Link<game::IUI_InGame>::Bind(*this);
    bool IsExist() const override { return true; }
    long long mGameTime() const override { return time; }
    engine::Transform* GetExpIconTransform() const override { return nullptr; }
    engine::Transform* GetCurExpTransform() const override { return nullptr; }
};

// Scene components standing in for the fighter, the pickups, the windows and a timeline.
struct FakePlayer : engine::Behaviour, NeutralPlayer {
    // The fighter's own log, apart from the one the hooks write to, so the order between a fighter
    // call and a hook call cannot be read from the two.
    Calls calls;
    int baseAttack = 0, hp = 0, maxHp = 0;
    bool initDone = true;
    bool IsInitDone() const override { return initDone; }
    void SetEmitterPause(bool pause) override { calls.push_back(fmt::format("SetEmitterPause({})", Flag(pause))); }
    // The duration is not logged, so a test sees the switch but not for how long it was asked.
    void SetInvincible(bool on, float) override { calls.push_back(fmt::format("SetInvincible({})", Flag(on))); }
    void SetPlayerHP(int v) override {
        hp = v;
        calls.push_back(fmt::format("SetPlayerHP({})", v));
    }
    void RefreshPlayerData(bool a, bool b) override {
        calls.push_back(fmt::format("RefreshPlayerData({},{})", Flag(a), Flag(b)));
    }
    void ChangePlaneData(game::PlayerPlaneData&) override { calls.push_back("ChangePlaneData()"); }
    // Adds without capping at maxHp: from hp 90 of 100, a recovery of 20 leaves 110. The line
    // holds the amount asked for, not the resulting hp.
    void RecoveryHp(int v, bool sound) override {
        hp += v;
        calls.push_back(fmt::format("RecoveryHp({},{})", v, Flag(sound)));
    }
    // Leaves hp alone; a revived fighter has hit points again when the code under test also calls
    // SetPlayerHP or RecoveryHp.
    void revive() override { calls.push_back("revive()"); }
    void SetControlMode(ControlMode mode) override {
        calls.push_back(fmt::format("SetControlMode({})", static_cast<int>(mode)));
    }
    int GetPlayerBaseAttackValue() const override { return baseAttack; }
    int GetHp() const override { return hp; }
    int GetMaxHp() const override { return maxHp; }
    // The honour-road events the plane carries, by type.
    std::map<int, game::HonorRoadEventData> honorRoad;
    // Points into the map, so the test can change the event in place. Adding other events keeps
    // the pointer valid, erasing this one does not. Null means the plane carries no event of that
    // type.
    const game::HonorRoadEventData* GetHonorRoadEventDataByEventType(int type) const override {
        const auto it = honorRoad.find(type);
        return it == honorRoad.end() ? nullptr : &it->second;
    }
};

struct FakeDroppedItem : engine::Behaviour, game::IDroppedItem {
    Calls calls;
    int value = 0;
    State state = State::mFreeMove;
    bool canFly = true;
    void Init(const engine::Vector3&, int v, float, CoinType type) override {
        value = v;
        calls.push_back(fmt::format("Init({},{})", v, static_cast<int>(type)));
    }
    // Logged before the check, so a refused pickup shows in the log as well. With canFly false the
    // state stays as it was and the caller gets false.
    bool Collect() override {
        calls.push_back("Collect()");
        if (canFly) state = State::mCollecting;
        return canFly;
    }
    int GetValue() const override { return value; }
    State GetCurrentState() const override { return state; }
};

struct FakeDropExp : engine::Behaviour, game::IDropExp {
    Calls calls;
    void Init(const engine::Vector3&, bool isChangeColor) override {
        calls.push_back(fmt::format("Init({})", Flag(isChangeColor)));
    }
    // Leaves a line and does not touch the model's count of experience in flight; that stays with
    // the code under test.
    void Land() override { calls.push_back("Land()"); }
};

struct FakeItemObject : engine::Behaviour, game::IItemObject {
    Calls calls;
    std::shared_ptr<game::BaseItemData> item;
    State state = State::mFreeMove;
    // Takes over the caller's shared pointer; a null item is accepted and GetItem then answers
    // null.
    void Init(std::shared_ptr<game::BaseItemData> i, bool isFirstReward) override {
        item = std::move(i);
        calls.push_back(fmt::format("Init({})", Flag(isFirstReward)));
    }
    // Cannot be refused, unlike FakeDroppedItem::Collect: each call moves the state to
    // mCollecting.
    void Collect() override {
        calls.push_back("Collect()");
        state = State::mCollecting;
    }
    void ChangeState(State s) override { state = s; }
    const std::shared_ptr<game::BaseItemData>& GetItem() const override { return item; }
    State GetCurrentState() const override { return state; }
    // Stays false even after Init was given true; that flag is seen in the log alone.
    bool IsFirstReward() const override { return false; }
};

struct FakeSupplyWindow : engine::Behaviour, game::IUI_Supply {
    Calls calls;
    void ShowAngel() override { calls.push_back("ShowAngel()"); }
    void ShowDevil() override { calls.push_back("ShowDevil()"); }
};

struct FakeGetNewPlaneWindow : engine::Behaviour, game::IUI_GetNewPlane {
    // The address of the caller's data and not a copy, so a test can check that it is the very
    // same plane. It must not be read after that plane is gone; null means InitWithData was not
    // called.
    game::PlayerPlaneData* shown = nullptr;
    void InitWithData(game::PlayerPlaneData& planeData) override { shown = &planeData; }
};

// A timeline of `duration` seconds; playing it and each evaluation are recorded.
struct FakeTimelineDirector : engine::Behaviour, game::ITimelineDirector {
    Calls calls;
    // Time does not run by itself, not even while playing; it moves when SetTime is called, and
    // neither Play nor Stop rewinds it.
    double time = 0, duration = 1;
    bool manual = false, playing = false;
    void Play() override {
        calls.push_back("Play()");
        playing = true;
    }
    void Stop() override {
        calls.push_back("Stop()");
        playing = false;
    }
    double GetTime() const override { return time; }
    void SetTime(double t) override { time = t; }
    double GetDuration() const override { return duration; }
    // Three decimals hide the rounding noise of summed frame steps: a time of 0.5 logs
    // "Evaluate(0.500)". SetTime is not logged, so this line is where its effect shows.
    void Evaluate() override { calls.push_back(fmt::format("Evaluate({:.3f})", time)); }
    bool IsManualUpdate() const override { return manual; }
    bool IsPlaying() const override { return playing; }
};

// A stage bundle whose templates are the objects put in `templates` by path; it records its unloading.
class FakeBundleContainer : public game::BundleContainer {
public:
    FakeBundleContainer(Calls* calls, std::string name) : calls_(calls), name_(std::move(name)) {}

    // The objects are not owned; a test that destroys one must take it out of the map, or a later
    // load hands out a dangling pointer.
    std::map<std::string, engine::GameObject*> templates;

    // A path the test did not put in answers null, like a missing asset, and loads are not logged.
    engine::GameObject* LoadActivityGameObject(const std::string& path) override {
        const auto it = templates.find(path);
        return it == templates.end() ? nullptr : it->second;
    }
    // Calls back before it returns, with null for an unknown path, so the caller must have its
    // state ready before asking. An empty callback is skipped.
    void LoadGameObject(const std::string& path, std::function<void(engine::GameObject*)> result) override {
        if (result) result(LoadActivityGameObject(path));
    }
    engine::Object* LoadMapBundle(const std::string&, const std::string&) override { return nullptr; }
    void UnLoadMapBundle(const std::string&) override {}
    // Carries the container's name, so the log tells which of several containers was released. The
    // templates are kept, and a load after this still finds them.
    void UnInit() override { calls_->push_back(fmt::format("UnInit({})", name_)); }

private:
    Calls* calls_;
    std::string name_;
};

// Answers every container question with one shared container named after the question.
class RecordingAssetBundleLink : public NeutralAssetBundleLink {
public:
    explicit RecordingAssetBundleLink(Calls* calls) : calls_(calls) {}

    // The container every question answers; null answers none.
    std::shared_ptr<FakeBundleContainer> container;

    std::shared_ptr<game::BundleContainer> GetStageContainer(int i) override { return Ask("GetStageContainer", i); }
    std::shared_ptr<game::BundleContainer> GetActivityContainer(int i) override {
        return Ask("GetActivityContainer", i);
    }
    std::shared_ptr<game::BundleContainer> GetEndlessStageContainer(int i) override {
        return Ask("GetEndlessStageContainer", i);
    }
    std::shared_ptr<game::BundleContainer> GetBossRushStageContainer(int i) override {
        return Ask("GetBossRushStageContainer", i);
    }
    std::shared_ptr<game::BundleContainer> GetExpeditionStageContainer(int i) override {
        return Ask("GetExpeditionStageContainer", i);
    }
    std::shared_ptr<game::BundleContainer> GetHonorRoadContainer(int i) override {
        return Ask("GetHonorRoadContainer", i);
    }

private:
    // The index and the kind of container affect the line and not the answer: GetStageContainer(3)
    // and GetHonorRoadContainer(3) return the same object. Which kind the controller chose for a
    // mode is therefore checked in the log.
    std::shared_ptr<game::BundleContainer> Ask(const char* what, int i) {
        calls_->push_back(fmt::format("{}({})", what, i));
        return container;
    }
    Calls* calls_;
};

class RecordingBulletEmitterSpawner : public game::IBulletEmitterSpawner {
public:
    explicit RecordingBulletEmitterSpawner(Calls* calls) : calls_(calls) {}

    // No emitter is made and the caller gets null, as if the spawn had failed. The position is in
    // the line, so {1.5, 2.5, 0.5} for path "A" with forceDestroy true gives
    // "Spawn(A,1.5,2.5,0.5,true)"; the behaviour passed along is not.
    engine::GameObject* Spawn(const std::string& resourcePath, engine::Behaviour*, const engine::Vector3& at,
                              bool forceDestroy) override {
        calls_->push_back(fmt::format("Spawn({},{},{},{},{})", resourcePath, at.x, at.y, at.z, Flag(forceDestroy)));
        return nullptr;
    }

private:
    Calls* calls_;
};

}  // namespace testsupport
