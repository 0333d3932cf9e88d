/*
 * Checks file access below a root folder, the steps that make a write replace its target whole,
 * and the lock that keeps a data folder to one holder. Faults are injected through a static hook
 * that is asked before each file operation and can let it go on, fail it, or stop all further disk
 * work. The tests then look at the disk through the temporary root to see what was really left
 * there.
 */
#include "platform/engine/DataFolderLock.h"
#include "platform/engine/Files.h"
#include "platform/engine/RegularFile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempPersistentRoot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

constexpr FileRoot P = FileRoot::Persistent;

// gtest builds a new fixture object for each test, so each test has its own root member,
// constructed before SetUp runs.
class FilesTest : public testsupport::EngineTest {
protected:
    testsupport::TempPersistentRoot root;
};

TEST_F(FilesTest, PathsThatLeaveTheirRootAreRefused) {
    // "a/../../x" climbs one level more than it went down, so it ends outside the root although it
    // starts inside.
    for (const char* bad : {"../x", "/etc/passwd", "a/../../x", ".."}) {
        EXPECT_FALSE(Files::Resolve(P, bad).has_value()) << bad;
        EXPECT_FALSE(Files::WriteAllText(P, bad, "x")) << bad;
    }
    EXPECT_EQ(*Files::Resolve(P, "a/./b/../c"), (root.dir() / "a/c").string());
    EXPECT_EQ(*Files::Resolve(P, ""), root.dir().string());
}

TEST_F(FilesTest, WriteReplacesWholeAndLeavesNoScratch) {
    ASSERT_TRUE(Files::CreateDirectory(P, "d"));
    ASSERT_TRUE(Files::WriteAllText(P, "d/f", "first"));
    ASSERT_TRUE(Files::WriteAllText(P, "d/f", "second"));
    EXPECT_EQ(*Files::ReadAllText(P, "d/f"), "second");
    EXPECT_FALSE(root.Exists("d/f.tmp"));
    // The three leading bytes are the UTF-8 byte order mark, which ReadAllText strips from the
    // text it returns.
    root.Write("bom", "\xEF\xBB\xBFtext");
    EXPECT_EQ(*Files::ReadAllText(P, "bom"), "text");
    EXPECT_FALSE(Files::ReadAllText(P, "missing").has_value());
}

// Every operation of a replace, failed and then stopped in turn: the target always reads as the old text or the
// new one, whole.
TEST_F(FilesTest, EachStepOfAWriteFailedOrStoppedLeavesOldOrNewWhole) {
    // The first write lets each operation proceed and records it. The loop below relies on this
    // order, since k picks the operation to break by its index.
    std::vector<FileOp> ops;
    Files::SetFaultHook([&](FileOp op, const std::string&) {
        ops.push_back(op);
        return FaultAction::Proceed;
    });
    root.Write("f", "old content");
    ASSERT_TRUE(Files::WriteAllText(P, "f", "new content"));
    // The content is flushed before the rename puts it under the target's name, so that name does
    // not come to stand for half-written data. Flushing the directory afterwards makes the rename
    // itself last.
    const std::vector<FileOp> expected = {FileOp::Write, FileOp::Flush, FileOp::Rename, FileOp::FlushDirectory};
    ASSERT_EQ(ops, expected);

    for (FaultAction action : {FaultAction::Fail, FaultAction::Stop}) {
        for (std::size_t k = 0; k < expected.size(); ++k) {
            root.Write("f", "old content");
            std::size_t n = 0;
            // n counts the operations of this one write, and the operation with index k gets the
            // fault. With k = 2, write and flush go through and the rename is hit.
            Files::SetFaultHook([&](FileOp, const std::string&) { return n++ == k ? action : FaultAction::Proceed; });
            EXPECT_FALSE(Files::WriteAllText(P, "f", "new content"));
            EXPECT_EQ(Files::IsStopped(), action == FaultAction::Stop);
            EXPECT_FALSE(Files::LastError().empty());
            // Removing the hook also ends the stopped state, without which the next round could
            // not write.
            Files::SetFaultHook(nullptr);
            const std::string now = root.Read("f");
            // At k = 3 the rename has already happened and the directory flush is what breaks, so
            // the new text may be in place although the call reported failure. For smaller k the
            // old text must still be there.
            EXPECT_TRUE(now == "old content" || (now == "new content" && k == 3)) << k << ": " << now;
            if (action == FaultAction::Stop && k == 0) {
                // A stop during the write leaves a partial scratch file, here 5 of the 11
                // characters, as a process dying midway would. The target is not touched.
                EXPECT_EQ(root.Read("f.tmp"), "new c");
            }
        }
    }
}

TEST_F(FilesTest, StoppedMeansNothingMoreReachesTheDisk) {
    Files::SetFaultHook([](FileOp op, const std::string&) {
        return op == FileOp::CreateDirectory ? FaultAction::Stop : FaultAction::Proceed;
    });
    EXPECT_FALSE(Files::CreateDirectory(P, "d"));
    // The hook itself would let this write proceed. It fails because the earlier stop still holds
    // for all operations.
    EXPECT_FALSE(Files::WriteAllText(P, "f", "x"));
    EXPECT_FALSE(root.Exists("f"));
    Files::SetFaultHook(nullptr);
    EXPECT_TRUE(Files::WriteAllText(P, "f", "x"));
}

TEST_F(FilesTest, LinkAndReplaceWithBackupKeepTheTargetAtEveryStep) {
    root.Write("main", "v1");
    root.Write("temp", "v2");
    ASSERT_TRUE(Files::ReplaceWithBackup(P, "temp", "main", "bak"));
    EXPECT_EQ(root.Read("main"), "v2");
    EXPECT_EQ(root.Read("bak"), "v1");
    EXPECT_FALSE(root.Exists("temp"));
    // A linked name keeps its content when the source is written again.
    ASSERT_TRUE(Files::Link(P, "main", "copy"));
    // A write puts a new file in place by renaming and does not change the old one's bytes, so the
    // other name linked to the old file still reads "v2".
    ASSERT_TRUE(Files::WriteAllText(P, "main", "v3"));
    EXPECT_EQ(root.Read("copy"), "v2");
    // A link that fails for want of its source must not have removed the existing target first.
    EXPECT_FALSE(Files::Link(P, "missing", "copy"));
    EXPECT_EQ(root.Read("copy"), "v2");
}

TEST_F(FilesTest, ListFiltersByExtensionAndUrlsReadFiles) {
    root.Write("d/a.csv", "1");
    root.Write("d/b.txt", "2");
    root.Write("d/c.csv", "3");
    EXPECT_EQ(Files::List(P, "d", ".csv"), (std::vector<std::string>{"a.csv", "c.csv"}));
    EXPECT_EQ(Files::List(P, "d").size(), 3u);
    EXPECT_EQ(*Files::ReadUrl("file://" + root.Path("d/b.txt").string()), "2");
    EXPECT_FALSE(Files::ReadUrl("http://host/x").has_value());
    auto in = Files::OpenRead(P, "d/c.csv");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->get(), '3');
    // The stream opened above is still open here. POSIX lets an open file be deleted, and the
    // second delete then finds no such name and returns false.
    EXPECT_TRUE(Files::Delete(P, "d/c.csv"));
    EXPECT_FALSE(Files::Delete(P, "d/c.csv"));
}

// Something other than a regular file where a file is read or a write's scratch goes: a FIFO with no writer
// would hold a plain open for ever. Each is refused at once, and the reason says so.
TEST_F(FilesTest, OnlyRegularFilesAreReadOrWritten) {
    ASSERT_EQ(::mkfifo(root.Path("fifo").c_str(), 0644), 0);
    ASSERT_TRUE(Files::CreateDirectory(P, "folder"));
    for (const char* name : {"fifo", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Files::ReadAllText(P, name).has_value());
        EXPECT_EQ(Files::LastError(), "Read failed: not a regular file");
        EXPECT_EQ(Files::OpenRead(P, name), nullptr);
        std::string why;
        EXPECT_FALSE(RegularFile::Read(root.Path(name).string(), &why).has_value());
        EXPECT_EQ(why, "not a regular file");
    }
    // A write's scratch file is the target's name plus ".tmp", so a FIFO under that name blocks
    // the write to "target" itself.
    ASSERT_EQ(::mkfifo(root.Path("target.tmp").c_str(), 0644), 0);
    EXPECT_FALSE(Files::WriteAllText(P, "target", "text"));
    EXPECT_EQ(Files::LastError(), "Write failed: not a regular file");
    root.Write("plain", "bytes");
    EXPECT_EQ(RegularFile::Read(root.Path("plain").string()), "bytes");
    std::string missing;
    EXPECT_FALSE(RegularFile::Read(root.Path("missing").string(), &missing).has_value());
    EXPECT_EQ(missing, "No such file or directory");
}

// One process holds a data folder; another open of its lock file (another game) finds it held.
TEST_F(FilesTest, ADataFolderIsHeldByOneProcess) {
    const std::string folder = root.dir().string();
    EXPECT_EQ(DataFolderLock::Take(folder), DataFolderLock::Outcome::Held);
    EXPECT_EQ(DataFolderLock::Take(folder), DataFolderLock::Outcome::Held) << "the holder asks again";
    // O_CREAT is not given, so this open succeeds only if Take has already made the lock file.
    const int other = ::open(root.Path(DataFolderLock::kFileName).c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    // flock ties a lock to the open file and not to the process, so a second open within this
    // process conflicts just as one from another process would.
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "a second game cannot take it";
    DataFolderLock::Release();
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "once let go, it can";
    // The descriptor opened by the test now holds the lock, so Take has to report that somebody
    // else has the folder.
    EXPECT_EQ(DataFolderLock::Take(folder), DataFolderLock::Outcome::HeldElsewhere);
    ::close(other);
    std::string why;
    EXPECT_EQ(DataFolderLock::Take(folder + "/missing/deeper", &why), DataFolderLock::Outcome::Unavailable);
    EXPECT_EQ(why, "No such file or directory");
    DataFolderLock::Release();
}

}  // namespace
}  // namespace engine
