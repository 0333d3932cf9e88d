#pragma once

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace testsupport {

// For fuzz targets that read packaged assets: writes the input as `file` under a private resource
// root (made, with a quiet console, on first use).
inline void WriteFuzzResource(const std::uint8_t* data, std::size_t size, const std::string& file) {
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() / ("fuzz_res_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Log::SetConsole(false);
        engine::Resources::SetRoot(dir.string());
        return dir;
    }();
    std::ofstream(root / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace testsupport
