/*
 * Reads, writes, lists and renames files below three root folders, replacing a file through a
 * scratch copy and a rename. Root-relative calls first go through Resolve, which gives an absolute
 * path or refuses; Guard then asks the test hook before the disk is touched. One State object,
 * used without a lock, holds the hook, the stop flag, the flush switch and the last error text.
 * The failure helpers store that text and return false, so errno has to be read before another
 * system call changes it.
 */
#include "platform/engine/Files.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/RegularFile.h"
#include "platform/engine/Runtime.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

struct State {
    Files::FaultHook hook;
    bool stopped = false;
    bool flushEnabled = true;
    std::string lastError;
};

State& S() {
    static State s;
    return s;
}

const char* OpName(FileOp op) {
    switch (op) {
        case FileOp::Exists:
            return "Exists";
        case FileOp::Read:
            return "Read";
        case FileOp::List:
            return "List";
        case FileOp::CreateDirectory:
            return "CreateDirectory";
        case FileOp::Write:
            return "Write";
        case FileOp::Flush:
            return "Flush";
        case FileOp::Rename:
            return "Rename";
        case FileOp::Link:
            return "Link";
        case FileOp::Delete:
            return "Delete";
        case FileOp::FlushDirectory:
            return "FlushDirectory";
    }
    return "?";
}

bool Failed(FileOp op, std::string_view why) {
    S().lastError = std::string(OpName(op)) + " failed: " + std::string(why);
    return false;
}

bool FailedErrno(FileOp op) {
    return Failed(op, std::strerror(errno));
}

// Asks the hook; once stopped, nothing proceeds.
FaultAction Guard(FileOp op, const std::string& path) {
    State& s = S();
    // A stopped state answers before the hook is consulted, so the hook sees no call after the one
    // it stopped.
    if (s.stopped) return Failed(op, "stopped"), FaultAction::Fail;
    if (!s.hook) return FaultAction::Proceed;
    const FaultAction a = s.hook(op, path);
    // Remembered for later operations; the current one still gets Stop itself, which WriteDurable
    // uses to leave half a file.
    if (a == FaultAction::Stop) s.stopped = true;
    if (a != FaultAction::Proceed) Failed(op, "injected fault");
    return a;
}

// write may take fewer bytes than asked, so the loop goes on with the rest: 10 bytes with 4 taken
// leave 6. Empty text succeeds without a call. On failure errno is left for the caller.
bool WriteBytes(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A rename or removal changes the folder, so the parent needs its own fsync for the change to
// survive a power loss. The hook is asked even with flushing off, so tests see the same sequence.
bool FlushFolder(const fs::path& file) {
    if (Guard(FileOp::FlushDirectory, file.parent_path().string()) != FaultAction::Proceed) return false;
    if (!S().flushEnabled) return true;
    const int fd = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FailedErrno(FileOp::FlushDirectory);
    const bool ok = ::fsync(fd) == 0 || FailedErrno(FileOp::FlushDirectory);
    ::close(fd);
    return ok;
}

bool RenameOver(const fs::path& from, const fs::path& to) {
    if (Guard(FileOp::Rename, to.string()) != FaultAction::Proceed) return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) return Failed(FileOp::Rename, ec.message());
    return FlushFolder(to);
}

// Scratch file, flush, rename, folder flush.
bool WriteDurable(const fs::path& target, std::string_view text) {
    const fs::path scratch = target.string() + std::string(Files::kScratchSuffix);
    const FaultAction a = Guard(FileOp::Write, scratch.string());
    if (a == FaultAction::Fail) return false;
    // A FIFO in the scratch place would hold the open for ever: only a regular file is written.
    std::string why;
    const int fd = RegularFile::Open(scratch.string(), O_WRONLY | O_CREAT | O_TRUNC, &why);
    if (fd < 0) return Failed(FileOp::Write, why);
    if (a == FaultAction::Stop) {
        // For 11 bytes, 11 / 2 = 5 reach the scratch file; the rename is not reached, so the
        // target is untouched.
        WriteBytes(fd, text.substr(0, text.size() / 2));
        ::close(fd);
        return false;
    }
    bool ok = WriteBytes(fd, text) || FailedErrno(FileOp::Write);
    // Flushed before the rename: otherwise a power loss could leave the target's name on data that
    // had not reached the device.
    if (ok) ok = Guard(FileOp::Flush, scratch.string()) == FaultAction::Proceed;
    if (ok && S().flushEnabled) ok = ::fsync(fd) == 0 || FailedErrno(FileOp::Flush);
    // close stands left of && so that it runs even after a failure; its own error fails the write
    // too, as a delayed write error may show only there.
    ok = (::close(fd) == 0 || FailedErrno(FileOp::Write)) && ok;
    if (!ok) {
        // After a stop the scratch file stays, as it would after a killed process; the next write
        // truncates it.
        if (!S().stopped) ::unlink(scratch.c_str());
        return false;
    }
    return RenameOver(scratch, target);
}

// A folder would read as an empty file and a FIFO would wait for a writer for ever: only regular files are read.
std::optional<std::string> ReadBytes(const fs::path& path) {
    if (Guard(FileOp::Read, path.string()) != FaultAction::Proceed) return std::nullopt;
    std::string why;
    auto bytes = RegularFile::Read(path.string(), &why);
    if (!bytes) Failed(FileOp::Read, why);
    return bytes;
}

// Drops one leading mark of three bytes, so a 5-byte file of mark plus "id" gives 2 bytes.
// OpenRead uses ReadBytes instead and keeps the mark.
std::optional<std::string> ReadWhole(const fs::path& path) {
    auto text = ReadBytes(path);
    if (text && text->starts_with(kBom)) text->erase(0, kBom.size());
    return text;
}

}  // namespace

std::string Files::RootPath(FileRoot root) {
    switch (root) {
        case FileRoot::Persistent:
            return Application::persistentDataPath();
        case FileRoot::Cache:
            return Application::temporaryCachePath();
        case FileRoot::Install:
            return Application::dataPath();
    }
    return {};
}

std::optional<std::string> Files::Resolve(FileRoot root, std::string_view relative) {
    // Normalising first lets dots that stay inside pass: "a/../b" becomes "b", while "a/../../b"
    // becomes "../b" and is refused. Afterwards a climbing ".." can only stand at the front, so
    // the first element is enough to check.
    const fs::path rel = fs::path(relative).lexically_normal();
    const bool leaves = rel.is_absolute() || rel.has_root_name() || (!rel.empty() && *rel.begin() == "..");
    if (leaves) {
        Log::Warningf("Files: the path \"{}\" leaves its folder, refused", relative);
        return std::nullopt;
    }
    fs::path full(RootPath(root));
    // An empty path or "." means the root itself; appending it would add a trailing slash or dot.
    if (!rel.empty() && rel != ".") full /= rel;
    return full.string();
}

bool Files::Exists(FileRoot root, std::string_view relative) {
    const auto path = Resolve(root, relative);
    if (!path || Guard(FileOp::Exists, *path) != FaultAction::Proceed) return false;
    std::error_code ec;
    return fs::exists(*path, ec);
}

bool Files::IsRegularFile(FileRoot root, std::string_view relative) {
    const auto path = Resolve(root, relative);
    if (!path || Guard(FileOp::Exists, *path) != FaultAction::Proceed) return false;
    std::error_code ec;
    return fs::is_regular_file(*path, ec);
}

bool Files::CreateDirectory(FileRoot root, std::string_view relative) {
    const auto path = Resolve(root, relative);
    if (!path || Guard(FileOp::CreateDirectory, *path) != FaultAction::Proceed) return false;
    // Two error codes, so that the check keeps the creation's reason. The check decides, because
    // create_directories also returns false for a folder that was already there.
    std::error_code ec, probe;
    fs::create_directories(*path, ec);
    if (fs::is_directory(*path, probe)) return true;
    return Failed(FileOp::CreateDirectory, ec ? ec.message() : "a file is in the way");
}

std::optional<std::string> Files::ReadAllText(FileRoot root, std::string_view relative) {
    const auto path = Resolve(root, relative);
    if (!path) return std::nullopt;
    return ReadWhole(*path);
}

bool Files::WriteAllText(FileRoot root, std::string_view relative, std::string_view text) {
    const auto path = Resolve(root, relative);
    return path && WriteDurable(*path, text);
}

bool Files::Delete(FileRoot root, std::string_view relative) {
    const auto path = Resolve(root, relative);
    if (!path || Guard(FileOp::Delete, *path) != FaultAction::Proceed) return false;
    std::error_code ec;
    // remove returns false without an error when nothing was there, so a missing file counts as a
    // failure.
    if (!fs::remove(*path, ec)) return Failed(FileOp::Delete, ec ? ec.message() : "no such file");
    return FlushFolder(*path);
}

bool Files::Move(FileRoot root, std::string_view from, std::string_view to) {
    const auto src = Resolve(root, from);
    const auto dst = Resolve(root, to);
    return src && dst && RenameOver(*src, *dst);
}

bool Files::Link(FileRoot root, std::string_view from, std::string_view to) {
    const auto src = Resolve(root, from);
    const auto dst = Resolve(root, to);
    if (!src || !dst) return false;
    // A hard link cannot be created over an existing name, so it is made under the scratch name,
    // cleared of leftovers, then renamed over the destination.
    const fs::path scratch = *dst + std::string(kScratchSuffix);
    if (Guard(FileOp::Link, scratch.string()) != FaultAction::Proceed) return false;
    std::error_code ec;
    fs::remove(scratch, ec);
    fs::create_hard_link(*src, scratch, ec);
    if (ec) {
        // No hard links here (or another file system): a durable copy gives the same outcome.
        const auto text = ReadWhole(*src);
        return text && WriteDurable(*dst, *text);
    }
    return RenameOver(scratch, *dst);
}

bool Files::ReplaceWithBackup(FileRoot root, std::string_view from, std::string_view to, std::string_view backup) {
    // The backup comes first, and if it fails the old file stays in place. With no old file, an
    // existing backup is left alone.
    if (Exists(root, to) && !Link(root, to, backup)) return false;
    return Move(root, from, to);
}

std::vector<std::string> Files::List(FileRoot root, std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    const auto path = Resolve(root, folder);
    if (!path || Guard(FileOp::List, *path) != FaultAction::Proceed) return names;
    std::error_code ec;
    // An error from opening or advancing ends the walk, so a missing folder gives an empty list.
    // Subfolders are not entered.
    for (fs::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        if (name.ends_with(extension)) names.push_back(std::move(name));
    }
    // Directory order is unspecified. The comparison is by bytes, so "10.csv" comes before
    // "2.csv".
    std::sort(names.begin(), names.end());
    return names;
}

std::unique_ptr<std::istream> Files::OpenRead(FileRoot root, std::string_view relative) {
    const auto path = Resolve(root, relative);
    if (!path) return nullptr;
    auto bytes = ReadBytes(*path);
    if (!bytes) return nullptr;
    return std::make_unique<std::istringstream>(std::move(*bytes));
}

std::optional<std::string> Files::ReadUrl(std::string_view url) {
    constexpr std::string_view kScheme = "file://";
    if (!url.starts_with(kScheme)) return std::nullopt;
    const fs::path path(url.substr(kScheme.size()));
    // Cutting the 7 characters of the scheme has to leave a leading slash; with only two slashes
    // the rest is relative and gives nothing.
    if (!path.is_absolute()) return std::nullopt;
    return ReadWhole(path.lexically_normal());
}

// A reference to the shared text: the next failure changes it, and success does not clear it.
const std::string& Files::LastError() {
    return S().lastError;
}

void Files::SetFaultHook(FaultHook hook) {
    S().hook = std::move(hook);
    S().stopped = false;
}

bool Files::IsStopped() {
    return S().stopped;
}

void Files::SetFlushEnabled(bool enabled) {
    S().flushEnabled = enabled;
}

void Files::Internal_Reset() {
    S() = State{};
}

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    Runtime::AddResetHook(&Files::Internal_Reset);
    return true;
}();

}  // namespace

}  // namespace engine
