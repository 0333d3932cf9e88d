#pragma once

#include "persistence/ArchiveField.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// One file the game keeps on the device, under "GameArchives/" in the persistent folder. A file named N has three
// copies: N (main), N + "bak" (backup) and N + "temp" (temporary). The content is "aB19/" followed by standard
// Base64 of the UTF-8 JSON of the serialised fields; "1234" + Base64 and plain JSON are read too.
//
// Loading tries main, backup, then temporary, and takes the first copy that reads. A copy that does not read is
// kept aside as "<copy>.damaged" (numbered when that name is taken by other content) before anything is written.
//
// Writing never changes a copy in place and keeps a good copy at every instant: the new content is finished
// under the temporary name first; the copy the content was last read from (or last written to) becomes the
// backup by a link; then the temporary copy is renamed over the main one. A damaged main copy therefore never
// becomes the backup: after it, the backup is still the good copy that was read. The first write under a name
// leaves three identical copies.
class ArchiveBase {
public:
    static constexpr std::string_view kFolder = "GameArchives";
    static constexpr std::string_view kContentPrefix = "aB19/";
    static constexpr std::string_view kOldContentPrefix = "1234";
    static constexpr std::string_view kDamagedSuffix = ".damaged";

    explicit ArchiveBase(std::string fileName);
    virtual ~ArchiveBase() = default;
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
    bool IsDirty() const { return mDataDirty_; }

    void Dirty() { mDataDirty_ = true; }
    // Writes when marked; the mark clears only when the write succeeded. True when nothing was left to write.
    bool SaveIfDirty();
    // Writes now (refused, with a debug line, before the load finished). True when the file was written.
    bool SaveImmediately();
    bool Save() { return SaveImmediately(); }
    // Writes under the new name, then deletes the old main copy (only when that write succeeded).
    void Rename(const std::string& newName);

    // The object's JSON text.
    std::string ToString() const;
    // Keeps the copy this object was read from aside as "<copy>.damaged" (a section of it could not be read), so
    // the next write loses nothing of it.
    void KeepLoadedCopyAside();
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
    // Overlays a JSON text on the fields; throws std::runtime_error for text that is not a JSON object.
    void FromJsonText(std::string_view json);

private:
    enum class Copy { None, Main, Bak, Temp };

    std::string Relative(std::string_view suffix) const;
    std::string Describe(const char* form, bool main, bool temp, bool bak) const;
    // Reads one copy into the fields; false with the reason.
    bool ReadCopy(const std::string& relative, std::string& error);
    // Writes the content through the temporary copy (see the class comment); false at the first failed step.
    bool StoreCopies(const std::string& content);
    void KeepAside(const std::string& relative);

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
};

}  // namespace game
