/*
 * Checks how save files survive on disk: their encoded form, the main, backup and temporary
 * copies, the digests beside them, and what a load picks when some of these are missing or
 * damaged. The tests write through real archive objects, then read the files directly or load a
 * second object, as a restart would. Failures come from a process-wide fault hook on the file
 * operations, which has to be cleared before the next step that should succeed. Logged text is
 * compared literally, so rewording a message in the archive code breaks tests here.
 */
#include "persistence/ArchiveData.h"
#include "persistence/Base64Encoder.h"
#include "persistence/SaveDigest.h"
#include "persistence/UuidArchiveData.h"
#include "persistence/tests/PersistenceTest.h"
#include "protocol/Base64.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace game {
namespace {

// Builds the current content form by hand, so a test can plant a file without going through an
// archive's own write.
std::string Encoded(const std::string& json) {
    return std::string(ArchiveBase::kContentPrefix) + Base64Encoder::ToBase64String(json);
}

// A new object each time, so what it holds comes from the disk and not from an earlier object's
// memory. With no file present it is loaded with its start values and may then write.
std::unique_ptr<UuidArchiveData> LoadedUuid() {
    auto u = std::make_unique<UuidArchiveData>("Uuid");
    u->Load();
    return u;
}

class ArchiveStoreTest : public PersistenceTest {};

TEST_F(ArchiveStoreTest, ContentIsPrefixedBase64OfTheFieldsInDeclarationOrder) {
    auto u = LoadedUuid();
    // The field is set directly because SetLoginUUID would already write, and the explicit save
    // below is the one under test.
    u->_LoginUUID_ = "abc";
    ASSERT_TRUE(u->SaveImmediately());
    const std::string content = Read("Uuid");
    ASSERT_TRUE(content.starts_with("aB19/"));
    // The prefix "aB19/" is five characters long; the Base64 text starts right after it.
    const auto json = Base64::Decode(content.substr(5));
    ASSERT_TRUE(json);
    EXPECT_TRUE(json->starts_with(R"({"newFlag":"saved","version":2,"_deviceUid_":"","_LoginUUID_":"abc",)")) << *json;
    EXPECT_EQ(*json, u->ToString());
}

TEST_F(ArchiveStoreTest, EveryContentFormReadsAndTheNextWriteIsTheCurrentForm) {
    const std::string json = R"({"newFlag":"saved","_LoginUUID_":"old-form","unknownKey":1})";
    // Plain JSON, Base64 behind a four-character prefix, and the current form. The unknown key in
    // the text must not turn any of them into a load error.
    const std::string forms[] = {json, "1234" + Base64::Encode(json), Encoded(json)};
    for (const std::string& form : forms) {
        Write("Uuid", form);
        auto u = LoadedUuid();
        EXPECT_FALSE(u->IsLoadError());
        EXPECT_EQ(u->LoginUUID(), "old-form");
        EXPECT_EQ(u->version, 2);  // missing from the text: kept
        ASSERT_TRUE(u->SaveImmediately());
        EXPECT_TRUE(Read("Uuid").starts_with("aB19/"));
    }
}

TEST_F(ArchiveStoreTest, FirstWriteLeavesThreeCopiesLaterWritesMainAndBackup) {
    EXPECT_FALSE(ArchiveBase::HasExist("Uuid"));
    auto u = LoadedUuid();
    // SetLoginUUID writes at once, which is why the files can be compared straight after it.
    u->SetLoginUUID("first");
    EXPECT_EQ(Read("Uuid"), Read("Uuidbak"));
    EXPECT_EQ(Read("Uuid"), Read("Uuidtemp"));
    const std::string first = Read("Uuid");
    u->SetLoginUUID("second");
    EXPECT_FALSE(Exists("Uuidtemp"));
    // The second write turns the previous main copy into the backup byte for byte, so one older
    // state stays readable.
    EXPECT_EQ(Read("Uuidbak"), first);
    EXPECT_NE(Read("Uuid"), first);
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "second");
}

TEST_F(ArchiveStoreTest, EveryCopyIsWrittenWithItsDigest) {
    auto u = LoadedUuid();
    u->SetLoginUUID("first");
    for (const char* copy : {"Uuid", "Uuidbak", "Uuidtemp"})
        EXPECT_EQ(Read(std::string(copy) + ".sha256"), SaveDigest::Of(Read(copy))) << copy;
    // After this the main copy holds "second" and the backup "first", which is how the load below
    // shows which copy it took.
    u->SetLoginUUID("second");
    for (const char* copy : {"Uuid", "Uuidbak"})
        EXPECT_EQ(Read(std::string(copy) + ".sha256"), SaveDigest::Of(Read(copy))) << copy;
    EXPECT_FALSE(Exists("Uuidtemp.sha256"));
    // A copy whose bytes no longer match its digest is damaged, even when they read as a whole save.
    const std::string second = Read("Uuid");
    // The planted text is well formed and would load as "forged"; only the digest left from the
    // earlier write gives it away.
    Damage("Uuid", Encoded(R"({"newFlag":"saved","_LoginUUID_":"forged"})"));
    engine::LogCapture capture;
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "first");
    EXPECT_TRUE(
        capture.Contains("read origin File | FileName Uuid | OriginFile Exist True | TempFile Exist False | "
                         "BakFile Exist True | Exception the content does not match its digest",
                         engine::LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("Archive Uuid: the backup copy was read", engine::LogLevel::Warning));
    // What was kept aside is the planted content, not the good bytes that the main copy held
    // before.
    EXPECT_NE(Read("Uuid.damaged"), second);
}

// When main is missing or damaged the temporary copy comes before the backup: it is there only when a write
// stopped before its rename, so it is the newest. A good main copy still comes first.
TEST_F(ArchiveStoreTest, BeyondMainTheNewestWholeCopyIsRead) {
    auto u = LoadedUuid();
    u->SetLoginUUID("A");
    // Main now holds B, the backup A, and there is no temporary copy.
    u->SetLoginUUID("B");
    // Matching the end "/Uuid" fails just the rename that involves the main copy's name; paths
    // ending in "Uuidbak" or "Uuidtemp" pass. The write of C therefore stops with its content
    // still in the temporary copy.
    engine::Files::SetFaultHook([](engine::FileOp op, const std::string& path) {
        return op == engine::FileOp::Rename && path.ends_with("/Uuid") ? engine::FaultAction::Fail
                                                                       : engine::FaultAction::Proceed;
    });
    u->SetLoginUUID("C");
    engine::Files::SetFaultHook(nullptr);
    ASSERT_TRUE(Exists("Uuidtemp"));
    // Main is still whole with B, so it wins although the temporary copy with C is newer.
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "B");
    Damage("Uuid", "aB19/!");
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "C");
    Remove("Uuid");
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "C");
    // That write had already made the main copy the backup.
    Remove("Uuidtemp");
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "B");
}

// A folder (or anything but a file) where a copy belongs goes aside whole, so the next write takes the name.
TEST_F(ArchiveStoreTest, AFolderInACopysPlaceIsMovedAsideWhole) {
    auto u = LoadedUuid();
    u->SetLoginUUID("good");
    // The same value again, to settle the files: the first write leaves three copies, the second
    // removes the temporary one and leaves a good backup for the load below.
    u->SetLoginUUID("good");
    std::filesystem::remove(ArchiveFile("Uuid"));
    std::filesystem::create_directories(ArchiveFile("Uuid") / "inside");
    engine::LogCapture capture;
    u = LoadedUuid();
    EXPECT_EQ(u->LoginUUID(), "good");
    EXPECT_TRUE(
        capture.Contains("read origin File | FileName Uuid | OriginFile Exist True | TempFile Exist False | "
                         "BakFile Exist True | Exception Read failed: not a regular file"));
    // The inner folder is still there, so the move took the whole tree and deleted nothing.
    EXPECT_TRUE(std::filesystem::is_directory(ArchiveFile("Uuid.damaged") / "inside"));
    u->SetLoginUUID("next");
    EXPECT_TRUE(std::filesystem::is_regular_file(ArchiveFile("Uuid")));
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "next");
    // One that appears after the load is moved at the write.
    std::filesystem::remove(ArchiveFile("Uuid"));
    std::filesystem::create_directories(ArchiveFile("Uuid"));
    u->SetLoginUUID("later");
    // The name "Uuid.damaged" is taken by the first folder, so the second one gets a number
    // instead of replacing it.
    EXPECT_TRUE(std::filesystem::is_directory(ArchiveFile("Uuid.damaged2")));
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "later");
}

// The same failure again and again is one line, then how often it came again once it ends.
TEST_F(ArchiveStoreTest, RepeatedIdenticalSaveErrorsAreLoggedOnceWithACount) {
    auto u = LoadedUuid();
    engine::LogCapture capture;
    // Fails the Write operations only, so the five attempts end with the same error text and count
    // as one repeated failure.
    engine::Files::SetFaultHook([](engine::FileOp op, const std::string&) {
        return op == engine::FileOp::Write ? engine::FaultAction::Fail : engine::FaultAction::Proceed;
    });
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(u->SaveImmediately());
    EXPECT_EQ(u->LastSaveError(), "Write failed: injected fault");
    EXPECT_EQ(capture.Count("Archive OnSave Error | FileName Uuid | Exception Write failed: injected fault"), 1u);
    engine::Files::SetFaultHook(nullptr);
    EXPECT_TRUE(u->SaveImmediately());
    EXPECT_TRUE(u->LastSaveError().empty());
    // Only the write that succeeded is counted; the five failed attempts are not.
    EXPECT_EQ(u->SaveCount(), 1);
    // Five failures make one line at the first and a count of 4 for the rest, logged once a write
    // succeeds. That gives the two warnings expected below.
    EXPECT_EQ(capture.Count("Archive OnSave Error | FileName Uuid | Exception Write failed: injected fault (again 4 "
                            "times)"),
              1u);
    EXPECT_EQ(capture.WarningCount(), 2u) << capture.Text();
}

TEST_F(ArchiveStoreTest, OnlyATemporaryCopyIsStillRead) {
    Write("Uuidtemp", Encoded(R"({"_LoginUUID_":"from-temp"})"));
    // HasExist says no although a load would find the temporary copy, so its answer does not mean
    // that there is nothing to read.
    EXPECT_FALSE(ArchiveBase::HasExist("Uuid"));
    auto u = LoadedUuid();
    EXPECT_EQ(u->LoginUUID(), "from-temp");
    // The good temporary copy becomes the backup before the temporary copy is rewritten.
    u->SetLoginUUID("new");
    // The backup equals the planted text exactly: it was taken over as it stood, not written anew
    // from the loaded fields.
    EXPECT_EQ(Read("Uuidbak"), Encoded(R"({"_LoginUUID_":"from-temp"})"));
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "new");
}

// A damaged main copy beside a good backup: the backup is read, the main copy kept aside, and after the next
// write the backup is still the good copy (never the damaged one).
TEST_F(ArchiveStoreTest, DamagedMainWithGoodBackup) {
    const std::string good = Encoded(R"({"newFlag":"saved","_LoginUUID_":"good"})");
    const std::string full = Encoded(R"({"newFlag":"saved","_LoginUUID_":"good","_endPoint_":"x"})");
    struct Case {
        const char* what;
        std::string main;
    };
    // Each entry breaks a different stage of reading. "AAAAA" has 5 = 4 * 1 + 1 characters, and a
    // single leftover Base64 character carries 6 bits, too few for a byte. "e30{" has a legal
    // length of 4, so only its last character, code 123, is wrong. The last two decode well but
    // fail as JSON or as an object.
    const Case cases[] = {
        {"truncated", full.substr(0, full.size() / 2 - 1)},
        {"length 4k + 1", "aB19/AAAAA"},
        {"a character of code 123 or more", "aB19/e30{"},
        {"not JSON", Encoded("{\"newFlag\":")},
        {"not an object", Encoded("[1,2]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with an empty folder. A "Uuid.damaged" left by the case before would
        // otherwise take the name that is compared below.
        std::filesystem::remove_all(ArchiveFile(""));
        Write("Uuid", c.main);
        Write("Uuidbak", good);
        engine::LogCapture capture;
        auto u = LoadedUuid();
        EXPECT_FALSE(u->IsLoadError());
        EXPECT_EQ(u->LoginUUID(), "good");
        EXPECT_TRUE(
            capture.Contains("Archive OnLoad Error - read origin File | FileName Uuid | OriginFile Exist True "
                             "| TempFile Exist False | BakFile Exist True | Exception ",
                             engine::LogLevel::Warning));
        // The bytes kept aside are the damaged ones unchanged, so nothing of the player's file is
        // lost by falling back to the backup.
        EXPECT_EQ(Read("Uuid.damaged"), c.main);
        u->SetLoginUUID("next");
        // Usually the main copy becomes the backup at a write. Here main was damaged, so the good
        // backup has to stay; otherwise a failure during this write could leave no whole copy.
        EXPECT_EQ(Read("Uuidbak"), good);
        EXPECT_EQ(LoadedUuid()->LoginUUID(), "next");
    }
}

TEST_F(ArchiveStoreTest, AllCopiesBadIsALoadErrorWithCopiesKeptAside) {
    // Three different kinds of damage: a bad payload behind the right prefix, text without the
    // prefix, and an empty file. The empty file counts as a damaged copy, not as a missing one.
    Write("Uuid", "aB19/!!!!!");
    Write("Uuidbak", "garbage");
    Write("Uuidtemp", "");
    engine::LogCapture capture;
    auto u = LoadedUuid();
    // A failed load still counts as loaded, which is what lets the later write go through. Callers
    // that need to know whether data was lost have to ask IsLoadError.
    EXPECT_TRUE(u->IsLoad());
    EXPECT_TRUE(u->IsLoadError());
    // An empty newFlag shows that nothing from the bad copies reached the fields; a stored save
    // carries "saved" here.
    EXPECT_TRUE(u->newFlag.empty());
    EXPECT_TRUE(EventSent("ArchiveLoadFailure"));
    EXPECT_TRUE(
        capture.Contains("Archive OnLoad Error - read All File Failed| FileName Uuid | OriginFile Exist True | "
                         "TempFile Exist True | BakFile Exist True ",
                         engine::LogLevel::Error));
    for (const char* copy : {"Uuid", "Uuidbak", "Uuidtemp"}) EXPECT_TRUE(Exists(std::string(copy) + ".damaged"));
    // The same damage found again at the next start is not kept twice.
    LoadedUuid();
    EXPECT_FALSE(Exists("Uuid.damaged2"));
    // A write replaces every bad copy.
    u->SetLoginUUID("fresh");
    // With no good copy to preserve, this write behaves like a first one and main and backup come
    // out equal.
    EXPECT_EQ(Read("Uuid"), Read("Uuidbak"));
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "fresh");
}

TEST_F(ArchiveStoreTest, WritesBeforeTheLoadAreRefusedAndTheMarkClearsOnlyAfterAWrite) {
    // Built without a load on purpose: writing now would put start values over a save that was
    // never read.
    UuidArchiveData u("Uuid");
    engine::LogCapture capture;
    u.Dirty();
    EXPECT_FALSE(u.SaveIfDirty());
    // The message says that the save data is not loaded and that nothing is saved before it is.
    EXPECT_TRUE(capture.Contains("存档数据未加载 之前不保存任何数据"));
    EXPECT_TRUE(u.IsDirty());
    EXPECT_FALSE(Exists("Uuid"));
    u.Load();
    // Fails every rename, whatever the path, so the new content cannot reach the main name.
    engine::Files::SetFaultHook([](engine::FileOp op, const std::string&) {
        return op == engine::FileOp::Rename ? engine::FaultAction::Fail : engine::FaultAction::Proceed;
    });
    EXPECT_FALSE(u.SaveIfDirty());
    // The mark has to survive the failure, because SaveIfDirty is what tries again later.
    EXPECT_TRUE(u.IsDirty());
    EXPECT_TRUE(EventSent("ArchiveSaveError"));
    EXPECT_TRUE(capture.Contains("Archive OnSave Error | FileName Uuid | Exception Rename failed: injected fault"));
    engine::Files::SetFaultHook(nullptr);
    EXPECT_TRUE(u.SaveIfDirty());
    EXPECT_FALSE(u.IsDirty());
    EXPECT_TRUE(Exists("Uuid"));
}

TEST_F(ArchiveStoreTest, RenameWritesTheNewNameAndDeletesOnlyTheOldMainCopy) {
    const std::string uuid = "0123456789abcdef0123456789abcdef";
    {
        ArchiveData d("Default");
        d.Load();
        // Gives the file content that can be recognised under the new name at the end.
        d._mTaskData_ = "{\"t\":1}";
        ASSERT_TRUE(d.SaveImmediately());
    }
    ArchiveData d("Default");
    // This object was never loaded, yet the old content turns up under the new name, so Rename
    // itself has to bring the stored data along.
    d.Rename(uuid);
    EXPECT_EQ(d.FileName(), uuid);
    // Nothing existed under the new name, so this is a first write and leaves all three copies.
    for (const char* suffix : {"", "bak", "temp"}) EXPECT_TRUE(Exists(uuid + suffix)) << suffix;
    EXPECT_FALSE(Exists("Default"));
    // Only the main copy of the old name goes. The other two are what the single save above left,
    // since a first write makes three copies.
    EXPECT_TRUE(Exists("Defaultbak"));
    EXPECT_TRUE(Exists("Defaulttemp"));
    ArchiveData again(uuid);
    again.Load();
    EXPECT_EQ(again._mTaskData_, "{\"t\":1}");

    // A rename whose write fails keeps the old main copy.
    Write("Default", Read(uuid));
    engine::Files::SetFaultHook([](engine::FileOp op, const std::string&) {
        return op == engine::FileOp::Write ? engine::FaultAction::Fail : engine::FaultAction::Proceed;
    });
    ArchiveData failing("Default");
    failing.Rename("other");
    engine::Files::SetFaultHook(nullptr);
    // The old copy may be deleted only after the new one is written; in the other order this
    // failure would lose the save.
    EXPECT_TRUE(Exists("Default"));
}

// Fault injection on real files: each file operation of a write, failed and then stopped (killed) in turn, for a
// first and a later write of both kinds of file. A fresh load afterwards reads the previous content or the new
// one, whole; after a failure the mark stays and the next SaveIfDirty writes.
struct FileKind {
    // Lets one test body run over two archive classes. The set and get functions cast to the class
    // that make creates, so the three belong together and must not be mixed between entries. They
    // touch a field directly, because a setter that writes at once would spoil the count of
    // operations.
    const char* name;
    std::function<std::unique_ptr<ArchiveBase>()> make;
    std::function<void(ArchiveBase&, const std::string&)> set;
    std::function<std::string(ArchiveBase&)> get;
};

const FileKind kKinds[] = {
    {"Uuid", [] { return std::make_unique<UuidArchiveData>("Uuid"); },
     [](ArchiveBase& a, const std::string& v) { static_cast<UuidArchiveData&>(a)._LoginUUID_ = v; },
     [](ArchiveBase& a) { return static_cast<UuidArchiveData&>(a)._LoginUUID_; }},
    {"player save", [] { return std::make_unique<ArchiveData>("0123456789abcdef0123456789abcdef"); },
     [](ArchiveBase& a, const std::string& v) { static_cast<ArchiveData&>(a)._mOtherInfos_ = v; },
     [](ArchiveBase& a) { return static_cast<ArchiveData&>(a)._mOtherInfos_; }},
};

TEST_F(ArchiveStoreTest, EveryFileOperationFailedOrKilledLeavesPreviousOrNewWhole) {
    for (const FileKind& kind : kKinds) {
        for (const bool later : {false, true}) {
            // For a first write the previous state is no file at all, which loads as an empty
            // field, so the empty string stands for it.
            const std::string previous = later ? "previous" : "";
            // Rebuilds the same disk state and a marked object for each run. It has to be called
            // before the hook is set, or its own file operations would be counted or failed too.
            auto prepare = [&] {
                std::filesystem::remove_all(ArchiveFile(""));
                auto a = kind.make();
                a->Load();
                if (later) {
                    kind.set(*a, previous);
                    a->SaveImmediately();
                    if (later) a->SaveImmediately();  // main and backup, no temporary copy
                }
                kind.set(*a, "new");
                a->Dirty();
                return a;
            };
            int operations = 0;
            {
                auto a = prepare();
                // A dry run that lets everything pass and only counts. If a write makes 6
                // operations, the loop below then hits operations 0 to 5 in turn, and an operation
                // added to the write later is covered without a change here.
                engine::Files::SetFaultHook([&](engine::FileOp, const std::string&) {
                    ++operations;
                    return engine::FaultAction::Proceed;
                });
                ASSERT_TRUE(a->SaveIfDirty());
                engine::Files::SetFaultHook(nullptr);
            }
            for (const auto action : {engine::FaultAction::Fail, engine::FaultAction::Stop}) {
                for (int k = 0; k < operations; ++k) {
                    SCOPED_TRACE(std::string(kind.name) + (later ? " later" : " first") + " write, " +
                                 (action == engine::FaultAction::Fail ? "fail" : "stop") + " at operation " +
                                 std::to_string(k));
                    auto a = prepare();
                    int n = 0;
                    engine::Files::SetFaultHook([&](engine::FileOp, const std::string&) {
                        // Hits exactly one operation: with k = 2 the calls numbered 0 and 1
                        // proceed, the third gets the action, and n has moved on to 3, so no later
                        // call matches.
                        return n++ == k ? action : engine::FaultAction::Proceed;
                    });
                    const bool written = a->SaveIfDirty();
                    // Cleared before the load, which has to see the disk as the interrupted write
                    // left it. The log capture starts after the write for the same reason: only
                    // messages from the load count.
                    engine::Files::SetFaultHook(nullptr);
                    engine::LogCapture capture;
                    auto fresh = kind.make();
                    fresh->Load();
                    const std::string seen = kind.get(*fresh);
                    // Either state is acceptable, since the interruption may fall before or after
                    // the new content is in place. An empty or mixed value in a later write is
                    // not, because "previous" is then required.
                    EXPECT_TRUE(seen == previous || seen == "new") << seen;
                    EXPECT_FALSE(fresh->IsLoadError());
                    // Each copy has its own digest or none: a stopped write damages nothing.
                    EXPECT_FALSE(capture.Contains("Archive OnLoad Error")) << capture.Text();
                    // A failed operation need not fail the whole write, so the retry is checked
                    // only when SaveIfDirty returned false. After a stop there is no retry: the
                    // fresh load plays the restart.
                    if (action == engine::FaultAction::Fail && !written) {
                        EXPECT_TRUE(a->IsDirty());
                        EXPECT_TRUE(a->SaveIfDirty());
                        auto after = kind.make();
                        after->Load();
                        EXPECT_EQ(kind.get(*after), "new");
                    }
                }
            }
        }
    }
}

// The file operations that change the disk, counted through the fault hook.
struct ChangesSeen {
    ChangesSeen() {
        engine::Files::SetFaultHook([this](engine::FileOp op, const std::string&) {
            if (op == engine::FileOp::Write || op == engine::FileOp::Rename || op == engine::FileOp::Link ||
                op == engine::FileOp::Delete)
                ++changes;
            return engine::FaultAction::Proceed;
        });
    }
    ~ChangesSeen() { engine::Files::SetFaultHook(nullptr); }
    int changes = 0;
};

TEST_F(ArchiveStoreTest, AWriteOfTheBytesTheMainCopyHoldsChangesNothingOnTheDisk) {
    auto u = LoadedUuid();
    u->SetLoginUUID("a");  // the first write: three copies
    {
        ChangesSeen seen;
        // The bytes are the same, but the temporary copy of the first write still exists, so there
        // is work left on the disk.
        u->SetLoginUUID("a");
        EXPECT_GT(seen.changes, 0) << "the second write settles the copies to main and backup";
    }
    EXPECT_FALSE(Exists("Uuidtemp"));
    {
        ChangesSeen seen;
        u->Dirty();
        // Skipping the disk counts as a successful save: it returns true and clears the mark,
        // although no file operation took place.
        EXPECT_TRUE(u->SaveIfDirty());
        u->SetLoginUUID("a");
        EXPECT_EQ(seen.changes, 0);
        EXPECT_FALSE(u->IsDirty());
    }
    // Not when the main copy went away, nor for other bytes.
    Remove("Uuid");
    u->SetLoginUUID("a");
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "a");
    u->SetLoginUUID("b");
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "b");
}

TEST_F(ArchiveStoreTest, HeldWritesAreMadeOnceWhenTheLastHoldEnds) {
    auto u = LoadedUuid();
    u->SetLoginUUID("before");
    // Settles the files to main and backup, so the counts below show only what the held writes do.
    u->SetLoginUUID("before");
    u->HoldWrites();
    // Holds nest: two calls need two releases before anything is written.
    u->HoldWrites();
    {
        ChangesSeen seen;
        u->SetLoginUUID("one");
        u->SetLoginUUID("two");
        u->Dirty();
        // True while held means that the write was accepted, not that it is on the disk; the count
        // of 0 shows that it is not.
        EXPECT_TRUE(u->SaveIfDirty());
        EXPECT_TRUE(u->ReleaseWrites());
        EXPECT_EQ(seen.changes, 0) << "an inner hold ends, the outer holds on";
    }
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "before");
    const int saves = u->SaveCount();
    EXPECT_TRUE(u->ReleaseWrites());
    // Four requests, "one", "two", the explicit one and the release, end in a single write that
    // carries the last value.
    EXPECT_EQ(u->SaveCount(), saves + 1);
    EXPECT_FALSE(u->IsDirty());
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "two");
    // A held write that fails keeps the mark; the next write carries it.
    u->HoldWrites();
    u->_LoginUUID_ = "three";
    u->Dirty();
    u->SaveIfDirty();
    engine::Files::SetFaultHook([](engine::FileOp op, const std::string&) {
        return op == engine::FileOp::Rename ? engine::FaultAction::Fail : engine::FaultAction::Proceed;
    });
    // The last release makes the write itself, so its result has to be checked: false means that
    // the data is still only in memory.
    EXPECT_FALSE(u->ReleaseWrites());
    engine::Files::SetFaultHook(nullptr);
    EXPECT_TRUE(u->IsDirty());
    // The main copy was not replaced and is whole, so a load still gives the value from before the
    // hold.
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "two");
    EXPECT_TRUE(u->SaveIfDirty());
    EXPECT_EQ(LoadedUuid()->LoginUUID(), "three");
}

TEST_F(ArchiveStoreTest, PlayerSaveVolumesAndStocks) {
    ArchiveData d("Default");
    d.Load();
    EXPECT_EQ(d.mGameVersion(), -1);
    d._mGold_ = 1234;
    d._mDiamond_ = -5;
    d._mSoundVolume_ = 0.25f;
    ASSERT_TRUE(d.SaveImmediately());
    // The volumes are stored as text made from the float fields at the save: 1 becomes "1" and
    // 0.25 becomes "0.25".
    EXPECT_EQ(d._MusicVolumeS_, "1");
    EXPECT_EQ(d._SoundVolumeS_, "0.25");
    const std::string json = d.ToString();
    // The plain counts stay at 700 and 0 although the stocks were set to 1234 and -5. The real
    // values travel in mValueBytes, so code that reads the file must not take the counts for them.
    EXPECT_NE(json.find(R"("_mGoldCount_":700,"_mDiamondCount_":0,"_mGold_":{"mValueBytes":[)"), std::string::npos);
    EXPECT_NE(json.find(R"("_mGameVersionMajor_":-1)"), std::string::npos);

    ArchiveData back("Default");
    back.Load();
    EXPECT_EQ(back._mGold_.Value(), 1234);
    // A negative stock comes back unchanged; neither the save nor the load cuts it off at 0.
    EXPECT_EQ(back._mDiamond_.Value(), -5);
    EXPECT_FLOAT_EQ(back._mSoundVolume_, 0.25f);
    EXPECT_FLOAT_EQ(back._mMusicVolume_, 1.f);
}

TEST_F(ArchiveStoreTest, BadStocksAndVolumesKeepTheirValues) {
    // Bytes that do not unscramble to a number keep the previous value; a volume that is not a number puts both
    // volumes back to 1; a field of the wrong kind keeps its value and counts as damage.
    Write("Default", Encoded(R"({"newFlag":"saved","_mGold_":{"mValueBytes":[1,2,3]},"_MusicVolumeS_":"x",)"
                             R"("_SoundVolumeS_":"0.5","_mTaskData_":5,"_mDiamond_":{}})"));
    engine::LogCapture capture;
    ArchiveData d("Default");
    d.Load();
    // 700 is the start value, kept because the three stored bytes give no number. The empty object
    // for the diamonds likewise leaves 0.
    EXPECT_EQ(d._mGold_.Value(), 700);
    EXPECT_EQ(d._mDiamond_.Value(), 0);
    EXPECT_FLOAT_EQ(d._mMusicVolume_, 1.f);
    // The text "0.5" is valid by itself, but the "x" beside it sends both volumes back to 1.
    EXPECT_FLOAT_EQ(d._mSoundVolume_, 1.f);
    EXPECT_TRUE(capture.Contains("Archive SeStringToFloat Error | FileName Default | Exception "));
    // Only _mTaskData_, a number where text belongs, counts as mistyped. The bad stocks and the
    // bad volume text have the right JSON kind and are handled without raising this count.
    EXPECT_EQ(d.MistypedFieldCount(), 1);
    EXPECT_TRUE(d._mTaskData_.empty());
}

}  // namespace
}  // namespace game
