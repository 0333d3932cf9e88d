#pragma once

#include "framework/data/GameDataContainer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextAsset.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace game {

// Resource paths of the assets a container refers to; empty for none.
struct GameDataAssetPaths {
    std::string AiAsset;
    std::string dataListTypes;
    std::string actorTypeList;

    bool operator==(const GameDataAssetPaths&) const = default;
};

// The asset form of a container: the stored fields of the container, its tables and
// its rows as data-asset JSON. Rows link to rows by {"$ref": "<table>/<row>"}.
class GameDataAsset {
public:
    // An asset-mode container, or null with one error line naming `name` when the text
    // is not a well-formed container. Asset references are loaded through Resources.
    static std::unique_ptr<GameDataContainer> FromJson(std::string_view text, std::string_view name,
                                                       GameDataAssetPaths* paths = nullptr);
    // The same from a parsed document; throws std::runtime_error describing the damage.
    // Without `loadAssets` the references are only reported through `paths`.
    static std::unique_ptr<GameDataContainer> FromDocument(const nlohmann::json& doc, GameDataAssetPaths* paths,
                                                           bool loadAssets = true);
    // A packaged container ("GameData", "GameDataVorn"), handed to the engine, which
    // destroys it with the other assets. Loaded once and shared; null with one error
    // line when the resource is missing or damaged.
    static engine::Ref<GameDataContainer> Load(std::string_view path);
    // The same from a text asset already loaded (for asynchronous loads).
    static engine::Ref<GameDataContainer> FromTextAsset(const engine::TextAsset& text, std::string_view name);
    // The canonical text: stable field order, one row per line.
    static std::string ToJson(const GameDataContainer& container, const GameDataAssetPaths& paths);
};

}  // namespace game
