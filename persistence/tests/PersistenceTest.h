#pragma once

#include "persistence/ArchiveBase.h"
#include "platform/engine/Files.h"
#include "tests/support/SdkBridgeTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace game {

// A persistence test: its own persistent folder, the fake SDK recording analytics events, the device clock at a
// fixed instant in UTC. Files are named inside "GameArchives/".
class PersistenceTest : public testsupport::SdkBridgeTest {
protected:
    void SetUp() override {
        testsupport::SdkBridgeTest::SetUp();
        UseFakeSdk();
        NimboSdk::Instance().Init();
        // Device flushes change nothing a test can see (the fault hook still meets every step); the write
        // benchmarks measure them.
        engine::Files::SetFlushEnabled(false);
    }

    std::filesystem::path ArchiveFile(const std::string& name) const {
        return dir_ / std::string(ArchiveBase::kFolder) / name;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(ArchiveFile(name)); }
    std::string Read(const std::string& name) const {
        std::ifstream in(ArchiveFile(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A copy as an older build (or a hand) wrote it: no digest beside it.
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(ArchiveFile(name).parent_path());
        std::ofstream(ArchiveFile(name), std::ios::binary) << text;
        std::filesystem::remove(ArchiveFile(name + ".sha256"));
    }
    // The copy's bytes changed behind the game's back (its digest, if any, left as it was). Written as a new file:
    // another copy may be a link to the same content.
    void Damage(const std::string& name, const std::string& text) const {
        std::filesystem::remove(ArchiveFile(name));
        std::ofstream(ArchiveFile(name), std::ios::binary) << text;
    }
    void Remove(const std::string& name) const { std::filesystem::remove(ArchiveFile(name)); }

    // Names of the analytics events sent so far.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& call : fake->CallsTo("trackEvent"))
            if (!call.args.empty())
                if (const auto* s = std::get_if<std::string>(&call.args[0])) names.push_back(*s);
        return names;
    }
    bool EventSent(const std::string& name) const {
        const auto names = Events();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

}  // namespace game
