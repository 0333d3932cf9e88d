// Packs the authored clip descriptions (<folder>/*.clip.json) into the binary clip files the game loads
// (<folder>/<name>.bytes), or checks that every packed file matches its description.
//
//   clip_pack [--check] <folder>

#include "tools/clip/ClipDescription.h"
#include "tools/clip/ClipWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffix = ".clip.json";

// Binary mode keeps the bytes as they are on disk, which the comparison in check mode depends on.
// An empty file reads as success with empty text.
bool ReadFile(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    bool check = false;
    fs::path folder;
    // Any argument other than --check is taken as the folder, and the last one given wins.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else
            folder = arg;
    }
    if (folder.empty()) {
        std::cerr << "usage: clip_pack [--check] <folder>\n";
        return 2;
    }
    std::vector<fs::path> sources;
    std::error_code ec;
    // With the error code overload, a folder that cannot be opened gives an empty range, so the
    // loop is skipped and the reason is reported below it.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The strict size test demands at least one character before the suffix, so that the
        // packed file has a name.
        if (entry.is_regular_file() && name.size() > kSuffix.size() && name.ends_with(kSuffix))
            sources.push_back(entry.path());
    }
    if (ec) {
        std::cerr << "clip_pack: cannot list " << folder << ": " << ec.message() << "\n";
        return 1;
    }
    // Directory order is unspecified; sorting makes the messages come out in the same order on
    // each run.
    std::sort(sources.begin(), sources.end());

    int failures = 0;
    for (const fs::path& source : sources) {
        std::string text;
        std::string error;
        // Parsing without exceptions gives a discarded value for malformed text, the one case
        // where `error` stays empty and the message falls back to "not JSON". An unreadable file
        // becomes a null value, which FromJson rejects because it is not an object.
        nlohmann::json j = ReadFile(source, text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
        auto clip = j.is_discarded() ? std::nullopt : game::ClipDescription::FromJson(j, error);
        if (!clip) {
            std::cerr << "clip_pack: " << source.string() << ": " << (error.empty() ? "not JSON" : error) << "\n";
            ++failures;
            continue;
        }
        const std::string name = source.filename().string();
        // "run.clip.json" is packed into "run.bytes" in the same folder.
        const fs::path packed = folder / (name.substr(0, name.size() - kSuffix.size()) + ".bytes");
        const std::string bytes = game::ClipWriter::Write(*clip);
        if (check) {
            std::string current;
            // A packed file that is missing or cannot be opened counts as stale too. Check mode
            // writes nothing.
            if (!ReadFile(packed, current) || current != bytes) {
                std::cerr << "clip_pack: " << packed.string() << " is stale; run the clip_write target\n";
                ++failures;
            }
            continue;
        }
        std::ofstream out(packed, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "clip_pack: cannot write " << packed.string() << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
