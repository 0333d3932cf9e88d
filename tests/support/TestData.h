#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace testsupport {

// The source tree's root; a module's own test data lives in <module>/tests/data/ below it.
std::filesystem::path SourceRoot();

// The packaged resource root the game ships: $GAME_RES_ROOT when set (CTest sets it), else the source tree's res/.
inline std::filesystem::path PackagedResRoot() {
    if (const char* env = std::getenv("GAME_RES_ROOT"); env && *env) return env;
    return SourceRoot() / "res";
}

// A whole file as text; empty when it cannot be read.
inline std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A packaged file by its path under the root, extension included ("__UI__/TudorLayer.json").
inline std::string ReadPackagedText(std::string_view relativePath) {
    return ReadTextFile(PackagedResRoot() / relativePath);
}

// A file of the tests' own data by its path from the source root ("platform/ui/tests/data/UI_SampleDialog.json").
inline std::string ReadTestData(std::string_view relativePath) {
    return ReadTextFile(SourceRoot() / relativePath);
}

}  // namespace testsupport
