#include "framework/FileUtility.h"

#include "framework/IOExtentions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace game {
namespace {

std::string_view Relative(std::string_view name) {
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    return name;
}

// "" for a path that would leave the data folder.
std::string Resolve(std::string_view name) {
    name = Relative(name);
    if (!IOExtentions::IsSafeRelativePath(name)) {
        engine::Log::Warning("FileUtility: refused path " + std::string(name));
        return {};
    }
    return FileUtility::GetFullPath(name);
}

std::string FolderPart(const std::string& full) {
    std::size_t slash = full.rfind('/');
    return slash == std::string::npos ? engine::Application::dataPath() : full.substr(0, slash);
}

}  // namespace

std::string FileUtility::GetFullPath(std::string_view name) {
    name = Relative(name);
    return name.empty() ? engine::Application::dataPath() : engine::Application::dataPath() + "/" + std::string(name);
}

bool FileUtility::IsFileExists(std::string_view name) {
    std::string full = name.empty() ? std::string() : Resolve(name);
    std::error_code ec;
    return !full.empty() && fs::is_regular_file(full, ec);
}

bool FileUtility::IsFolderExists(std::string_view path) {
    std::string full = path.empty() ? std::string() : Resolve(path);
    std::error_code ec;
    return !full.empty() && fs::is_directory(full, ec);
}

void FileUtility::CreateFolder(std::string_view path) {
    std::string full = Resolve(path);
    if (!full.empty()) IOExtentions::CreateDirIfNotExists(full);
}

void FileUtility::CreateFile(std::string_view name) {
    std::string full = Resolve(name);
    std::error_code ec;
    if (full.empty() || fs::exists(full, ec)) return;
    IOExtentions::CreateDirIfNotExists(FolderPart(full));
    IOExtentions::WriteAllText(full, "");
}

std::string FileUtility::Read(std::string_view name) {
    std::string full = Resolve(name);
    std::string text;
    if (!full.empty()) IOExtentions::ReadAllText(full, text);
    return text;
}

void FileUtility::Write(std::string_view name, std::string_view contents) {
    std::string full = Resolve(name);
    if (full.empty()) return;
    IOExtentions::CreateDirIfNotExists(FolderPart(full));
    IOExtentions::WriteAllText(full, contents);
}

void FileUtility::CopyFile(std::string_view src, std::string_view dest) {
    std::string from = Resolve(src);
    std::string to = Resolve(dest);
    std::error_code ec;
    if (from.empty() || to.empty() || from == to || !fs::is_regular_file(from, ec)) return;
    IOExtentions::CreateDirIfNotExists(FolderPart(to));
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) engine::Log::Error("FileUtility.CopyFile " + from + ": " + ec.message());
}

void FileUtility::DeleteFile(std::string_view name) {
    std::string full = Resolve(name);
    if (!full.empty()) IOExtentions::DeleteFileIfExists(full);
}

void FileUtility::CopyFolder(std::string_view src, std::string_view dest) {
    std::string from = Resolve(src);
    std::string to = Resolve(dest);
    std::error_code ec;
    if (from.empty() || to.empty() || !fs::is_directory(from, ec)) return;
    fs::create_directories(to, ec);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) engine::Log::Error("FileUtility.CopyFolder " + from + ": " + ec.message());
}

void FileUtility::DeleteFolder(std::string_view path) {
    std::string full = Resolve(path);
    if (!full.empty()) IOExtentions::DeleteDirIfExists(full);
}

std::string FileUtility::GetFullAssetPath(std::string_view name) {
    return "Assets/" + std::string(name);
}

std::string FileUtility::GetFullResourcePath(std::string_view name) {
    return name.empty() ? "Assets/Resources" : "Assets/Resources/" + std::string(name);
}

bool FileUtility::WalkFolder(std::string_view path, const std::function<void(const std::string&)>& handler,
                             bool isResourcePath) {
    std::string folder = isResourcePath ? GetFullResourcePath(path) : GetFullAssetPath(path);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    if (!handler) return true;
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".csv") files.push_back(it->path().generic_string());
    std::sort(files.begin(), files.end());  // a stable order, whatever the file system gives
    for (const auto& f : files) handler(f);
    return true;
}

}  // namespace game
