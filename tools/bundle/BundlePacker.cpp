/*
 * Packs a folder into one JSON document, computes the MD5 of such bytes, and records versions and
 * sizes in a bundle list. Pack collects the files in a sorted map before it builds the document.
 * Md5 and UpdateList work purely on text in memory, so the caller does the file writing and
 * carries the digest and size from one step to the next. Failures come back as lines in the
 * caller's error list or, from Md5, as an empty string.
 */
#include "tools/bundle/BundlePacker.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace game {
namespace {

namespace fs = std::filesystem;

// An empty file succeeds with empty text; a file that cannot be opened fails.
bool ReadAll(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return static_cast<bool>(in) || in.eof();
}

}  // namespace

bool BundlePacker::Pack(const fs::path& folder, const std::string& bundleName, const std::string& prefix,
                        std::string& bytes, std::vector<std::string>& errors) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        errors.push_back(folder.string() + ": not a folder");
        return false;
    }
    // Directory iteration has no fixed order; the map sorts the names.
    std::map<std::string, nlohmann::json> entries;
    bool ok = true;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string relative = fs::relative(it->path(), folder, ec).generic_string();
        std::string content;
        if (!ReadAll(it->path(), content)) {
            errors.push_back(it->path().string() + ": cannot read");
            // The walk goes on after a bad file, so one run reports the others as well.
            ok = false;
            continue;
        }
        // The length test keeps a top-level file named just ".json" from ending up with no name;
        // it goes in as text.
        if (relative.size() > 5 && relative.ends_with(".json")) {
            // With exceptions turned off, bad input gives a discarded value, tested next.
            nlohmann::json doc = nlohmann::json::parse(content, nullptr, false);
            if (doc.is_discarded()) {
                errors.push_back(it->path().string() + ": not valid JSON");
                ok = false;
                continue;
            }
            relative.resize(relative.size() - 5);
            entries[prefix + relative] = std::move(doc);
        } else {
            entries[prefix + relative] = content;
        }
    }
    if (ec) {
        errors.push_back(folder.string() + ": " + ec.message());
        return false;
    }
    if (!ok) return false;
    nlohmann::json assets = nlohmann::json::object();
    for (auto& [name, doc] : entries) assets[name] = std::move(doc);
    bytes = nlohmann::json{{"$bundle", bundleName}, {"assets", std::move(assets)}}.dump() + "\n";
    return true;
}

std::string BundlePacker::Md5(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0xAF becomes "AF".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

bool BundlePacker::UpdateList(const std::string& list, const std::vector<ListEntry>& entries, std::string& out,
                              std::vector<std::string>& errors) {
    // The ordered type keeps the members in the order of the given text; the plain one would sort
    // them.
    nlohmann::ordered_json doc =
        list.empty() ? nlohmann::ordered_json::object() : nlohmann::ordered_json::parse(list, nullptr, false);
    // Text that does not parse gives a discarded value, which is not an object either, so this
    // covers both cases.
    if (!doc.is_object()) {
        errors.push_back("the bundle list is not a JSON object");
        return false;
    }
    if (!doc.contains("assetVersion")) doc["assetVersion"] = "1";
    // Indexing a missing member creates it as null, so one test handles both a missing member and
    // one of the wrong type.
    for (const char* member : {"abVersions", "abSizes"})
        if (!doc[member].is_object()) doc[member] = nlohmann::ordered_json::object();
    for (const ListEntry& e : entries) {
        doc["abVersions"][e.name] = e.version;
        // Sizes are stored as text: 2048 becomes "2048". If a name is repeated in the entries, the
        // last one stands.
        doc["abSizes"][e.name] = std::to_string(e.size);
    }
    if (!doc.contains("StageDependence")) doc["StageDependence"] = nlohmann::ordered_json::object();
    out = doc.dump(2) + "\n";
    return true;
}

}  // namespace game
