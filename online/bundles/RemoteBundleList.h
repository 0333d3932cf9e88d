#pragma once

#include "online/bundles/AssetBundleData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What an answer of the content server's bundle list makes of the lists. The answer is outside text: it is read
// as the packaged list is (a name or version that could reach a path is dropped), and it replaces the list in
// effect only when it lists at least as many bundles; an empty or unreadable answer changes no list.
class RemoteBundleList {
public:
    // A bundle list is small; an answer above this is refused before it is read.
    static constexpr std::uint64_t kMaxBytes = 4u << 20;

    struct Lists {
        std::shared_ptr<AssetBundleData> inEffect;
        std::shared_ptr<AssetBundleData> current;
    };
    struct Outcome {
        Lists lists;
        // The game-data bundles the newer list wants downloaded.
        std::vector<std::string> gameData;
        // The list in effect lists a bundle and no answer failed.
        bool ok = false;
    };

    // `answer`: none when no fetch was needed (the list in effect is as new as `version`), else the body ("" after
    // a network error). Both lists end at least at `version` unless the answer failed.
    static Outcome Apply(Lists lists, const std::optional<std::string>& answer, std::uint32_t version);
    // The answer as a list beside the list in effect; null for text that is not a JSON object (logged).
    static std::shared_ptr<AssetBundleData> Read(const std::string& text, const AssetBundleData& inEffect);
};

}  // namespace game
