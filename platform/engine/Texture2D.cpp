#include "platform/engine/Texture2D.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {
namespace {

using Size = std::pair<int, int>;

std::uint32_t BigEndian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::optional<Size> PngSize(std::string_view b) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR") return std::nullopt;
    return Size{static_cast<int>(BigEndian(b, 16, 4)), static_cast<int>(BigEndian(b, 20, 4))};
}

// Walks the segments to the first start-of-frame marker, which holds the size.
std::optional<Size> JpegSize(std::string_view b) {
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 9 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(b[at + 1]);
        const std::size_t length = BigEndian(b, at + 2, 2);
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame)
            return Size{static_cast<int>(BigEndian(b, at + 7, 2)), static_cast<int>(BigEndian(b, at + 5, 2))};
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

std::uint32_t Crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PutChunk(std::string& png, std::string_view type, std::string_view data) {
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    std::string body(type);
    body += data;
    png += body;
    PutBigEndian(png, Crc32(body));
}

// Bits of a deflate stream, least significant first; Huffman codes go in most significant bit first.
class BitWriter {
public:
    void Bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
    }
    void Code(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
    }
    std::string Finish() {
        if (used_) out_ += static_cast<char>(current_);
        return std::move(out_);
    }

private:
    void Bit(std::uint32_t b) {
        current_ |= static_cast<unsigned>(b) << used_;
        if (++used_ == 8) {
            out_ += static_cast<char>(current_);
            current_ = 0;
            used_ = 0;
        }
    }
    std::string out_;
    unsigned current_ = 0;
    int used_ = 0;
};

// A zlib stream of `count` zero bytes: one fixed-Huffman block of a literal and then matches of 258 at
// distance 1, so even a large picture stays small.
std::string ZeroStream(std::uint64_t count) {
    BitWriter w;
    w.Bits(1, 1);  // the last block
    w.Bits(1, 2);  // fixed Huffman codes
    constexpr std::uint32_t kLiteralZero = 0x30;
    constexpr std::uint32_t kLength258 = 0xC5;
    std::uint64_t left = count;
    if (left > 0) {
        w.Code(kLiteralZero, 8);
        --left;
    }
    for (; left >= 258; left -= 258) {
        w.Code(kLength258, 8);
        w.Code(0, 5);  // distance 1
    }
    for (; left > 0; --left) w.Code(kLiteralZero, 8);
    w.Code(0, 7);  // end of block
    std::string z("\x78\x01", 2);
    z += w.Finish();
    const std::uint32_t adler = (static_cast<std::uint32_t>(count % 65521) << 16) | 1u;
    PutBigEndian(z, adler);
    return z;
}

}  // namespace

std::string Texture2D::EncodeToPNG() const {
    const auto w = static_cast<std::uint32_t>(width() > 0 ? width() : 1);
    const auto h = static_cast<std::uint32_t>(height() > 0 ? height() : 1);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBigEndian(header, w);
    PutBigEndian(header, h);
    header += std::string("\x01\x00\x00\x00\x00", 5);  // 1-bit grey, deflate, filter 0, no interlace
    PutChunk(png, "IHDR", header);
    // Each row: its filter byte and (w + 7) / 8 bytes of pixels.
    PutChunk(png, "IDAT", ZeroStream(static_cast<std::uint64_t>(h) * (1 + (w + 7) / 8)));
    PutChunk(png, "IEND", {});
    return png;
}

bool Texture2D::LoadImage(std::string_view bytes) {
    auto size = PngSize(bytes);
    if (!size) size = JpegSize(bytes);
    // A zero side (or a PNG side past 2^31 - 1, which the format forbids) is no picture.
    if (!size || size->first <= 0 || size->second <= 0) return false;
    Reinitialize(size->first, size->second);
    return true;
}

void Texture2D::Reflect(TypeBuilder<Texture2D>& t) {
    t.Base<Texture>();
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Texture2D)
