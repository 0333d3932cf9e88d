#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Named flags of placeable actors: each flag is a bit (0 to 31) of a bit set.
class IActorFlags : public engine::DataAsset {
public:
    std::vector<std::string> flagNames;
    std::vector<int> flagBits;

    void AddFlags(std::string name, int bit, bool value);
    void Clear();
    int DefaultValue() const { return defaultValue; }
    // Throws std::out_of_range for an index outside the flags.
    int GetBitValue(int index) const;
    bool GetValueOfFlag(int index, int bitValue) const;
    // False when no flag has that name.
    bool GetValueOfFlag(std::string_view name, int bitValue) const;

    static void Reflect(engine::TypeBuilder<IActorFlags>& t);

protected:
    IActorFlags() = default;

private:
    int defaultValue = 0;
};

}  // namespace game
