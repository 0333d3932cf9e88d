#pragma once

#include "framework/data/GameDataAsset.h"
#include "framework/data/GameDataContainer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Packs a folder of authored tables into the asset form of a container.
//
// The folder holds one CSV per table, "<number>_<name>.csv" (numbers 0, 1, 2, ...
// without gaps; the name is the table's dataName), and an optional "Container.json"
// with the container's own fields: bVornGameData, the asset paths AiAsset,
// dataListTypes and actorTypeList, and AnimationCurves.
//
// A table file starts with header lines whose first cell names them, each followed by
// one cell per column: "@name" (display names), "@export", "@type" (Int, String,
// List, Data, Scene, Animation, Ai, Texture, Prefab, Mesh, Shader, Color32,
// AnimationCurve, Asset, Float, Sprite) and "@property"; "@table,<exportName>" may
// come first. Every other line is a row: its name, one cell per column, then its
// links, each "<table>/<row>|<value>|<value>...". Empty lines and lines starting
// with '#' are skipped. Float cells are written as decimal numbers and packed as
// their four bytes.
class GameDataPacker {
public:
    struct Result {
        std::unique_ptr<GameDataContainer> container;
        GameDataAssetPaths paths;
        // "<file>:<line>:<column>: <what>", empty when the folder packed cleanly.
        std::vector<std::string> errors;
    };

    // `resRoot` is where asset paths of Container.json resolve (for the AI names).
    static Result Pack(const std::filesystem::path& folder, const std::filesystem::path& resRoot);
    // The packed text, or the errors.
    static bool PackText(const std::filesystem::path& folder, const std::filesystem::path& resRoot, std::string& text,
                         std::vector<std::string>& errors);
    // Decimal to the stored four-byte form: 1.0 is "00-00-80-3F".
    static std::string FloatCell(float value);
};

}  // namespace game
