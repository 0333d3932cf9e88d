#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// An authored sprite-frame clip, in the terms its author thinks in: textures (with suits), modules cut from
// them, frames that place modules, actions of timed frames, boxes and sprite transforms. ClipWriter turns
// it into the packed binary layout the game reads.
struct ClipDescription {
    struct Texture {
        std::string name;
        std::vector<std::string> suits;
    };
    struct Module {
        int texture = 0;
        std::array<int, 4> rect{};  // x, y, width, height in pixels, y down from the top
    };
    struct Sprite {
        int flip = 0;  // orientation code
        int module = 0;
        int x = 0;
        int y = 0;
        int transform = -1;
    };
    struct Frame {
        int collisionBox = 0;
        int attackBox = 0;
        std::vector<Sprite> sprites;
    };
    struct Sequence {
        int duration = 1;  // ticks
        int frame = 0;
    };
    struct Action {
        std::vector<Sequence> sequences;
    };
    struct Transform {
        int rotation = 0;  // whole degrees
        int scaleX = 100;  // hundredths
        int scaleY = 100;  // hundredths
        std::uint32_t argb = 0xFFFFFFFF;
    };

    std::vector<Texture> textures;
    std::vector<Module> modules;
    std::vector<Frame> frames;
    std::vector<Action> actions;
    std::vector<std::array<int, 4>> collisionBoxes;  // left, top, right, bottom
    std::vector<std::array<int, 4>> attackBoxes;
    int mechs = 0;
    std::vector<Transform> transforms;

    // From the authored JSON form; nothing, with the problem in `error`, when a key has the wrong shape.
    static std::optional<ClipDescription> FromJson(const nlohmann::json& j, std::string& error);
};

}  // namespace game
