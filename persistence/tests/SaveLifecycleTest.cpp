/*
 * Runs a save through its life with a real controller: opening, storing sections, writing on pause
 * or exit, and reading back after a restart. Tests seed the folder with hand-made files or put
 * noting callbacks into registry slots, then judge by three things: the call log, the archive's
 * fields in memory and the files on disk. Restart builds a new controller over the same folder
 * while registered sections stay in place, so a value seen after it has passed through a file. A
 * noting section is captured by address and therefore has to be declared before the scoped slot
 * that uses it, so that it is destroyed later.
 */
#include "persistence/Base64Encoder.h"
#include "persistence/tests/SaveTest.h"
#include "platform/engine/Files.h"
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace game {
namespace {

// Gives a save file's text in its stored form, the content prefix followed by the Base64 of the
// compact JSON, so a test can seed the folder without a controller writing it first.
std::string Encoded(const nlohmann::json& j) {
    return std::string(ArchiveBase::kContentPrefix) + Base64Encoder::ToBase64String(j.dump());
}

// A section that notes each call and stores (or reads) `text` in its slot's field.
struct NotingSection {
    // Borrowed from the test. Several sections share one log, which is what makes the order
    // between them visible.
    std::vector<std::string>* log;
    // Read at the moment of a save, not when the section is made, so a test can change it later
    // and see whether a given call stored the new value.
    std::string text;
    std::string seen;

    // The callbacks capture this object's address and a view of the id, so the object must stay
    // where it is, and the id's characters must live, while the section is registered. An id
    // without a text field gives a null member pointer: the call is still logged, but nothing is
    // stored or read. Reset stays empty here; the account switch test sets its own.
    SectionRegistry::Section Make(std::string_view id) {
        const auto field = ArchiveData::FindTextField(id);
        return {
            [this, id, field](const SaveOwners&, ArchiveData& a) {
                log->push_back("save " + std::string(id));
                if (field) a.*field = text;
            },
            [this, id, field](const SaveOwners&, ArchiveData& a) {
                log->push_back("load " + std::string(id));
                if (field) seen = a.*field;
            },
            {},
            [this](const SaveOwners&, int version) { log->push_back("fix " + std::to_string(version)); },
        };
    }
};

class SaveLifecycleTest : public SaveTest {};

TEST_F(SaveLifecycleTest, FirstStartMakesANewSaveThatReachesStorageOnPause) {
    // The identity data is loaded with the controller in SetUp, before a save is opened.
    EXPECT_TRUE(Uuid().IsLoad());
    Open();
    ASSERT_TRUE(gm->ArchiveIsLoad());
    EXPECT_EQ(Save().FileName(), kUuid);
    EXPECT_EQ(Save().mGameVersion(), SaveLink::kGameVersion);  // the full save of a new save ran
    EXPECT_TRUE(Save().IsDirty());
    // Opening leaves the new save in memory, marked dirty. The pause below is what brings it to
    // disk, and the first write already leaves the main file and both of its copies.
    EXPECT_FALSE(Exists(kUuid));
    EXPECT_EQ(gm->mFirstTimeStartApp_, kStartMs);
    Pause();
    for (const char* suffix : {"", "bak", "temp"}) EXPECT_TRUE(Exists(std::string(kUuid) + suffix)) << suffix;
    EXPECT_TRUE(Exists("Uuid"));
    // Raised by the new save and by the first day's new-day marks.
    EXPECT_EQ(Uuid().SyncVersion(), 2u);
}

TEST_F(SaveLifecycleTest, ADefaultSaveMovesToTheUuid) {
    // The task text is an arbitrary marker: finding it under the new name shows that the old
    // content moved, rather than a new save being started.
    Write("Default", Encoded({{"newFlag", "saved"}, {"_mGameVersionMajor_", 8}, {"_mTaskData_", "{\"kept\":1}"}}));
    Open();
    EXPECT_EQ(Save().FileName(), kUuid);
    EXPECT_EQ(Save()._mTaskData_, "{\"kept\":1}");
    // Unlike a new save, the moved one is on disk under its new name as soon as Open returns, with
    // no pause in between.
    for (const char* suffix : {"", "bak", "temp"}) EXPECT_TRUE(Exists(std::string(kUuid) + suffix)) << suffix;
    EXPECT_FALSE(Exists("Default"));
}

TEST_F(SaveLifecycleTest, NamesThatCannotNameASaveBecomeTheDeviceId) {
    // Besides the empty name and path characters, names that clash with other files of the folder
    // are refused: "Uuid" is the identity file, and "Defaultbak" is what the backup of "Default"
    // is called.
    for (const char* bad : {"../x", "", "Uuid", "a/b", "Defaultbak", "x temp"})
        EXPECT_FALSE(SaveLink::IsValidSaveName(bad));
    for (const char* good : {"Default", kUuid, "user_01-A"}) EXPECT_TRUE(SaveLink::IsValidSaveName(good));
    // A bad name does not stop the start: the save opens under the 32-character device id instead.
    Open("../../etc/passwd");
    EXPECT_EQ(Save().FileName(), SaveLink::DeviceID());
    EXPECT_EQ(Save().FileName().size(), 32u);
}

TEST_F(SaveLifecycleTest, SectionsRunInTheirSlotsInLoadAndSaveOrder) {
    std::vector<std::string> log;
    NotingSection rank{&log, "rank"}, task{&log, "task"}, bounty{&log, "bounty"};
    ScopedSection a("_mRankData_", rank.Make("_mRankData_"));
    ScopedSection b("_mTaskData_", task.Make("_mTaskData_"));
    ScopedSection c("_mBountyMissionData_", bounty.Make("_mBountyMissionData_"));
    Open();
    // A new save runs no loader, then the full save writes every section.
    EXPECT_EQ(log, (std::vector<std::string>{"save _mRankData_", "save _mTaskData_", "save _mBountyMissionData_"}));
    EXPECT_EQ(Save()._mTaskData_, "task");
    // Writes the file, so that the restart below finds an existing save and takes the loading path
    // instead of the new-save path.
    gm->SaveLink().OnApplicationQuit();

    // Drops whatever the quit logged; the comparison after the restart then also shows that
    // opening an existing save runs no saver.
    log.clear();
    Restart();
    EXPECT_EQ(log, (std::vector<std::string>{"load _mRankData_", "load _mTaskData_", "load _mBountyMissionData_"}));
    EXPECT_EQ(task.seen, "task");

    // The contract: a gated section stores only with realSave; isDirectSave marks the file.
    log.clear();
    // Takes away the dirty mark, so that the IsDirty check further down reflects the calls made
    // here and not an earlier change.
    Save().SaveIfDirty();
    task.text = "changed";
    // The flags are isDirectSave and realSave, in that order. With realSave false the saver is not
    // run, so the slot keeps "task" although the section now offers "changed".
    gm->SaveTaskData(&Save(), true, false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Save()._mTaskData_, "task");
    gm->SaveSection("SaveTaskData", &Save(), true, true);
    EXPECT_EQ(Save()._mTaskData_, "changed");
    EXPECT_TRUE(Save().IsDirty());
    gm->SaveBountyMissionData(&Save(), false);  // ungated: stored on every call
    EXPECT_EQ(log.back(), "save _mBountyMissionData_");

    // The daily saver stores nothing and marks the file only with both flags.
    const std::pair<bool, bool> flags[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& [direct, real] : flags) {
        // Clears the mark left by the previous pair; without it the {false, true} round could pass
        // or fail on old state.
        Save().SaveIfDirty();
        log.clear();
        gm->SaveDailyVar(&Save(), direct, real);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(Save().IsDirty(), direct && real) << direct << real;
    }
}

TEST_F(SaveLifecycleTest, AnEmptySlotKeepsItsTextByteForByte) {
    // Chosen so that parsing and dumping it again would show: 2.50 would become 2.5, and the inner
    // and trailing spaces would go. Equality after a write and a restart therefore means the text
    // was carried along unparsed.
    const std::string odd = "{\"from a later version\": [1, 2.50, \"\\u00e9\"]}  ";
    // Two slots nobody fills for this test.
    const ScopedSection christmas("_mChristmasData_", {});
    const ScopedSection sign("_mSignData_", {});
    Write(kUuid,
          Encoded({{"newFlag", "saved"}, {"_mGameVersionMajor_", 8}, {"_mChristmasData_", odd}, {"_mSignData_", ""}}));
    Open();
    gm->SaveLink().OnApplicationQuit();
    Restart();
    EXPECT_EQ(Save()._mChristmasData_, odd);
    EXPECT_TRUE(Save()._mSignData_.empty());
}

TEST_F(SaveLifecycleTest, AFailingLoaderIsReportedAndTheRestStillLoads) {
    std::vector<std::string> log;
    NotingSection after{&log, ""};
    // Has no saver, and a loader that throws. The file written below has no text for this slot,
    // yet the loader still runs, so the failure comes from the callback and not from the data.
    ScopedSection broken("_mItemData_",
                         {{}, [](const SaveOwners&, ArchiveData&) { throw std::runtime_error("boom"); }});
    ScopedSection next("_mTaskData_", after.Make("_mTaskData_"));
    Write(kUuid, Encoded({{"newFlag", "saved"}, {"_mGameVersionMajor_", 8}, {"_mTaskData_", "t"}}));
    engine::LogCapture capture;
    Open();
    EXPECT_EQ(capture.Count("LoadItemData Error | Exception :boom", engine::LogLevel::Warning), 1u);
    EXPECT_EQ(after.seen, "t");
    // The file is kept whole before the next write replaces the damaged section.
    EXPECT_TRUE(Exists(std::string(kUuid) + ".damaged"));
}

TEST_F(SaveLifecycleTest, OtherDataVersionsResetTheBattleAndRunTheFixUps) {
    struct Case {
        // The version written into the file; the fix-up callback is given this same number, so
        // case 3 logs "fix 3".
        int version;
        bool other;
    };
    // Both older and newer numbers count as another version, 9 as well as 3 and 5. Version 8 and
    // the value -1 do not, and their battle stays open to resume.
    for (const Case c : {Case{3, true}, Case{5, true}, Case{9, true}, Case{8, false}, Case{-1, false}}) {
        std::vector<std::string> log;
        NotingSection stage{&log, ""};
        ScopedSection s("_mStageProgressData_", stage.Make("_mStageProgressData_"));
        // Removes the files the previous case left, its backup included, so the load can find
        // nothing but the file written next.
        std::filesystem::remove_all(ArchiveFile(""));
        // A battle left to resume: another version's is reset before the sections are read, and stays reset.
        Write(kUuid, Encoded({{"newFlag", "saved"},
                              {"_mGameVersionMajor_", c.version},
                              {"_mBattleData_", R"({"InBattleTag":true,"CurrentStageIndex":0,"GameModeType":0})"}}));
        calls.clear();
        Restart();
        EXPECT_EQ(gm->mNotCallForceTudor_, c.other) << c.version;
        EXPECT_EQ(gm->mInBattleTag_, !c.other) << c.version;
        EXPECT_EQ(Save()._mBattleData_.find("\"InBattleTag\":true") == std::string::npos, c.other) << c.version;
        const bool fixed = std::find(log.begin(), log.end(), "fix " + std::to_string(c.version)) != log.end();
        EXPECT_EQ(fixed, c.other) << c.version;
    }
}

// The log grows by one per full save, since a single noting section is registered. Two unforced
// uploads at one sync version save once; after Sync the next unforced one saves again, and the
// forced one saves although the version has not moved, which makes three.
TEST_F(SaveLifecycleTest, TheUploadGateSavesOncePerSyncVersion) {
    std::vector<std::string> log;
    NotingSection task{&log, "t"};
    ScopedSection s("_mTaskData_", task.Make("_mTaskData_"));
    Open();
    log.clear();
    gm->UpLoadUserData(false);
    gm->UpLoadUserData(false);
    EXPECT_EQ(log.size(), 1u);
    gm->Sync();
    gm->UpLoadUserData(false);
    gm->UpLoadUserData(true);
    EXPECT_EQ(log.size(), 3u);
}

// The sync version the identity file on the disk holds.
std::uint32_t StoredSyncVersion() {
    // Loads through an object of its own, so the answer comes from the disk and not from the
    // controller's copy in memory.
    UuidArchiveData stored("Uuid");
    stored.Load();
    return stored.SyncVersion();
}

// Several changes in one frame (a grant of several items) raise the sync version each, and the identity file
// takes them in one write when the frame ends; outside a frame each is written at once.
TEST_F(SaveLifecycleTest, TheSyncVersionsOfAFrameReachTheIdentityFileInOneWrite) {
    Open();
    int writes = 0;
    // Counts renames onto the identity file as its writes and lets every operation proceed. The
    // hook holds a reference to a local variable, so it must be taken off before the test returns.
    engine::Files::SetFaultHook([&writes](engine::FileOp op, const std::string& path) {
        if (op == engine::FileOp::Rename && path.ends_with("GameArchives/Uuid")) ++writes;
        return engine::FaultAction::Proceed;
    });
    const std::uint32_t version = Uuid().SyncVersion();
    // The syncs are made inside a system because the single write applies to changes made during a
    // frame. The step runs one frame and the system is then removed: three raises, one rename,
    // stored version up by 3.
    const engine::SystemId grants = engine::Runtime::AddSystem(engine::FramePhase::Update, "three grants", [this] {
        for (int i = 0; i < 3; ++i) gm->Sync();
    });
    engine::Runtime::Step(1.0 / 60.0);
    engine::Runtime::RemoveSystem(grants);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(StoredSyncVersion(), version + 3);
    // Outside a frame the rename has happened by the time Sync returns, so the count is 2 without
    // another step.
    gm->Sync();
    EXPECT_EQ(writes, 2);
    engine::Files::SetFaultHook(nullptr);
    EXPECT_EQ(StoredSyncVersion(), version + 4);
}

// The exit dialog and the battle-resume save write a file that holds every section as it is now.
TEST_F(SaveLifecycleTest, StorageMomentsWriteTheFullSave) {
    std::vector<std::string> log;
    NotingSection task{&log, "before"};
    ScopedSection s("_mTaskData_", task.Make("_mTaskData_"));
    Open();
    Pause();
    // The pause has already written "before". Reading "at exit" later requires SaveOnExitGame to
    // run the savers again and not just rewrite the old texts.
    task.text = "at exit";
    gm->SaveLink().SaveOnExitGame();
    Restart();
    EXPECT_EQ(task.seen, "at exit");
    task.text = "in battle";
    gm->SaveLink().SaveBattleResume();
    Restart();
    EXPECT_EQ(task.seen, "in battle");
    // A pause that fails to write keeps the mark, and the next pause writes.
    task.text = "retried";
    // Failing the renames stops a write at its last step. The dirty mark must survive that, or the
    // second pause would have nothing to do and "retried" would be lost.
    engine::Files::SetFaultHook([](engine::FileOp op, const std::string&) {
        return op == engine::FileOp::Rename ? engine::FaultAction::Fail : engine::FaultAction::Proceed;
    });
    Pause();
    engine::Files::SetFaultHook(nullptr);
    EXPECT_TRUE(Save().IsDirty());
    Pause();
    Restart();
    EXPECT_EQ(task.seen, "retried");
}

TEST_F(SaveLifecycleTest, AnUnreadableSaveIsReportedAndPlayGoesOnFromANewSave) {
    // Neither the main file nor its backup can be read, so the load runs out of copies. It raises
    // the error flag, sends the event, sets both files aside under their own names and starts a
    // new save.
    Write(kUuid, "aB19/!!!!!");
    Write(std::string(kUuid) + "bak", "{");
    engine::LogCapture capture;
    Open();
    EXPECT_TRUE(gm->SaveLink().IsArchiveLoadError());
    EXPECT_TRUE(capture.Contains("read All File Failed", engine::LogLevel::Error));
    EXPECT_TRUE(EventSent("ArchiveLoadFailure"));
    EXPECT_EQ(Save().mGameVersion(), SaveLink::kGameVersion);
    EXPECT_TRUE(Exists(std::string(kUuid) + ".damaged"));
    EXPECT_TRUE(Exists(std::string(kUuid) + "bak.damaged"));
    // Once the new save has been written and read, the error flag is down again: it describes the
    // latest load, not the history of the folder.
    Pause();
    Restart();
    EXPECT_FALSE(gm->SaveLink().IsArchiveLoadError());
}

TEST_F(SaveLifecycleTest, TheBattleResumeSectionsReachTheFileAndReadBack) {
    Open();
    gm->mFirstPlayTag_ = false;
    gm->mGameModeType_ = GameManager::GameModeType::eNormalMode;
    gm->SaveBattleData(&Save(), true);
    const std::string stored = Save()._mBattleData_;
    ASSERT_FALSE(stored.empty());
    EXPECT_TRUE(Exists(kUuid)) << "a direct battle save writes the file at once";
    Restart();
    EXPECT_EQ(Save()._mBattleData_, stored);
    EXPECT_EQ(gm->SaveLink().ReadBattleSection(&Save(), "_mBattleData_"), stored);
    // An unknown section gives no value at all, which a caller can tell apart from a section whose
    // text is empty.
    EXPECT_EQ(gm->SaveLink().ReadBattleSection(&Save(), "_noSuchSection_"), std::nullopt);
}

TEST_F(SaveLifecycleTest, ASwitchOfUuidWritesTheOldSaveAndResetsTheModel) {
    std::vector<std::string> log;
    NotingSection task{&log, "account A"};
    int resets = 0;
    auto section = task.Make("_mTaskData_");
    // Added to the made section before it is registered. The count covers both opens, so the
    // expected 1 means that one of them ran the reset.
    section.reset = [&](const SaveOwners&) { ++resets; };
    ScopedSection s("_mTaskData_", section);
    Open("accountA");
    task.text = "A changed";
    // Nothing has stored "A changed" yet. The switch itself has to run the savers and write the
    // old save while the model still belongs to it; resetting first would lose the change.
    Open("accountB");
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Save().FileName(), "accountB");
    // Read by a separate archive object, as the controller now holds the other account's save.
    ArchiveData a("accountA");
    a.Load();
    EXPECT_EQ(a._mTaskData_, "A changed");
}

}  // namespace
}  // namespace game
