/*
 * Keeps flags as parallel lists of names and bit numbers and computes masks from the bit numbers
 * on demand. AddFlags extends both lists and the default mask; the queries find a flag by index or
 * name and test its bit in a set the caller passes.
 */
#include "framework/data/IActorFlags.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

namespace game {

namespace {

// The bit of a flag number; numbers wrap at 32 as the editor stored them.
int Bit(int bit) {
    // A remainder can be negative in C++, hence the added 32: -1 gives 31, and 33 gives 1.
    const int shift = ((bit % 32) + 32) % 32;
    return static_cast<int>(std::uint32_t{1} << shift);
}

}  // namespace

void IActorFlags::AddFlags(std::string name, int bit, bool value) {
    flagNames.push_back(std::move(name));
    flagBits.push_back(bit);
    // False leaves the mask alone, so it does not clear a bit set by an earlier flag.
    if (value) defaultValue |= Bit(bit);
}

void IActorFlags::Clear() {
    flagNames.clear();
    flagBits.clear();
    defaultValue = 0;
}

int IActorFlags::GetBitValue(int index) const {
    if (index < 0 || index >= static_cast<int>(flagBits.size())) {
        throw std::out_of_range(fmt::format("flag {} of {} does not exist", index, flagBits.size()));
    }
    return Bit(flagBits[static_cast<std::size_t>(index)]);
}

bool IActorFlags::GetValueOfFlag(int index, int bitValue) const {
    return (bitValue & GetBitValue(index)) != 0;
}

bool IActorFlags::GetValueOfFlag(std::string_view name, int bitValue) const {
    // The first match wins when names repeat.
    for (std::size_t i = 0; i < flagNames.size() && i < flagBits.size(); ++i) {
        if (flagNames[i] == name) return GetValueOfFlag(static_cast<int>(i), bitValue);
    }
    return false;
}

void IActorFlags::Reflect(engine::TypeBuilder<IActorFlags>& t) {
    t.Field("defaultValue", &IActorFlags::defaultValue);
    t.Field("flagNames", &IActorFlags::flagNames);
    t.Field("flagBits", &IActorFlags::flagBits);
}

ENGINE_REGISTER_TYPE(IActorFlags)

}  // namespace game
