#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace testsupport {

// For fuzz targets that read saved files: writes the input as `relative` under a private persistent folder (made,
// with a quiet console, on first use) after emptying that folder.
inline void WriteFuzzPersistentFile(const std::uint8_t* data, std::size_t size, const std::string& relative) {
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() / ("fuzz_persistent_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Log::SetConsole(false);
        engine::Application::SetPersistentDataPath(dir.string());
        return dir;
    }();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) std::filesystem::remove_all(entry, ec);
    const auto path = root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace testsupport
