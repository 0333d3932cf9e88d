#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

// Raised when the data ends before a read is complete or holds a value the reader cannot accept.
class BinaryReadError : public std::runtime_error {
public:
    BinaryReadError(const std::string& what, std::int64_t offset) : std::runtime_error(what), offset_(offset) {}
    // Byte offset of the read that failed.
    std::int64_t offset() const { return offset_; }

private:
    std::int64_t offset_;
};

// Big-endian (J in the name) and little-endian integers, byte blocks and length-prefixed UTF-8 strings over
// bytes held in memory. Running off the end is an error, never a made-up value: the input may be a damaged
// or crafted file.
class VelkBinaryReader {
public:
    // The bytes are not copied: they must outlive the reader.
    explicit VelkBinaryReader(std::string_view input) : input_(input) {}
    explicit VelkBinaryReader(std::string&&) = delete;

    std::uint8_t ReadByte();
    std::int16_t ReadJInt16() { return static_cast<std::int16_t>(ReadBig(2)); }
    std::uint16_t ReadUJInt16() { return static_cast<std::uint16_t>(ReadBig(2)); }
    std::int32_t ReadJInt32() { return static_cast<std::int32_t>(ReadBig(4)); }
    std::uint32_t ReadUJInt32() { return ReadBig(4); }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadLittle(2)); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLittle(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLittle(4)); }
    std::uint32_t ReadUInt32() { return ReadLittle(4); }
    // A ReadJInt16 byte length, then that many bytes as text. Short strings go through the scratch buffer.
    std::string ReadStringUTF();
    // Fills as much of `arr` as the data holds and answers the count; an error when nothing is left for a
    // non-empty array.
    std::size_t ReadBytes(std::span<std::uint8_t> arr);
    // Exactly `length` bytes into buffer[offset ..]; an error when they are not all there.
    void ReadFully(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t length);

    std::int64_t GetDataSize() const { return static_cast<std::int64_t>(input_.size()); }
    std::int64_t Position() const { return static_cast<std::int64_t>(pos_); }
    std::size_t Remaining() const { return input_.size() - pos_; }

    // What is being read, named in the errors ("ModuleCount_").
    void SetField(const char* field) { field_ = field; }
    [[noreturn]] void Fail(std::string_view problem) const { FailAt(problem, Position()); }
    [[noreturn]] void FailAt(std::string_view problem, std::int64_t offset) const;
    // Steps over n bytes; an error when they are not there.
    void Skip(std::size_t n);

private:
    std::uint32_t ReadBig(int n);
    std::uint32_t ReadLittle(int n);
    void Need(std::size_t n) const;

    std::string_view input_;
    std::size_t pos_ = 0;
    std::array<char, 32> chars{};
    const char* field_ = "data";
};

}  // namespace game
