#include "framework/IOExtentions.h"

#include "platform/engine/Log.h"
#include "platform/engine/RegularFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace game {
namespace {

void Report(const char* what, const std::string& path, const std::error_code& ec) {
    if (ec) engine::Log::Error(std::string("IOExtentions.") + what + " " + path + ": " + ec.message());
}

}  // namespace

std::string IOExtentions::CreateDirIfNotExists(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) fs::create_directories(dir, ec);
    Report("CreateDirIfNotExists", dir, ec);
    return dir;
}

void IOExtentions::DeleteDirIfExists(const std::string& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) fs::remove_all(dir, ec);
    Report("DeleteDirIfExists", dir, ec);
}

void IOExtentions::EmptyDirIfExists(const std::string& dir) {
    DeleteDirIfExists(dir);
    CreateDirIfNotExists(dir);
}

bool IOExtentions::DeleteFileIfExists(const std::string& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    bool removed = fs::remove(file, ec);
    Report("DeleteFileIfExists", file, ec);
    return removed && !ec;
}

std::string IOExtentions::CombinePath(std::string_view a, std::string_view b) {
    return (fs::path(a) / fs::path(b)).string();
}

bool IOExtentions::ReadAllText(const std::string& path, std::string& text) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return false;
    std::string why;
    auto bytes = engine::RegularFile::Read(path, &why);
    if (!bytes) {
        // A FIFO or a folder in the file's place reads as no file.
        engine::Log::Warning("IOExtentions.ReadAllText: cannot read " + path + ": " + why);
        return false;
    }
    text = std::move(*bytes);
    return true;
}

bool IOExtentions::WriteAllText(const std::string& path, std::string_view text) {
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) {
            engine::Log::Error("IOExtentions.WriteAllText: cannot write " + temp);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    Report("WriteAllText", path, ec);
    return !ec;
}

bool IOExtentions::IsSafeRelativePath(std::string_view path) {
    std::string unified(path);
    std::replace(unified.begin(), unified.end(), '\\', '/');  // a Windows-style ".." counts too
    fs::path p(unified);
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace game
