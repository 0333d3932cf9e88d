#include "platform/engine/Texture2D.h"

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

}  // namespace

bool Texture2D::LoadImage(std::string_view bytes) {
    auto size = PngSize(bytes);
    if (!size) size = JpegSize(bytes);
    if (!size) return false;
    Reinitialize(size->first, size->second);
    return true;
}

void Texture2D::Reflect(TypeBuilder<Texture2D>& t) {
    t.Base<Texture>();
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::Texture2D)
