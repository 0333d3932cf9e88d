#pragma once

#include "persistence/ArchiveField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RepeatedLog;
}  // namespace engine

namespace game {

// One file the game keeps on the device, under "GameArchives/" in the persistent folder. A file named N has three
// copies: N (main), N + "bak" (backup) and N + "temp" (temporary). The content is "aB19/" followed by standard
// Base64 of the UTF-8 JSON of the serialised fields; "1234" + Base64 and plain JSON are read too. Beside each copy
// its digest ("<copy>.sha256", SaveDigest) is written with it; a copy without one (an older save) is checked by
// its form alone.
//
// Loading tries main first; when main is missing or damaged, the temporary copy, then the backup: the writer
// leaves a temporary copy beside the others only when a write stopped before its rename, so it is never older
// than the backup. A copy is damaged when its digest does not name it, it is not a regular file, its Base64 or
// JSON does not read, a field has another kind or a known field is missing beside a key this build does not
// know (a renamed key). Each damaged copy is reported once and kept aside as "<copy>.damaged" (numbered when that
// name is taken by other content; a folder or other non-file is moved aside whole, so the next write succeeds)
// before anything is written. The first whole copy is read; when none is whole, the first that reads at all,
// with its damage (and the next write then leaves the backup alone).
//
// Writing never changes a copy in place and keeps a good copy at every instant: the new content is finished
// under the temporary name first; the copy the content was last read from (or last written to) becomes the
// backup by a link; then the temporary copy is renamed over the main one. A copy's digest is removed before the
// copy changes and written after it, so a stopped write leaves each copy with its own digest or none. A damaged
// main copy therefore never becomes the backup: after it, the backup is still the good copy that was read. The
// first write under a name leaves three identical copies.
class ArchiveBase {
public:
    static constexpr std::string_view kFolder = "GameArchives";
    static constexpr std::string_view kContentPrefix = "aB19/";
    static constexpr std::string_view kOldContentPrefix = "1234";
    static constexpr std::string_view kDamagedSuffix = ".damaged";

    explicit ArchiveBase(std::string fileName);
    virtual ~ArchiveBase();
    ArchiveBase(const ArchiveBase&) = delete;
    ArchiveBase& operator=(const ArchiveBase&) = delete;

    // The folder: the persistent data folder followed by "/GameArchives/".
    static std::string ArchivePath();
    // Creates the folder when missing; true when the main copy of that name exists.
    static bool HasExist(const std::string& name);
    // Deletes the main copy of that name (its other copies stay); false when there was none.
    static bool Delete(const std::string& name);
    // Creates the folder when missing and answers ArchivePath() + name.
    static std::string GenSavePath(const std::string& name);

    const std::string& mFileName() const { return _mFileName_; }
    void SetmFileName(const std::string& name);
    const std::string& FileName() const { return _mFileName_; }
    std::string mSavedFilePath();
    std::string mSavedFilePathBak();
    std::string mSavedFilePathTemp();

    // Reads the file once; later calls do nothing.
    void Load();
    bool IsLoad() const { return mIsload_; }
    // The last load found copies and could read none of them.
    bool IsLoadError() const { return mIsload_ && mloadError; }
    // The copy read was damaged (no whole copy was found): the next write leaves the backup as it is.
    bool IsLoadedCopyDamaged() const { return mLoadedDamaged_; }
    // The load read a copy an earlier run wrote (whole or with its damage); false for a new save.
    bool WasReadFromFile() const { return !mLoadedJson_.empty(); }
    bool IsDirty() const { return mDataDirty_; }
    // Why the last write failed ("Rename failed: Is a directory"); empty once a write succeeded.
    const std::string& LastSaveError() const { return mSaveError_; }
    // Saves that succeeded since the object was made: written, or found on the disk already (see OnSave).
    int SaveCount() const { return mSaveCount_; }

    void Dirty() { mDataDirty_ = true; }
    // Writes when marked; the mark clears only when the write succeeded. True when nothing was left to write.
    bool SaveIfDirty();
    // Writes now (refused, with a debug line, before the load finished). True when the file was written.
    bool SaveImmediately();
    bool Save() { return SaveImmediately(); }

    // While held, a write asked for (SaveImmediately, or SaveIfDirty with the mark set) is owed rather than made,
    // and answers true; the last release makes it once, with all that changed meanwhile. So a step that changes
    // several sections reaches the disk in one whole write, or not at all. Release answers false when the owed
    // write failed (LastSaveError() says why; the mark stays, so the next write carries it).
    void HoldWrites() { ++mHolds_; }
    bool ReleaseWrites();
    bool IsHeld() const { return mHolds_ > 0; }
    // Writes under the new name, then deletes the old main copy (only when that write succeeded).
    void Rename(const std::string& newName);

    // The object's JSON text.
    std::string ToString() const;
    // Keeps the copy this object was read from aside as "<copy>.damaged" (a section of it could not be read), so
    // the next write loses nothing of it.
    void KeepLoadedCopyAside();
    // The copy read has a section that does not read (`why`): it is reported, kept aside, and the next copy of
    // the load order that reads takes its place (the fields back to their start values first, the hook after
    // load run again). False, the object as it was and marked damaged, when no other copy reads.
    bool LoadNextCopy(const std::string& why);
    // Fields of the copy that was read which were not of their kind and kept their values.
    int MistypedFieldCount() const { return mMistypedFields_; }

    // Serialised fields.
    std::string newFlag;
    std::int32_t version = 2;

protected:
    // Fields in declaration order, the base class's first (subclasses override and start from Base's list).
    virtual const ArchiveFieldList& Fields() const;
    static const ArchiveFieldList& BaseFields();
    // Hooks run before each write and after each load.
    virtual void SeFloatToString() {}
    virtual void SeStringToFloat() {}
    virtual bool OnSave();
    virtual void OnLoad();
    // Overlays a JSON text on the fields; throws std::runtime_error for text that is not a JSON object. Answers
    // the damage found ("the field X is not of its kind"), empty for none.
    std::string FromJsonText(std::string_view json);

private:
    enum class Copy { None, Main, Bak, Temp };

    std::string Relative(std::string_view suffix) const;
    std::string RelativeOf(Copy copy) const;
    std::string Describe(const char* form, bool main, bool temp, bool bak) const;
    // Reads one copy up to its JSON text (digest, form, Base64); false with the reason.
    bool ReadCopy(const std::string& relative, std::string& json, std::string& error);
    // Tries the copies not tried yet, in the load order (see the class comment); false when none reads.
    bool ReadFirstWholeCopy();
    void ReportDamage(Copy copy, const std::string& error);
    // Writes the content through the temporary copy (see the class comment); false at the first failed step.
    bool StoreCopies(const std::string& content);
    // Keeps the copy (or whatever is in its place, whole) aside as "<copy>.damaged"; answers that name, empty when
    // nothing was kept.
    std::string KeepAside(const std::string& relative);
    void ReportSaveError(const std::string& error);

    std::string mSaveFilePath_;
    bool mSaveFilePathDirty_ = true;
    bool mloadError = false;
    bool mDataDirty_ = false;
    std::string _mFileName_ = "D";
    bool mIsload_ = false;
    std::string mSb_;
    // The copy whose content is known good: the one read, or main after a write.
    Copy mGoodCopy_ = Copy::None;
    int mMistypedFields_ = 0;
    // This load: the copies tried (read or refused), those found damaged and the content refused, the start
    // values of the fields.
    std::vector<Copy> mTried_;
    std::vector<Copy> mDamaged_;
    std::vector<std::string> mRefusedJson_;
    std::string mStartValues_;
    std::string mLoadedJson_;
    bool mLoadedDamaged_ = false;
    bool mExists_[4] = {};
    std::string mSaveError_;
    std::unique_ptr<engine::RepeatedLog> mSaveErrorLog_;
    int mSaveCount_ = 0;
    // What this object last stored as the main copy; empty when unknown (not written yet, or a write failed).
    std::string mStoredMain_;
    int mHolds_ = 0;
    bool mWriteOwed_ = false;
    bool mOwedClearsMark_ = false;
};

}  // namespace game
