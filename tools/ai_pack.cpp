// Writes the AI record (an AIDataStruct JSON file) in the library's stream form, or checks that the stream file
// matches the record.
//
//   ai_pack [--check] <record.json> <stream.bytes>

#include "tools/ai/AIStreamWriter.h"

#include "framework/data/AIDataStruct.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    // The option may stand before, between or after the two paths; every other argument counts as
    // a path.
    bool check = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else
            files.emplace_back(arg);
    }
    if (files.size() != 2 || files[0].extension() != ".json") {
        std::cerr << "usage: ai_pack [--check] <record.json> <stream.bytes>\n";
        // Exit code 2 means wrong usage, 1 a failed run or a failed check, and 0 success.
        return 2;
    }
    engine::Log::SetConsole(true);
    // The loader finds assets by name below its root, so the path is split: "data/ai.json" gives
    // the root "data" and the name "ai". This is why the extension was checked above.
    engine::Resources::SetRoot(files[0].parent_path().string());
    const engine::Ref<game::AIDataStruct> record =
        engine::Resources::Load<game::AIDataStruct>(files[0].stem().string());
    if (!record) {
        std::cerr << "ai_pack: " << files[0].string() << " is not an AIDataStruct record\n";
        return 1;
    }
    std::string error;
    // Encoding is finished before the output file is opened, so a record that cannot be written
    // leaves the existing stream file as it was.
    const auto bytes = game::AIStreamWriter::Write(*record.get(), error);
    if (!bytes) {
        std::cerr << "ai_pack: " << files[0].string() << ": " << error << "\n";
        return 1;
    }
    if (check) {
        std::ifstream in(files[1], std::ios::binary);
        std::ostringstream current;
        current << in.rdbuf();
        // A stream file that cannot be opened counts as stale too, so a check fails when the file
        // has not been written yet.
        if (!in || current.str() != *bytes) {
            std::cerr << "ai_pack: " << files[1].string() << " is stale; run the ai_write target\n";
            return 1;
        }
        return 0;
    }
    std::ofstream out(files[1], std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    if (!out) {
        std::cerr << "ai_pack: cannot write " << files[1].string() << "\n";
        return 1;
    }
    return 0;
}
