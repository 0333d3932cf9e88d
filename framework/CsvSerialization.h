#pragma once

#include "framework/TextPattern.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

// Rows of a localisation-style table: key → cells, kept in the order keys first appeared (a repeated key
// replaces its row in place), so a table written back keeps its layout.
class CsvTable {
public:
    using Cells = std::vector<std::string>;

    const Cells* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Set(const std::string& key, Cells cells);
    void Clear();
    bool empty() const { return rows_.empty(); }
    std::size_t size() const { return rows_.size(); }
    const std::vector<std::pair<std::string, Cells>>& rows() const { return rows_; }
    std::vector<std::pair<std::string, Cells>>& rows() { return rows_; }

private:
    std::vector<std::pair<std::string, Cells>> rows_;
    std::unordered_map<std::string, std::size_t> index_;
};

// The CSV reader of the localisation tables. A field starts at the line start or after a comma and is either a
// double-quoted run (two quotes stand for one) or a run of non-commas; a quoted field cannot span lines.
class CsvSerialization {
public:
    CsvSerialization();
    ~CsvSerialization();
    CsvSerialization(const CsvSerialization&) = delete;
    CsvSerialization& operator=(const CsvSerialization&) = delete;

    // Clears `table`, then fills it: lines end at CR, LF or CRLF; lines without fields or with an empty key are
    // skipped; the first kept line fixes the column count and every other line is fitted to it.
    void Deserialize(std::string_view text, CsvTable& table);
    // Appends each non-empty line's fields as they are.
    void DeserializeAsArray(std::string_view text, std::vector<std::vector<std::string>>& list);
    // The fields of one line (valid until the next call).
    const std::vector<std::string>& ParseLine(std::string_view line);

    // Lines as a text reader gives them: CR, LF and CRLF end a line; no empty line after a final terminator.
    static std::vector<std::string_view> SplitLines(std::string_view text);

private:
    std::unique_ptr<TextPattern> regex_;
    std::vector<std::string> tokens_;
};

}  // namespace game
