#pragma once

#include "platform/engine/Resources.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace testsupport {

// A private packaged-resource root for one test: files written from inline text,
// the previous root restored and the folder removed at the end.
class TempResRoot {
public:
    TempResRoot() {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("res_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
        previous_ = engine::Resources::Root();
        engine::Resources::SetRoot(dir_.string());
    }
    ~TempResRoot() {
        engine::Resources::SetRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempResRoot(const TempResRoot&) = delete;
    TempResRoot& operator=(const TempResRoot&) = delete;

    // `relativePath` with its extension ("VELKData/UI_LayerRegisterData.json").
    void Write(const std::string& relativePath, const std::string& text) const {
        auto path = dir_ / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::string previous_;
};

}  // namespace testsupport
