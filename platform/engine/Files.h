#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The three folders game code may touch. Paths given to Files are relative to one of them ("GameArchives/Uuid");
// a path that is absolute or climbs out of its root with ".." is refused (logged, answered as a failure).
enum class FileRoot { Persistent, Cache, Install };

// Every operation Files performs on the disk, in the order a durable write runs them: the bytes go to a scratch
// file, which is flushed to the device, renamed over the target, and the folder entry is flushed.
enum class FileOp { Exists, Read, List, CreateDirectory, Write, Flush, Rename, Link, Delete, FlushDirectory };

// What a fault hook tells an operation to do. `Stop` models the process being killed at that point: the
// operation leaves what it had done so far (a write leaves half its bytes in the scratch file) and from then on
// every operation fails without touching the disk, until the hook is cleared.
enum class FaultAction { Proceed, Fail, Stop };

// Files under the persistent, cache and install folders: UTF-8 text without byte-order mark (one read at the
// start of a file is dropped), whole-file reads and writes. Only regular files are read or written: a folder, FIFO
// or device in a file's place (or in a write's scratch place) is refused at once, never waited on.
//
// A write never changes its target in place: the bytes are finished under "<target>.tmp", flushed to the device,
// then renamed over the target, so a reader sees the old file or the new one whole, whatever moment the process
// dies at. Main thread only.
class Files {
public:
    using FaultHook = std::function<FaultAction(FileOp op, const std::string& absolutePath)>;

    static constexpr std::string_view kScratchSuffix = ".tmp";

    // The absolute path of `relative` under the root; absent (logged) when it would leave the root.
    static std::optional<std::string> Resolve(FileRoot root, std::string_view relative);
    static std::string RootPath(FileRoot root);

    static bool Exists(FileRoot root, std::string_view relative);
    // Exists as a regular file (or a link to one), not a folder or a device.
    static bool IsRegularFile(FileRoot root, std::string_view relative);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectory(FileRoot root, std::string_view relative);
    // The whole file as text; absent when it is missing, unreadable or not a regular file.
    static std::optional<std::string> ReadAllText(FileRoot root, std::string_view relative);
    // Durable replace (see the class comment). False when any step failed; the target is then as it was.
    static bool WriteAllText(FileRoot root, std::string_view relative, std::string_view text);
    static bool Delete(FileRoot root, std::string_view relative);
    // Renames `from` over `to` (replacing it) in one step.
    static bool Move(FileRoot root, std::string_view from, std::string_view to);
    // Makes `to` another name of `from`'s content, replacing `to` in one step: a hard link where the file system
    // has them, else a durable copy.
    static bool Link(FileRoot root, std::string_view from, std::string_view to);
    // `to`'s previous content becomes `backup` (when `to` existed), then `from` replaces `to`; `to` exists at
    // every moment in between.
    static bool ReplaceWithBackup(FileRoot root, std::string_view from, std::string_view to, std::string_view backup);
    // Names (not paths) of the files in a folder whose name ends with `extension` (".csv"; empty: all), sorted.
    static std::vector<std::string> List(FileRoot root, std::string_view folder, std::string_view extension = {});
    // A stream over the file's bytes; null when it cannot be read or is not a regular file.
    static std::unique_ptr<std::istream> OpenRead(FileRoot root, std::string_view relative);
    // "file:///<absolute path>" reads, as the web request stand-ins use; absent for other schemes.
    static std::optional<std::string> ReadUrl(std::string_view url);

    // What the last failed operation met ("Rename failed: No space left on device"); paths are left out, as they
    // may name an account.
    static const std::string& LastError();

    // Tests: every operation asks the hook first (null: proceed).
    static void SetFaultHook(FaultHook hook);
    static bool IsStopped();
    // Benchmarks: writes skip the flushes to the device (durability off) while false.
    static void SetFlushEnabled(bool enabled);

    // Hook cleared, flushes on (also run by Runtime::Reset).
    static void Internal_Reset();
};

}  // namespace engine
