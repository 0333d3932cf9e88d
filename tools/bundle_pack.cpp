// Writes asset bundles from folders and prints their MD5s, or checks that written bundles and the lists that
// name them are up to date.
//
//   bundle_pack [--check] [--prefix P] [--out DIR] [--list LIST.json] NAME=PATH...
//
// A PATH that is a folder is packed into DIR/NAME.ab; a PATH that is a file stands for itself (a list may name
// packaged content by the MD5 of its file). Each entry prints "NAME MD5 SIZE". With --list the list's
// "abVersions" and "abSizes" take the entries' versions and sizes. --check writes nothing and fails when a bundle
// or the list would change.

#include "tools/bundle/BundlePacker.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::cerr << "usage: bundle_pack [--check] [--prefix P] [--out DIR] [--list LIST.json] NAME=PATH...\n";
    return 2;
}

std::string ReadFile(const fs::path& p, bool& ok) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    ok = static_cast<bool>(in);
    return s.str();
}

// Writes or, when checking, compares; false on a difference or a failure.
bool Emit(const fs::path& target, const std::string& bytes, bool check) {
    bool ok = false;
    if (check) {
        const std::string current = ReadFile(target, ok);
        if (ok && current == bytes) return true;
        std::cerr << target.string() << ": out of date; run the bundles_write target\n";
        return false;
    }
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) std::cerr << target.string() << ": cannot write\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::string prefix = game::BundlePacker::kDefaultPrefix;
    fs::path out = ".";
    fs::path list;
    std::vector<std::pair<std::string, fs::path>> entries;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (arg == "--prefix" && i + 1 < argc) {
            prefix = argv[++i];
        } else if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--list" && i + 1 < argc) {
            list = argv[++i];
        } else if (const auto eq = arg.find('='); eq != std::string::npos && eq > 0) {
            entries.emplace_back(arg.substr(0, eq), arg.substr(eq + 1));
        } else {
            return Usage();
        }
    }
    if (entries.empty()) return Usage();

    int failures = 0;
    std::vector<game::BundlePacker::ListEntry> listed;
    for (const auto& [name, path] : entries) {
        std::string bytes;
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            std::vector<std::string> errors;
            if (!game::BundlePacker::Pack(path, name, prefix, bytes, errors)) {
                for (const auto& e : errors) std::cerr << e << "\n";
                ++failures;
                continue;
            }
            if (!Emit(out / (name + ".ab"), bytes, check)) ++failures;
        } else {
            bool ok = false;
            bytes = ReadFile(path, ok);
            if (!ok) {
                std::cerr << path.string() << ": cannot read\n";
                ++failures;
                continue;
            }
        }
        const std::string md5 = game::BundlePacker::Md5(bytes);
        std::cout << name << " " << md5 << " " << bytes.size() << "\n";
        listed.push_back({name, md5, bytes.size()});
    }
    if (!list.empty()) {
        bool exists = false;
        const std::string current = ReadFile(list, exists);
        std::string updated;
        std::vector<std::string> errors;
        if (!game::BundlePacker::UpdateList(exists ? current : std::string(), listed, updated, errors)) {
            for (const auto& e : errors) std::cerr << list.string() << ": " << e << "\n";
            ++failures;
        } else if (!Emit(list, updated, check)) {
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
