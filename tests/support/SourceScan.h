#pragma once

#include "tests/support/TestData.h"

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reading the game's own sources in tests that hold how the code names things (groups, windows).
namespace testsupport {

// Each .cpp and .h under `dir` (a folder of the source root), their tests, benchmarks and fuzz targets left out;
// `where` is the path from the source root.
inline void ForEachGameSource(const std::filesystem::path& dir,
                              const std::function<void(const std::string& where, const std::string& text)>& visit) {
    namespace fs = std::filesystem;
    const fs::path root = SourceRoot();
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root / dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string leaf = it->path().filename().string();
        if (it->is_directory()) {
            if (leaf.starts_with(".") || leaf == "build" || leaf == "tests" || leaf == "bench" || leaf == "fuzz")
                it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        visit(fs::relative(it->path(), root).generic_string(), ReadTextFile(it->path()));
    }
}

// `text` with its comments blanked to spaces, line breaks kept, so positions and line numbers still hold; string,
// raw string and character literals stay as written.
inline std::string WithoutComments(std::string text) {
    const auto ident = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"' && (i == 0 || !ident(text[i - 1]))) {
            const std::size_t paren = text.find('(', i + 2);
            if (paren == std::string::npos) break;
            const std::string close = ")" + text.substr(i + 2, paren - i - 2) + "\"";
            const std::size_t end = text.find(close, paren);
            if (end == std::string::npos) break;
            i = end + close.size() - 1;
        } else if (c == '"' || (c == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            for (++i; i < text.size() && text[i] != c && text[i] != '\n'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*')) {
            const bool line = text[i + 1] == '/';
            for (; i < text.size(); ++i) {
                if (line && text[i] == '\n') break;
                if (!line && text.compare(i, 2, "*/") == 0) {
                    text[i] = text[i + 1] = ' ';
                    ++i;
                    break;
                }
                if (text[i] != '\n') text[i] = ' ';
            }
        }
    }
    return text;
}

// The line, from 1, of position `at`.
inline int LineAt(const std::string& text, std::size_t at) {
    int line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) line += text[i] == '\n';
    return line;
}

// The arguments of the call whose opening parenthesis is at `open`, split at the top-level commas and trimmed.
inline std::vector<std::string> CallArguments(const std::string& text, std::size_t open) {
    std::vector<std::string> args(1);
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            args.back() += c;
            if (c == '\\' && i + 1 < text.size()) args.back() += text[++i];
            if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') quoted = true;
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (depth-- == 0) break;
        }
        if (c == ',' && depth == 0) {
            args.emplace_back();
            continue;
        }
        args.back() += c;
    }
    for (auto& a : args) {
        const auto first = a.find_first_not_of(" \t\n");
        const auto last = a.find_last_not_of(" \t\n");
        a = first == std::string::npos ? std::string() : a.substr(first, last - first + 1);
    }
    return args;
}

// Each plain string literal (raw strings and character literals skipped): the position of its opening quote and
// its text as written. Comments are read as code, so blank them first.
inline std::vector<std::pair<std::size_t, std::string>> StringLiterals(const std::string& text) {
    const auto ident = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::vector<std::pair<std::size_t, std::string>> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"' && (i == 0 || !ident(text[i - 1]))) {
            const std::size_t paren = text.find('(', i + 2);
            const std::size_t end =
                paren == std::string::npos ? paren : text.find(")" + text.substr(i + 2, paren - i - 2) + "\"", paren);
            if (end == std::string::npos) break;
            i = end + paren - i - 1;
        } else if (c == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(text[i - 1])))) {
            for (++i; i < text.size() && text[i] != '\'' && text[i] != '\n'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '"') {
            const std::size_t at = i;
            for (++i; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i)
                if (text[i] == '\\') ++i;
            if (i >= text.size()) break;
            found.emplace_back(at, text.substr(at + 1, i - at - 1));
        }
    }
    return found;
}

// The string literals that are a whole argument on their own ("x" between an opening parenthesis or a comma and a
// comma or a closing parenthesis).
inline std::vector<std::pair<std::size_t, std::string>> LiteralArguments(const std::string& text) {
    std::vector<std::pair<std::size_t, std::string>> found;
    for (auto& [at, literal] : StringLiterals(text)) {
        const std::size_t before = at == 0 ? std::string::npos : text.find_last_not_of(" \t\n", at - 1);
        const std::size_t after = text.find_first_not_of(" \t\n", at + literal.size() + 2);
        const bool opens = before != std::string::npos && (text[before] == '(' || text[before] == ',');
        const bool closes = after != std::string::npos && (text[after] == ')' || text[after] == ',');
        if (opens && closes) found.emplace_back(at, std::move(literal));
    }
    return found;
}

// Where `name` is called (the position of its opening parenthesis, past any template arguments), a whole word only.
inline std::vector<std::size_t> CallsOf(const std::string& text, std::string_view name) {
    const auto ident = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::vector<std::size_t> opens;
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        if ((at > 0 && ident(text[at - 1])) || (at + name.size() < text.size() && ident(text[at + name.size()])))
            continue;
        std::size_t i = text.find_first_not_of(" \t\n", at + name.size());
        if (i != std::string::npos && text[i] == '<') {
            int depth = 0;
            for (; i < text.size(); ++i) {
                if (text[i] == '<') ++depth;
                if (text[i] == '>' && --depth == 0) break;
            }
            i = text.find_first_not_of(" \t\n", i + 1);
        }
        if (i != std::string::npos && text[i] == '(') opens.push_back(i);
    }
    return opens;
}

}  // namespace testsupport
