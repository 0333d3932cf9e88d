#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// An integer kept as its decimal text with every byte scrambled. Anti-tamper only: the key is in this file.
// Copies share the scrambled bytes, as they are never written in place.
class EncryptInt {
public:
    static constexpr uint8_t kKey = 0x5C;

    EncryptInt(int32_t value = 0);  // NOLINT: implicit from int

    // Decodes; text that does not read as a 32-bit decimal number gives 0.
    int32_t Value() const;
    void SetValue(int32_t value);

    EncryptInt operator+(int32_t v) const {
        return EncryptInt(static_cast<int32_t>(static_cast<uint32_t>(Value()) + static_cast<uint32_t>(v)));
    }
    EncryptInt operator-(int32_t v) const {
        return EncryptInt(static_cast<int32_t>(static_cast<uint32_t>(Value()) - static_cast<uint32_t>(v)));
    }

    std::size_t GetHashCode() const { return static_cast<std::size_t>(static_cast<uint32_t>(Value())); }

    // The one scramble of disguised digits, in memory and in the save alike: position-dependent and its own
    // inverse.
    static void Scramble(std::vector<uint8_t>& bytes);

private:
    friend struct EncryptIntTestAccess;

    mutable int32_t mValue = 0;
    std::shared_ptr<const std::vector<uint8_t>> verifyVal;
};

}  // namespace game
