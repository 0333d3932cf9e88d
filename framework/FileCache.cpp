#include "framework/FileCache.h"

#include "framework/IOExtentions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace game {

std::string FileCache::SAVE_PATH() {
    std::string path = engine::Application::persistentDataPath() + "/ZEREVADEZ";
    IOExtentions::CreateDirIfNotExists(path);
    return path;
}

std::string FileCache::getFullPath(std::string_view fileName) {
    if (!fileName.empty() && fileName.front() == '/') fileName.remove_prefix(1);
    if (!IOExtentions::IsSafeRelativePath(fileName)) {
        engine::Log::Warning("FileCache: refused file name " + std::string(fileName));
        return {};
    }
    return SAVE_PATH() + "/" + std::string(fileName);
}

std::string FileCache::LoadString(std::string_view fileName, std::string_view defaultContents) {
    if (fileName.empty()) return std::string(defaultContents);
    std::string path = getFullPath(fileName);
    std::string text;
    if (path.empty() || !IOExtentions::ReadAllText(path, text)) return std::string(defaultContents);
    return text;
}

void FileCache::SaveString(std::string_view fileName, std::string_view contents) {
    if (fileName.empty() || contents.empty()) return;
    std::string path = getFullPath(fileName);
    if (!path.empty()) IOExtentions::WriteAllText(path, contents);
}

}  // namespace game
