#pragma once

#include "tests/support/TestData.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace testsupport {

// The fields a pinned hash is made of, in the order they went into it, so that a pin that moves names the first
// field that changed and not only the new number. The pinned state's fields are recorded in
// app/tests/data/pins/<name>.txt, one "label: value" a line; a run with GAME_WRITE_PINS=1 writes the record of each
// pin that holds (after a pin is moved on purpose, run once so to record the new state).
class PinnedFields {
public:
    // `records`: where the records are kept (a test of this class's own gives a scratch folder).
    explicit PinnedFields(std::filesystem::path records = SourceRoot() / "app/tests/data/pins")
        : records_(std::move(records)) {}

    template <class T>
    void Add(std::string_view label, const T& value) {
        lines_.push_back(fmt::format("{}: {}", label, value));
    }
    const std::vector<std::string>& lines() const { return lines_; }
    // Mixes `value` into the FNV-1a hash `h` and keeps it under `label`.
    template <class T>
    requires std::is_integral_v<T>
    void Mix(std::uint64_t& h, std::string_view label, T value) {
        Add(label, value);
        h = (h ^ static_cast<std::uint64_t>(value)) * 1099511628211ull;
    }

    // Empty when `hash` is `pin`; otherwise says how it moved, naming the first field that differs from the record
    // (a test expects it empty: `EXPECT_EQ(fields.Moved(...), "")`).
    std::string Moved(std::string_view name, std::uint64_t hash, std::uint64_t pin) const {
        const std::filesystem::path record = records_ / (std::string(name) + ".txt");
        if (hash == pin) {
            if (const char* write = std::getenv("GAME_WRITE_PINS"); write && *write) {
                std::filesystem::create_directories(record.parent_path());
                std::ofstream out(record, std::ios::binary | std::ios::trunc);
                for (const std::string& line : lines_) out << line << '\n';
            }
            return {};
        }
        std::ostringstream failure;
        failure << "the pinned hash " << name << " moved: " << pin << " is now " << hash << "; ";
        std::vector<std::string> pinned;
        std::istringstream in(ReadTextFile(record));
        for (std::string line; std::getline(in, line);) pinned.push_back(line);
        if (pinned.empty()) {
            failure << "no fields are recorded for it (" << record.string()
                    << "; GAME_WRITE_PINS=1 at the pinned state writes them)";
            return failure.str();
        }
        for (std::size_t i = 0; i < lines_.size() || i < pinned.size(); ++i) {
            const std::string was = i < pinned.size() ? pinned[i] : "(none)";
            const std::string now = i < lines_.size() ? lines_[i] : "(none)";
            if (was != now) {
                failure << "the first field that differs (" << i + 1 << " of " << pinned.size() << " recorded) was \""
                        << was << "\" and is now \"" << now << "\"";
                return failure.str();
            }
        }
        failure << "every recorded field is the same (the record is older than the pin?)";
        return failure.str();
    }

private:
    std::filesystem::path records_;
    std::vector<std::string> lines_;
};

}  // namespace testsupport
