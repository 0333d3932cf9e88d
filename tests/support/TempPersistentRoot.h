/*
 * Points the engine's persistent data path at a fresh folder under the system's temp directory for
 * the lifetime of the object, then puts the old path back. The file helpers work on paths relative
 * to that folder. The engine's path is shared by the whole process, so objects that overlap must
 * be destroyed in reverse order of creation.
 */
#pragma once

#include "platform/engine/Application.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace testsupport {

// A private persistent-data folder for one test (saves, preferences): the previous folder restored and this one
// removed at the end.
class TempPersistentRoot {
public:
    TempPersistentRoot() {
        static std::atomic<int> counter{0};
        // The process id separates test programs running at once, the counter objects within one:
        // persistent_4321_0, then persistent_4321_1.
        dir_ = std::filesystem::temp_directory_path() /
               ("persistent_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // Process ids are reused, so a crashed run may have left this folder behind with files in
        // it.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_ = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(dir_.string());
    }
    ~TempPersistentRoot() {
        engine::Application::SetPersistentDataPath(previous_);
        // With an error code a failed removal does not throw, which in a destructor would end the
        // program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempPersistentRoot(const TempPersistentRoot&) = delete;
    TempPersistentRoot& operator=(const TempPersistentRoot&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path Path(const std::string& relative) const { return dir_ / relative; }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(Path(relative)); }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories(Path(relative).parent_path());
        std::ofstream(Path(relative), std::ios::binary) << text;
    }
    // A missing file reads as an empty string; Exists tells the two apart.
    std::string Read(const std::string& relative) const {
        std::ifstream in(Path(relative), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path dir_;
    std::string previous_;
};

}  // namespace testsupport
