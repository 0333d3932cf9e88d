/*
 * Keeps an object's fields on disk as encoded JSON in a main, a backup and a temporary copy, each
 * with a digest beside it, so that an interrupted or damaged write leaves another copy to read.
 * Loading takes the first copy that matches its digest and parses without damage, sets bad ones
 * aside, and remembers in mGoodCopy_ which copy was used. Storing relies on that memory to decide
 * what may become the backup, then writes the new content to the temporary copy before touching
 * the main one. Saves are refused until a load has completed, and while writes are held they are
 * only noted and carried out by the last release.
 */
#include "persistence/ArchiveBase.h"

#include "persistence/Base64Encoder.h"
#include "persistence/DamagedKeys.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveReports.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/RepeatedLog.h"
#include "protocol/Base64.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace game {
namespace {

constexpr engine::FileRoot kRoot = engine::FileRoot::Persistent;

std::string InFolder(std::string_view name) {
    return std::string(ArchiveBase::kFolder) + "/" + std::string(name);
}

const char* TrueFalse(bool v) {
    return v ? "True" : "False";
}

// A write step that failed: the caller reports the file system's reason.
struct StoreError : std::runtime_error {
    // Reads the last error when constructed, so it has to be thrown right after the failed call,
    // before another file operation can replace the reason.
    StoreError() : std::runtime_error(engine::Files::LastError()) {}
};

// Writes one copy and then its digest, the old digest removed first: a write stopped anywhere leaves the copy with
// its own digest or none.
void WriteCopy(const std::string& relative, const std::string& content) {
    using engine::Files;
    const std::string digest = relative + std::string(SaveDigest::kSuffix);
    if (Files::Exists(kRoot, digest) && !Files::Delete(kRoot, digest)) throw StoreError();
    if (!Files::WriteAllText(kRoot, relative, content)) throw StoreError();
    // A stop before this line leaves new content without a digest, which ReadCopy accepts, whereas
    // a leftover old digest would make it reject good content.
    if (!Files::WriteAllText(kRoot, digest, SaveDigest::Of(content))) throw StoreError();
}

// Gives `from` and then its digest the name `to` by `step` (Files::Link or Files::Move), the old digest of `to`
// removed first.
void PlaceCopy(const std::string& from, const std::string& to,
               bool (*step)(engine::FileRoot, std::string_view, std::string_view)) {
    using engine::Files;
    const std::string fromDigest = from + std::string(SaveDigest::kSuffix);
    const std::string toDigest = to + std::string(SaveDigest::kSuffix);
    if (Files::Exists(kRoot, toDigest) && !Files::Delete(kRoot, toDigest)) throw StoreError();
    // The content goes first and its digest second, so a stop in between leaves `to` without a
    // digest instead of with a wrong one. The step has to replace an existing `to`, as the backup
    // and main copies usually exist already.
    if (!step(kRoot, from, to)) throw StoreError();
    if (Files::Exists(kRoot, fromDigest) && !step(kRoot, fromDigest, toDigest)) throw StoreError();
}

}  // namespace

ArchiveBase::ArchiveBase(std::string fileName)
    : _mFileName_(std::move(fileName)), mSaveErrorLog_(std::make_unique<engine::RepeatedLog>()) {}

ArchiveBase::~ArchiveBase() = default;

const ArchiveFieldList& ArchiveBase::BaseFields() {
    static const ArchiveFieldList fields = {
        Field("newFlag", &ArchiveBase::newFlag),
        Field("version", &ArchiveBase::version),
    };
    return fields;
}

const ArchiveFieldList& ArchiveBase::Fields() const {
    return BaseFields();
}

std::string ArchiveBase::ArchivePath() {
    return engine::Files::RootPath(kRoot) + "/" + std::string(kFolder) + "/";
}

std::string ArchiveBase::GenSavePath(const std::string& name) {
    engine::Files::CreateDirectory(kRoot, kFolder);
    return ArchivePath() + name;
}

// Creates the archive folder as a side effect, even when the answer is false.
bool ArchiveBase::HasExist(const std::string& name) {
    engine::Files::CreateDirectory(kRoot, kFolder);
    return engine::Files::Exists(kRoot, InFolder(name));
}

bool ArchiveBase::Delete(const std::string& name) {
    return HasExist(name) && engine::Files::Delete(kRoot, InFolder(name));
}

// Changes only the name: the field values stay in memory and nothing on disk moves, so the next
// save writes the current values under the new name.
void ArchiveBase::SetmFileName(const std::string& name) {
    if (name == _mFileName_) return;
    _mFileName_ = name;
    mSaveFilePathDirty_ = true;
    // Nothing under the new name was read or written by this object.
    mGoodCopy_ = Copy::None;
    mStoredMain_.clear();
}

// The absolute path is built on first use and again after a name change, and building it also
// creates the folder. The file operations here don't use it; they take names from Relative().
std::string ArchiveBase::mSavedFilePath() {
    if (mSaveFilePath_.empty() || mSaveFilePathDirty_) {
        mSaveFilePath_ = GenSavePath(_mFileName_);
        mSaveFilePathDirty_ = false;
    }
    return mSaveFilePath_;
}

std::string ArchiveBase::mSavedFilePathBak() {
    return mSavedFilePath() + "bak";
}

std::string ArchiveBase::mSavedFilePathTemp() {
    return mSavedFilePath() + "temp";
}

std::string ArchiveBase::Relative(std::string_view suffix) const {
    return InFolder(_mFileName_ + std::string(suffix));
}

// Keys come out in the order of the field list, so equal values give equal text. OnSave depends on
// that when it compares the new content with what it stored last.
std::string ArchiveBase::ToString() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const ArchiveField& f : Fields()) f.write(*this, j);
    return j.dump();
}

// Throws when the text is not a JSON object; otherwise returns a description of the damage, empty
// for a whole copy. A field that is absent or of the wrong kind keeps its current value, so
// callers first apply mStartValues_ to clear what an earlier copy left behind.
std::string ArchiveBase::FromJsonText(std::string_view json) {
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded()) throw std::runtime_error("the content is not JSON");
    if (!j.is_object()) throw std::runtime_error("the content is not a JSON object");
    mMistypedFields_ = 0;
    std::string damage;
    auto note = [&damage](const std::string& what) { damage += (damage.empty() ? "" : "; ") + what; };
    std::vector<std::string_view> names;
    for (const ArchiveField& f : Fields()) {
        names.push_back(f.name);
        const auto it = j.find(f.name);
        if (it == j.end() || f.read(*this, *it)) continue;
        ++mMistypedFields_;
        engine::Log::Warningf("Archive {}: the field \"{}\" is not of its kind, kept as it was",
                              SaveReports::MaskId(_mFileName_), f.name);
        note(fmt::format("the field \"{}\" is not of its kind", f.name));
    }
    // Whatever text this returns counts as damage too, so a copy can be refused although each
    // field found was of its kind.
    if (const std::string renamed = DamagedKeys::Find(j, names); !renamed.empty()) note(renamed);
    return damage;
}

bool ArchiveBase::ReadCopy(const std::string& relative, std::string& json, std::string& error) {
    const auto text = engine::Files::ReadAllText(kRoot, relative);
    if (!text) {
        error = engine::Files::LastError();
        return false;
    }
    const std::string digestFile = relative + std::string(SaveDigest::kSuffix);
    // A copy without a digest is accepted, since a write can stop before its digest is stored. The
    // digest covers the file's text as stored, so it is checked before decoding.
    if (engine::Files::Exists(kRoot, digestFile)) {
        const auto digest = engine::Files::ReadAllText(kRoot, digestFile);
        if (!digest) {
            error = "its digest does not read: " + engine::Files::LastError();
            return false;
        }
        if (!SaveDigest::Matches(*digest, *text)) {
            error = "the content does not match its digest";
            return false;
        }
    }
    const std::string_view content(*text);
    try {
        if (content.starts_with(kOldContentPrefix)) {
            auto bytes = Base64::Decode(content.substr(kOldContentPrefix.size()));
            if (!bytes) throw std::invalid_argument("the content is not Base64");
            json = std::move(*bytes);
        } else if (content.starts_with(kContentPrefix)) {
            const auto bytes = Base64Encoder::FromBase64String(content.substr(kContentPrefix.size()));
            json.assign(bytes.begin(), bytes.end());
        } else {
            // Text with neither prefix is passed on unchanged, and FromJsonText decides whether it
            // is JSON.
            json = *text;
        }
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

// The flags go in as main, temp, bak, and the forms number their placeholders {1} to {3} in that
// order; swapping two would still compile and report the wrong copy.
std::string ArchiveBase::Describe(const char* form, bool main, bool temp, bool bak) const {
    return fmt::format(fmt::runtime(form), SaveReports::MaskId(_mFileName_), TrueFalse(main), TrueFalse(temp),
                       TrueFalse(bak));
}

std::string ArchiveBase::RelativeOf(Copy copy) const {
    switch (copy) {
        case Copy::Main:
            return Relative("");
        case Copy::Bak:
            return Relative("bak");
        case Copy::Temp:
            return Relative("temp");
        case Copy::None:
            break;
    }
    return {};
}

// Returns the name under which the content is kept, or an empty string when it could not be read
// or kept. A file is linked, so it also stays in its old place, while anything else is moved away.
// For a copy "slot" the names tried are "slot" plus kDamagedSuffix, then the same followed by 2, 3
// and so on.
std::string ArchiveBase::KeepAside(const std::string& relative) {
    using engine::Files;
    const bool whole = Files::Exists(kRoot, relative) && !Files::IsRegularFile(kRoot, relative);
    const auto content = whole ? std::optional<std::string>() : Files::ReadAllText(kRoot, relative);
    if (!whole && !content) return {};
    for (int n = 1;; ++n) {
        const std::string aside = relative + std::string(kDamagedSuffix) + (n == 1 ? "" : std::to_string(n));
        if (Files::Exists(kRoot, aside)) {
            // Without this match, each load of the same damaged copy would add another numbered
            // file.
            if (!whole && Files::ReadAllText(kRoot, aside) == content) return aside;  // kept already, earlier
            continue;
        }
        // A folder in a copy's place goes aside whole, so the next write can take the name.
        const bool kept = whole ? Files::Move(kRoot, relative, aside) : Files::Link(kRoot, relative, aside);
        if (!kept) {
            engine::Log::Warningf("Archive {}: a damaged copy could not be kept aside: {}",
                                  SaveReports::MaskId(_mFileName_), Files::LastError());
            return {};
        }
        return aside;
    }
}

void ArchiveBase::KeepLoadedCopyAside() {
    if (mGoodCopy_ != Copy::None) KeepAside(RelativeOf(mGoodCopy_));
}

// The existence flags in the message are those taken at the start of OnLoad. The entry in
// mDamaged_ matters later: StoreCopies looks there to see whether the backup can be relied on.
void ArchiveBase::ReportDamage(Copy copy, const std::string& error) {
    static constexpr const char* kMain =
        "Archive OnLoad Error - read origin File | FileName {0} | OriginFile Exist {1} | TempFile Exist {2} | "
        "BakFile Exist {3}";
    static constexpr const char* kBak =
        "Archive OnLoad Error  - Read back File | FileName {0} | OriginFile Exist {1} | TempFile Exist {2} | "
        "BakFile Exist {3}";
    static constexpr const char* kTemp =
        "Archive OnLoad Error  - Read temp File | FileName {0} | OriginFile Exist {1} | TempFile Exist {2} | "
        "BakFile Exist {3} ";
    const char* form = copy == Copy::Main ? kMain : copy == Copy::Bak ? kBak : kTemp;
    const bool* e = mExists_;
    engine::Log::Warning(Describe(form, e[static_cast<int>(Copy::Main)], e[static_cast<int>(Copy::Temp)],
                                  e[static_cast<int>(Copy::Bak)]) +
                         " | Exception " + error);
    mDamaged_.push_back(copy);
    KeepAside(RelativeOf(copy));
}

bool ArchiveBase::ReadFirstWholeCopy() {
    Copy fallback = Copy::None;
    std::string fallbackJson;
    // The temporary copy comes before the backup because StoreCopies writes the new content there
    // first, while the backup usually holds the previous content.
    for (const Copy copy : {Copy::Main, Copy::Temp, Copy::Bak}) {
        if (!mExists_[static_cast<int>(copy)] || std::find(mTried_.begin(), mTried_.end(), copy) != mTried_.end())
            continue;
        // Recorded before reading, so a later call from LoadNextCopy goes on with the remaining
        // copies instead of starting again at the main one.
        mTried_.push_back(copy);
        std::string json, error;
        if (!ReadCopy(RelativeOf(copy), json, error)) {
            ReportDamage(copy, error);
            continue;
        }
        // The same content as a copy refused already (the copies of a first write) is refused with it, silently.
        if (std::find(mRefusedJson_.begin(), mRefusedJson_.end(), json) != mRefusedJson_.end()) continue;
        std::string damage;
        try {
            // Resets the fields first; otherwise a field missing from this copy would keep the
            // value of a damaged copy tried before it.
            FromJsonText(mStartValues_);
            damage = FromJsonText(json);
        } catch (const std::exception& e) {
            ReportDamage(copy, e.what());
            continue;
        }
        if (damage.empty()) {
            mGoodCopy_ = copy;
            mLoadedJson_ = std::move(json);
            mLoadedDamaged_ = false;
            if (copy != Copy::Main)
                engine::Log::Warningf("Archive {}: the {} copy was read", SaveReports::MaskId(_mFileName_),
                                      copy == Copy::Bak ? "backup" : "temporary");
            return true;
        }
        ReportDamage(copy, damage);
        mRefusedJson_.push_back(json);
        // Only the first damaged but readable copy is remembered, and the search goes on. With a
        // mistyped field in the main copy and a whole backup, the backup wins; if the backup is
        // damaged too, the main copy is used.
        if (fallback == Copy::None) {
            fallback = copy;
            fallbackJson = std::move(json);
        }
    }
    FromJsonText(mStartValues_);
    if (fallback == Copy::None) return false;
    // No whole copy: the first that reads, damage and all, rather than nothing.
    const std::string damage = FromJsonText(fallbackJson);
    engine::Log::Warningf("Archive {}: no whole copy, the first that reads is used: {}",
                          SaveReports::MaskId(_mFileName_), damage);
    mGoodCopy_ = fallback;
    mLoadedJson_ = std::move(fallbackJson);
    // Tells StoreCopies not to turn this content into the backup.
    mLoadedDamaged_ = true;
    return true;
}

void ArchiveBase::OnLoad() {
    engine::Log::Debug("Load Archive Base Data " + ArchivePath() + SaveReports::MaskId(_mFileName_) + " " +
                       SaveReports::MaskId(_mFileName_) + " : " + std::to_string(ToString().size()) + " characters");
    mloadError = false;
    mGoodCopy_ = Copy::None;
    mLoadedDamaged_ = false;
    mStoredMain_.clear();
    mTried_.clear();
    mDamaged_.clear();
    mRefusedJson_.clear();
    // Taken before any copy is read, this snapshot is what every later attempt resets the fields
    // to.
    mStartValues_ = ToString();
    for (const Copy copy : {Copy::Main, Copy::Bak, Copy::Temp})
        mExists_[static_cast<int>(copy)] = engine::Files::Exists(kRoot, RelativeOf(copy));
    const bool hasMain = mExists_[static_cast<int>(Copy::Main)];
    const bool hasTemp = mExists_[static_cast<int>(Copy::Temp)];
    const bool hasBak = mExists_[static_cast<int>(Copy::Bak)];
    // With no copy on disk the object simply keeps its start values and mloadError stays false; it
    // is set only when copies exist and none could be used.
    if (!ReadFirstWholeCopy() && (hasMain || hasTemp || hasBak)) {
        mloadError = true;
        SaveReports::TrackEvent("ArchiveLoadFailure");
        engine::Log::Error(
            Describe("Archive OnLoad Error - read All File Failed| FileName {0} | OriginFile Exist "
                     "{1} | TempFile Exist {2} | BakFile Exist {3} ",
                     hasMain, hasTemp, hasBak));
    }
    // Has to follow the reading of the fields, as the counterpart of SeFloatToString, which OnSave
    // runs before it writes them out.
    SeStringToFloat();
    mIsload_ = true;
}

// For a caller that finds the loaded values unusable although they parsed. Returns true when
// another copy was taken, which may itself be a damaged one used for want of a better. Returns
// false when there is none, and the rejected values are then back in place.
bool ArchiveBase::LoadNextCopy(const std::string& why) {
    if (!mIsload_ || mGoodCopy_ == Copy::None) return false;
    const Copy rejected = mGoodCopy_;
    const std::string rejectedJson = mLoadedJson_;
    mStoredMain_.clear();
    // Reported once: a copy already found damaged was reported with its damage.
    if (std::find(mDamaged_.begin(), mDamaged_.end(), rejected) == mDamaged_.end()) ReportDamage(rejected, why);
    // The copies of a first write hold the same JSON, so remembering the text keeps the search
    // from handing back the rejected values under another name.
    mRefusedJson_.push_back(rejectedJson);
    if (!ReadFirstWholeCopy()) {
        FromJsonText(mStartValues_);
        FromJsonText(rejectedJson);
        mGoodCopy_ = rejected;
        mLoadedJson_ = rejectedJson;
        mLoadedDamaged_ = true;
        SeStringToFloat();
        return false;
    }
    SeStringToFloat();
    return true;
}

void ArchiveBase::Load() {
    if (mIsload_) return;
    // Called for its effects: it creates the folder and fills the cached path.
    mSavedFilePath();
    try {
        OnLoad();
    } catch (const std::exception& e) {
        // mIsload_ is set at the end of OnLoad, so after an exception it is still false: saves
        // stay refused and a later Load tries again.
        engine::Log::Error("Archive Load Error | FileName " + SaveReports::MaskId(_mFileName_) + " | Exception " +
                           e.what());
    }
}

// Throws StoreError on failure. With a good main copy, the new content goes to the temporary copy,
// the old main is linked as backup, and the temporary copy is renamed over the main one, leaving
// new main and previous backup. With no main copy and no good one, all three are written with the
// new content.
bool ArchiveBase::StoreCopies(const std::string& content) {
    using engine::Files;
    const std::string main = Relative(""), bak = Relative("bak"), temp = Relative("temp");
    // Cleared before the first step, so a failure midway cannot leave OnSave believing that the
    // main copy holds known bytes.
    mStoredMain_.clear();
    if (!Files::CreateDirectory(kRoot, kFolder)) throw StoreError();
    // Something other than a file (a folder, a FIFO) in a copy's place would refuse every rename onto it, and in
    // the scratch place of a copy or its digest every write: each goes aside whole, and the write goes on.
    const std::string scratch(engine::Files::kScratchSuffix);
    const std::string digestScratch = std::string(SaveDigest::kSuffix) + scratch;
    for (const char* copy : {"", "bak", "temp"}) {
        for (const std::string& tail : {std::string(copy), copy + scratch, copy + digestScratch}) {
            const std::string name = Relative(tail);
            if (!Files::Exists(kRoot, name) || Files::IsRegularFile(kRoot, name)) continue;
            const std::string shown = SaveReports::MaskId(_mFileName_) + tail;
            if (const std::string aside = KeepAside(name); !aside.empty())
                engine::Log::Warningf("Archive {}: \"{}\" is not a regular file; moved aside as \"{}{}\"",
                                      SaveReports::MaskId(_mFileName_), shown, shown, aside.substr(name.size()));
        }
    }
    const bool hasMain = Files::Exists(kRoot, main);
    const bool hasBak = Files::Exists(kRoot, bak);
    // The copy read at load time may have gone from the disk since, so its presence is checked
    // again before it is relied on.
    Copy good = mGoodCopy_;
    if ((good == Copy::Main && !hasMain) || (good == Copy::Bak && !hasBak) ||
        (good == Copy::Temp && !Files::Exists(kRoot, temp)))
        good = Copy::None;
    // A copy read with its damage never becomes the backup: a backup not found damaged stays as it is.
    if (mLoadedDamaged_) {
        const bool badBak = std::find(mDamaged_.begin(), mDamaged_.end(), Copy::Bak) != mDamaged_.end();
        // Bak here means that the existing backup is left alone; None has it written anew from the
        // current content.
        good = hasBak && !badBak ? Copy::Bak : Copy::None;
    }
    // The temporary copy is rewritten first, so a good one moves to the backup before.
    if (good == Copy::Temp) {
        PlaceCopy(temp, bak, &Files::Link);
        good = Copy::Bak;
    }
    WriteCopy(temp, content);
    // When the good copy is already the backup, neither branch runs: it must survive until the new
    // main copy is in place.
    if (good == Copy::Main) {
        PlaceCopy(main, bak, &Files::Link);
    } else if (good == Copy::None) {
        WriteCopy(bak, content);
    }
    if (hasMain)
        PlaceCopy(temp, main, &Files::Move);
    else
        WriteCopy(main, content);
    // Reached only when each step has succeeded; the damage noted at load time no longer describes
    // what is on disk.
    mGoodCopy_ = Copy::Main;
    mLoadedDamaged_ = false;
    mDamaged_.clear();
    mRefusedJson_.clear();
    // A first write leaves three copies; the next one, even of the same bytes, settles them to main and backup.
    if (hasMain) mStoredMain_ = content;
    return true;
}

void ArchiveBase::ReportSaveError(const std::string& error) {
    SaveReports::TrackEvent("ArchiveSaveError");
    mSaveError_ = error;
    // The same failure again and again (a folder that cannot be written) is one line, and a count when it ends.
    mSaveErrorLog_->Write("Archive OnSave Error | FileName " + SaveReports::MaskId(_mFileName_) + " | Exception " +
                          error);
}

bool ArchiveBase::OnSave() {
    newFlag = "saved";
    SeFloatToString();
    try {
        const std::string json = ToString();
        mSb_.clear();
        mSb_.append(kContentPrefix);
        mSb_.append(Base64Encoder::ToBase64String(json));
        // The main copy this object stored holds these bytes already: a write would change nothing on the disk.
        const bool unchanged = mSb_ == mStoredMain_ && mGoodCopy_ == Copy::Main && !mLoadedDamaged_ &&
                               engine::Files::IsRegularFile(kRoot, Relative(""));
        if (!unchanged) StoreCopies(mSb_);
    } catch (const std::exception& e) {
        ReportSaveError(e.what());
        return false;
    }
    mSaveErrorLog_->End();
    mSaveError_.clear();
    ++mSaveCount_;
    return true;
}

// True means written or, while writes are held, noted for ReleaseWrites; it does not prove that
// the disk is up to date.
bool ArchiveBase::SaveImmediately() {
    if (!mIsload_) {
        engine::Log::Debug("存档数据未加载 之前不保存任何数据");
        return false;
    }
    if (mHolds_ > 0) {
        mWriteOwed_ = true;
        return true;
    }
    return OnSave();
}

bool ArchiveBase::SaveIfDirty() {
    if (!mDataDirty_) return true;
    if (mHolds_ > 0) {
        const bool owed = SaveImmediately();
        // Once set, this stays set until the release, so a plain SaveImmediately during the same
        // hold cannot lose the request to clear the dirty mark.
        mOwedClearsMark_ = mOwedClearsMark_ || owed;
        return owed;
    }
    if (!SaveImmediately()) return false;
    // Cleared only after a successful write, so a failed one is tried again by the next call.
    mDataDirty_ = false;
    return true;
}

bool ArchiveBase::ReleaseWrites() {
    // With two holds and a write owed, the first release goes from 2 to 1 and returns, and the
    // second reaches 0 and writes. The test for zero comes first so that an extra release cannot
    // take the count below it.
    if (mHolds_ == 0 || --mHolds_ > 0 || !mWriteOwed_) return true;
    const bool clearsMark = mOwedClearsMark_;
    mWriteOwed_ = mOwedClearsMark_ = false;
    if (!OnSave()) return false;
    // A failed write returns before this, leaving the data marked dirty for a later SaveIfDirty.
    if (clearsMark) mDataDirty_ = false;
    return true;
}

void ArchiveBase::Rename(const std::string& newName) {
    if (newName.empty() || newName == _mFileName_) return;
    // The values have to be read under the old name before it changes. If that load throws,
    // SaveImmediately refuses to save and the old file is not deleted.
    if (!mIsload_) Load();
    const std::string oldName = _mFileName_;
    SetmFileName(newName);
    if (SaveImmediately()) Delete(oldName);
}

}  // namespace game
