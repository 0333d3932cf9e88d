#pragma once

#include "tools/clip/ClipDescription.h"

#include <cstdint>
#include <string>

namespace game {

// Writes a clip description in the packed big-endian layout: the one writer of clip files, used by the
// packing tool and by tests that need a clip of a known shape.
class ClipWriter {
public:
    static std::string Write(const ClipDescription& clip);

    // Big-endian primitives, for tests that build damaged or unusual files by hand.
    static void Byte(std::string& out, int v) { out.push_back(static_cast<char>(v & 0xFF)); }
    static void Int16(std::string& out, int v) {
        Byte(out, v >> 8);
        Byte(out, v);
    }
    static void Int32(std::string& out, std::int64_t v) {
        Int16(out, static_cast<int>(v >> 16));
        Int16(out, static_cast<int>(v & 0xFFFF));
    }
    static void String(std::string& out, const std::string& s) {
        Int16(out, static_cast<int>(s.size()));
        out += s;
    }
};

}  // namespace game
