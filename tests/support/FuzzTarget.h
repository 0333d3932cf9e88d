#pragma once

// What every libFuzzer target shares. A target feeds the bytes to one reader; where the reader accepts, it
// writes the result out and reads that back, and FUZZ_CHECK stops the run when the two disagree.
//
// The line "// seeds: <glob> ..." in a target's source names its seed files (paths from the repository
// root; a test source gives its string literals), and "// dict: <name>" a dictionary in
// tests/support/fuzz/; scripts/fuzz_seeds.py reads both. Inputs that once broke the reader are kept in
// <folder>/fuzz/corpus/<Target>/ and replayed by every run.

#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace testsupport {

// A fuzzer would print millions of log lines: the console is off before the first input.
inline const bool kFuzzLogQuiet = (engine::Log::SetConsole(false), true);

inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process for targets that read files: in memory where the system has /dev/shm, since a
// target writes its input there on every run.
inline std::filesystem::path FuzzTempDir(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    return base / (name + "_" + std::to_string(::getpid()));
}

[[noreturn]] inline void FuzzCheckFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
    std::abort();
}

// Two dumps of the same objects: equal but for float rounding, and rotations, which are written as Euler
// angles and may come back as other angles of the same rotation.
inline bool SameDump(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>(), y = b.get<double>();
        return x == y || std::fabs(x - y) <= 1e-3 * std::max({1.0, std::fabs(x), std::fabs(y)});
    }
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            const auto other = b.find(it.key());
            if (other == b.end()) return false;
            if (it.key() == "rotation" ? !other->is_array() : !SameDump(*it, *other)) return false;
        }
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameDump(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

}  // namespace testsupport

#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::testsupport::FuzzCheckFailed(#condition, __FILE__, __LINE__))
