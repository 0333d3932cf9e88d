/*
 * Reads values from a byte view through one forward-moving cursor, pos_. Reads check the bytes
 * left before touching the data, and failures end in FailAt, which throws with the current field
 * name and an offset.
 */
#include "bullets/clip/VelkBinaryReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace game {

void VelkBinaryReader::FailAt(std::string_view problem, std::int64_t offset) const {
    throw BinaryReadError(fmt::format("{} in {} at byte {}", problem, field_, offset), offset);
}

void VelkBinaryReader::Skip(std::size_t n) {
    Need(n);
    pos_ += n;
}

// Comparing with the bytes left, rather than adding n to pos_, keeps a huge n from wrapping round.
void VelkBinaryReader::Need(std::size_t n) const {
    if (Remaining() < n) Fail(fmt::format("end of data ({} bytes wanted, {} left)", n, Remaining()));
}

std::uint8_t VelkBinaryReader::ReadByte() {
    Need(1);
    return static_cast<std::uint8_t>(input_[pos_++]);
}

// Bytes 01 02 give 0x0102 = 258 here and 0x0201 = 513 in ReadLittle. The result holds four bytes,
// so n must not exceed 4.
std::uint32_t VelkBinaryReader::ReadBig(int n) {
    Need(static_cast<std::size_t>(n));
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<std::uint8_t>(input_[pos_++]);
    return v;
}

std::uint32_t VelkBinaryReader::ReadLittle(int n) {
    Need(static_cast<std::size_t>(n));
    std::uint32_t v = 0;
    // The inner cast stops a signed char such as 0xFF from spreading its sign over the higher
    // bytes.
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(input_[pos_++])) << (8 * i);
    return v;
}

std::string VelkBinaryReader::ReadStringUTF() {
    const std::int16_t length = ReadJInt16();
    if (length < 0) Fail(fmt::format("negative string length {}", length));
    const auto n = static_cast<std::size_t>(length);
    Need(n);
    if (n <= chars.size()) {
        std::memcpy(chars.data(), input_.data() + pos_, n);
        pos_ += n;
        return std::string(chars.data(), n);
    }
    std::string longer(input_.substr(pos_, n));
    pos_ += n;
    return longer;
}

std::size_t VelkBinaryReader::ReadBytes(std::span<std::uint8_t> arr) {
    if (arr.empty()) return 0;
    if (Remaining() == 0) Fail("end of data");
    // With 4 bytes left, a 10-byte array gets 4 and its tail stays untouched.
    const std::size_t n = std::min(arr.size(), Remaining());
    std::memcpy(arr.data(), input_.data() + pos_, n);
    pos_ += n;
    return n;
}

void VelkBinaryReader::ReadFully(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t length) {
    // The offset is checked first, so the subtraction cannot wrap below zero.
    if (offset > buffer.size() || length > buffer.size() - offset)
        Fail(fmt::format("{} bytes at {} do not fit a buffer of {}", length, offset, buffer.size()));
    Need(length);
    if (length == 0) return;
    std::memcpy(buffer.data() + offset, input_.data() + pos_, length);
    pos_ += length;
}

}  // namespace game
