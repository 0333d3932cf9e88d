#pragma once

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

// The resource root of a fuzz target that reads its input from a file: the packaged resources, linked and
// never written, and a real folder `ownFolder` (or the root itself when empty) where the target writes the
// file under test. So a fuzzed scene or asset can name every packaged asset, as the shipped ones do. Made
// once per process; its folder is removed at exit without touching the engine, whose state may be gone.
class FuzzResRoot {
public:
    explicit FuzzResRoot(const std::string& ownFolder = {}) : dir_(FuzzTempDir("fuzz_res")) {
        namespace fs = std::filesystem;
        const fs::path packaged = fs::absolute(engine::Resources::Root());
        std::error_code ec;
        fs::remove_all(dir_, ec);
        fs::create_directories(dir_ / ownFolder);
        for (const auto& entry : fs::directory_iterator(packaged, ec))
            if (entry.path().filename() != ownFolder)
                fs::create_directory_symlink(entry.path(), dir_ / entry.path().filename(), ec);
        if (!ownFolder.empty())
            for (const auto& entry : fs::directory_iterator(packaged / ownFolder, ec))
                fs::create_symlink(entry.path(), dir_ / ownFolder / entry.path().filename(), ec);
        engine::Resources::SetRoot(dir_.string());
    }
    ~FuzzResRoot() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    FuzzResRoot(const FuzzResRoot&) = delete;
    FuzzResRoot& operator=(const FuzzResRoot&) = delete;

    // `relativePath` with its extension, inside `ownFolder`.
    void Write(const std::string& relativePath, std::string_view text) const {
        std::ofstream(dir_ / relativePath, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }

private:
    std::filesystem::path dir_;
};

// For fuzz targets that read packaged assets: writes the input as `file` under a private resource root
// (made, with a quiet console, on first use).
inline void WriteFuzzResource(const std::uint8_t* data, std::size_t size, const std::string& file) {
    static const FuzzResRoot root = [] {
        engine::Log::SetConsole(false);
        return FuzzResRoot();
    }();
    root.Write(file, std::string_view(reinterpret_cast<const char*>(data), size));
}

}  // namespace testsupport
