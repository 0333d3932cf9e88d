/*
 * Turns a parsed JSON object into a clip description, one list at a time. Small readers fetch an
 * integer, four numbers, a colour or a list, and signal a wrong shape by throwing. FromJson is the
 * one place that catches, so a problem at any depth ends the whole read and becomes the error
 * text. The result is built in a local, so a half-read clip is never returned.
 */
#include "tools/clip/ClipDescription.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using nlohmann::json;

// The fallback stands in for a missing key only: a key that is present but holds null or a string
// makes get<int> throw.
int IntOr(const json& j, const char* key, int fallback) {
    auto it = j.find(key);
    return it == j.end() ? fallback : it->get<int>();
}

std::array<int, 4> Four(const json& j) {
    if (!j.is_array() || j.size() != 4) throw std::invalid_argument("expected four numbers, got " + j.dump());
    return {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
}

// "#AARRGGBB", or the number itself.
std::uint32_t Argb(const json& j) {
    // The parser stores a non-negative integer as unsigned, so a negative number falls through to
    // the string read and throws there. As text, "#80FF0000" loses its '#' and is read in base 16
    // as 0x80FF0000.
    if (j.is_number_unsigned()) return j.get<std::uint32_t>();
    const auto text = j.get<std::string>();
    if (text.size() != 9 || text[0] != '#') throw std::invalid_argument("expected \"#AARRGGBB\", got " + text);
    return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

template <class T, class F>
std::vector<T> List(const json& j, const char* key, F&& read) {
    std::vector<T> out;
    auto it = j.find(key);
    // A missing list is an empty one, while a key with anything but an array is an error.
    if (it == j.end()) return out;
    if (!it->is_array()) throw std::invalid_argument(std::string(key) + " is not a list");
    for (const json& e : *it) out.push_back(read(e));
    return out;
}

}  // namespace

std::optional<ClipDescription> ClipDescription::FromJson(const json& j, std::string& error) {
    try {
        if (!j.is_object()) throw std::invalid_argument("a clip is a JSON object");
        ClipDescription c;
        c.textures = List<Texture>(j, "textures", [](const json& e) {
            return Texture{e.at("name").get<std::string>(), e.value("suits", std::vector<std::string>{})};
        });
        c.modules = List<Module>(j, "modules", [](const json& e) {
            return Module{IntOr(e, "texture", 0), Four(e.at("rect"))};
        });
        c.frames = List<Frame>(j, "frames", [](const json& e) {
            return Frame{IntOr(e, "collisionBox", 0), IntOr(e, "attackBox", 0),
                         List<Sprite>(e, "sprites", [](const json& s) {
                             return Sprite{IntOr(s, "flip", 0), IntOr(s, "module", 0), IntOr(s, "x", 0),
                                           IntOr(s, "y", 0), IntOr(s, "transform", -1)};
                         })};
        });
        c.actions = List<Action>(j, "actions", [](const json& e) {
            return Action{List<Sequence>(e, "sequences", [](const json& s) {
                // The frame has no default: at() throws when a sequence leaves it out.
                return Sequence{IntOr(s, "duration", 1), s.at("frame").get<int>()};
            })};
        });
        c.collisionBoxes = List<std::array<int, 4>>(j, "collisionBoxes", Four);
        c.attackBoxes = List<std::array<int, 4>>(j, "attackBoxes", Four);
        c.mechs = IntOr(j, "mechs", 0);
        c.transforms = List<Transform>(j, "transforms", [](const json& e) {
            auto color = e.find("color");
            return Transform{IntOr(e, "rotation", 0), IntOr(e, "scaleX", 100), IntOr(e, "scaleY", 100),
                             color == e.end() ? 0xFFFFFFFFu : Argb(*color)};
        });
        return c;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace game
