#include "persistence/ArchiveBase.h"

#include "persistence/Base64Encoder.h"
#include "persistence/SaveReports.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "protocol/Base64.h"

#include <fmt/format.h>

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
    StoreError() : std::runtime_error(engine::Files::LastError()) {}
};

}  // namespace

ArchiveBase::ArchiveBase(std::string fileName) : _mFileName_(std::move(fileName)) {}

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

bool ArchiveBase::HasExist(const std::string& name) {
    engine::Files::CreateDirectory(kRoot, kFolder);
    return engine::Files::Exists(kRoot, InFolder(name));
}

bool ArchiveBase::Delete(const std::string& name) {
    return HasExist(name) && engine::Files::Delete(kRoot, InFolder(name));
}

void ArchiveBase::SetmFileName(const std::string& name) {
    if (name == _mFileName_) return;
    _mFileName_ = name;
    mSaveFilePathDirty_ = true;
    // Nothing under the new name was read by this object.
    mGoodCopy_ = Copy::None;
}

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

std::string ArchiveBase::ToString() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const ArchiveField& f : Fields()) f.write(*this, j);
    return j.dump();
}

void ArchiveBase::FromJsonText(std::string_view json) {
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded()) throw std::runtime_error("the content is not JSON");
    if (!j.is_object()) throw std::runtime_error("the content is not a JSON object");
    mMistypedFields_ = 0;
    for (const ArchiveField& f : Fields()) {
        const auto it = j.find(f.name);
        if (it == j.end() || f.read(*this, *it)) continue;
        ++mMistypedFields_;
        engine::Log::Warningf("Archive {}: the field \"{}\" is not of its kind, kept as it was",
                              SaveReports::MaskId(_mFileName_), f.name);
    }
}

bool ArchiveBase::ReadCopy(const std::string& relative, std::string& error) {
    const auto text = engine::Files::ReadAllText(kRoot, relative);
    if (!text) {
        error = engine::Files::LastError();
        return false;
    }
    const std::string_view content(*text);
    std::string json;
    try {
        if (content.starts_with(kOldContentPrefix)) {
            auto bytes = Base64::Decode(content.substr(kOldContentPrefix.size()));
            if (!bytes) throw std::invalid_argument("the content is not Base64");
            json = std::move(*bytes);
        } else if (content.starts_with(kContentPrefix)) {
            const auto bytes = Base64Encoder::FromBase64String(content.substr(kContentPrefix.size()));
            json.assign(bytes.begin(), bytes.end());
        } else {
            json = *text;
        }
        FromJsonText(json);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

std::string ArchiveBase::Describe(const char* form, bool main, bool temp, bool bak) const {
    return fmt::format(fmt::runtime(form), SaveReports::MaskId(_mFileName_), TrueFalse(main), TrueFalse(temp),
                       TrueFalse(bak));
}

void ArchiveBase::KeepAside(const std::string& relative) {
    const auto content = engine::Files::ReadAllText(kRoot, relative);
    if (!content) return;
    for (int n = 1;; ++n) {
        const std::string aside = relative + std::string(kDamagedSuffix) + (n == 1 ? "" : std::to_string(n));
        const auto existing = engine::Files::ReadAllText(kRoot, aside);
        if (existing == content) return;  // kept already, by an earlier start
        if (existing) continue;
        if (!engine::Files::Link(kRoot, relative, aside))
            engine::Log::Warningf("Archive {}: a damaged copy could not be kept aside: {}",
                                  SaveReports::MaskId(_mFileName_), engine::Files::LastError());
        return;
    }
}

void ArchiveBase::KeepLoadedCopyAside() {
    switch (mGoodCopy_) {
        case Copy::Main:
            KeepAside(Relative(""));
            break;
        case Copy::Bak:
            KeepAside(Relative("bak"));
            break;
        case Copy::Temp:
            KeepAside(Relative("temp"));
            break;
        case Copy::None:
            break;
    }
}

void ArchiveBase::OnLoad() {
    engine::Log::Debug("Load Archive Base Data " + ArchivePath() + SaveReports::MaskId(_mFileName_) + " " +
                       SaveReports::MaskId(_mFileName_) + " : " + std::to_string(ToString().size()) + " characters");
    mloadError = false;
    mGoodCopy_ = Copy::None;
    const std::string main = Relative(""), bak = Relative("bak"), temp = Relative("temp");
    const bool hasMain = engine::Files::Exists(kRoot, main);
    const bool hasTemp = engine::Files::Exists(kRoot, temp);
    const bool hasBak = engine::Files::Exists(kRoot, bak);

    struct Attempt {
        bool exists;
        Copy copy;
        const std::string& relative;
        const char* message;
    };
    const Attempt attempts[] = {
        {hasMain, Copy::Main, main,
         "Archive OnLoad Error - read origin File | FileName {0} | OriginFile Exist {1} | TempFile Exist {2} | "
         "BakFile Exist {3}"},
        {hasBak, Copy::Bak, bak,
         "Archive OnLoad Error  - Read back File | FileName {0} | OriginFile Exist {1} | TempFile Exist {2} | "
         "BakFile Exist {3}"},
        {hasTemp, Copy::Temp, temp,
         "Archive OnLoad Error  - Read temp File | FileName {0} | OriginFile Exist {1} | TempFile Exist {2} | "
         "BakFile Exist {3} "},
    };
    for (const Attempt& a : attempts) {
        if (!a.exists) continue;
        std::string error;
        if (ReadCopy(a.relative, error)) {
            mGoodCopy_ = a.copy;
            break;
        }
        engine::Log::Warning(Describe(a.message, hasMain, hasTemp, hasBak) + " | Exception " + error);
        KeepAside(a.relative);
    }
    if ((hasMain || hasTemp || hasBak) && mGoodCopy_ == Copy::None) {
        mloadError = true;
        SaveReports::TrackEvent("ArchiveLoadFailure");
        engine::Log::Error(
            Describe("Archive OnLoad Error - read All File Failed| FileName {0} | OriginFile Exist "
                     "{1} | TempFile Exist {2} | BakFile Exist {3} ",
                     hasMain, hasTemp, hasBak));
    }
    SeStringToFloat();
    mIsload_ = true;
}

void ArchiveBase::Load() {
    if (mIsload_) return;
    mSavedFilePath();
    try {
        OnLoad();
    } catch (const std::exception& e) {
        engine::Log::Error("Archive Load Error | FileName " + SaveReports::MaskId(_mFileName_) + " | Exception " +
                           e.what());
    }
}

bool ArchiveBase::StoreCopies(const std::string& content) {
    using engine::Files;
    const std::string main = Relative(""), bak = Relative("bak"), temp = Relative("temp");
    if (!Files::CreateDirectory(kRoot, kFolder)) throw StoreError();
    const bool hasMain = Files::Exists(kRoot, main);
    Copy good = mGoodCopy_;
    if ((good == Copy::Main && !hasMain) || (good == Copy::Bak && !Files::Exists(kRoot, bak)) ||
        (good == Copy::Temp && !Files::Exists(kRoot, temp)))
        good = Copy::None;
    // The temporary copy is rewritten first, so a good one moves to the backup before.
    if (good == Copy::Temp) {
        if (!Files::Link(kRoot, temp, bak)) throw StoreError();
        good = Copy::Bak;
    }
    if (!Files::WriteAllText(kRoot, temp, content)) throw StoreError();
    if (good == Copy::Main) {
        if (!Files::Link(kRoot, main, bak)) throw StoreError();
    } else if (good == Copy::None) {
        if (!Files::WriteAllText(kRoot, bak, content)) throw StoreError();
    }
    if (hasMain) {
        if (!Files::Move(kRoot, temp, main)) throw StoreError();
    } else if (!Files::WriteAllText(kRoot, main, content)) {
        throw StoreError();
    }
    mGoodCopy_ = Copy::Main;
    return true;
}

bool ArchiveBase::OnSave() {
    newFlag = "saved";
    SeFloatToString();
    try {
        const std::string json = ToString();
        mSb_.clear();
        mSb_.append(kContentPrefix);
        mSb_.append(Base64Encoder::ToBase64String(json));
        return StoreCopies(mSb_);
    } catch (const std::exception& e) {
        engine::Log::Warning("Archive OnSave Error | FileName " + SaveReports::MaskId(_mFileName_) + " | Exception " +
                             e.what());
        SaveReports::TrackEvent("ArchiveSaveError");
        return false;
    }
}

bool ArchiveBase::SaveImmediately() {
    if (!mIsload_) {
        engine::Log::Debug("存档数据未加载 之前不保存任何数据");
        return false;
    }
    return OnSave();
}

bool ArchiveBase::SaveIfDirty() {
    if (!mDataDirty_) return true;
    if (!SaveImmediately()) return false;
    mDataDirty_ = false;
    return true;
}

void ArchiveBase::Rename(const std::string& newName) {
    if (newName.empty() || newName == _mFileName_) return;
    if (!mIsload_) Load();
    const std::string oldName = _mFileName_;
    SetmFileName(newName);
    if (SaveImmediately()) Delete(oldName);
}

}  // namespace game
