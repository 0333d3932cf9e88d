/*
 * Turns CSV text into a keyed table or a plain list of rows. The text is split into lines, then
 * ParseLine finds each field with one stored pattern and unquotes it into the reused tokens_
 * buffer. Both callers copy that buffer before the next line overwrites it.
 */
#include "framework/CsvSerialization.h"

#include "platform/engine/Log.h"
#include "platform/engine/TextLines.h"

namespace game {
namespace {

// The quoted alternative is tried first, so a comma between quote marks does not split: "a,b",c
// gives two fields.
constexpr std::string_view kFieldPattern = R"((?<=^|,)("(?:[^"]|"")*"|[^,]*))";

std::string_view TrimSpace(std::string_view s) {
    auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!s.empty() && ws(s.front())) s.remove_prefix(1);
    while (!s.empty() && ws(s.back())) s.remove_suffix(1);
    return s;
}

std::string Unquote(std::string_view raw) {
    // Trimming comes before the quote marks are removed, so spaces inside them survive.
    std::string_view f = TrimSpace(raw);
    // A lone quote mark is not a quoted field: it needs an opening and a closing mark.
    if (f.size() >= 2 && f.front() == '"' && f.back() == '"') f = f.substr(1, f.size() - 2);
    std::string out;
    out.reserve(f.size());
    for (std::size_t i = 0; i < f.size(); ++i) {
        out.push_back(f[i]);
        // Skips the second mark of a doubled pair, in unquoted fields too: a""b becomes a"b.
        if (f[i] == '"' && i + 1 < f.size() && f[i + 1] == '"') ++i;
    }
    return out;
}

}  // namespace

const CsvTable::Cells* CsvTable::Find(std::string_view key) const {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &rows_[it->second].second;
}

void CsvTable::Set(const std::string& key, Cells cells) {
    // For a new key, rows_.size() is the position the row is about to take, so it is read before
    // the append.
    auto [it, added] = index_.try_emplace(key, rows_.size());
    if (added)
        rows_.emplace_back(key, std::move(cells));
    else
        rows_[it->second].second = std::move(cells);
}

void CsvTable::Clear() {
    rows_.clear();
    index_.clear();
}

CsvSerialization::CsvSerialization() : regex_(std::make_unique<TextPattern>(kFieldPattern)) {
    tokens_.reserve(8);
}

CsvSerialization::~CsvSerialization() = default;

const std::vector<std::string>& CsvSerialization::ParseLine(std::string_view line) {
    tokens_.clear();
    if (!regex_->valid()) return tokens_;
    std::size_t start = 0;
    std::pair<std::size_t, std::size_t> m;
    // The test is <= so that an empty last field is still found: the line a, gives "a" and "".
    while (start <= line.size() && regex_->Find(line, start, m)) {
        tokens_.push_back(Unquote(line.substr(m.first, m.second - m.first)));
        // An empty match only happens before a comma or at the end: step over it.
        start = m.second > m.first ? m.second : m.second + 1;
    }
    return tokens_;
}

std::vector<std::string_view> CsvSerialization::SplitLines(std::string_view text) {
    return engine::SplitLines(text);
}

void CsvSerialization::Deserialize(std::string_view text, CsvTable& table) {
    table.Clear();
    std::size_t columns = 0;
    for (std::string_view line : SplitLines(text)) {
        std::vector<std::string> fields = ParseLine(line);
        if (fields.empty() || fields[0].empty()) continue;
        if (columns == 0) {
            columns = fields.size();
        }
        // With three columns, k,a is stored as k → {a, k} and k,a,b,c as k → {a, b}.
        if (fields.size() > columns) fields.resize(columns);
        while (fields.size() < columns) fields.push_back(fields[0]);
        std::string key = fields[0];
        table.Set(key, std::vector<std::string>(std::make_move_iterator(fields.begin() + 1),
                                                std::make_move_iterator(fields.end())));
    }
}

void CsvSerialization::DeserializeAsArray(std::string_view text, std::vector<std::vector<std::string>>& list) {
    for (std::string_view line : SplitLines(text)) {
        if (line.empty()) continue;
        list.push_back(ParseLine(line));
    }
}

}  // namespace game
