#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The plane packs' lookup of a child by path.
namespace PackChildren {

engine::GameObject* Child(engine::Transform* root, const std::string& path);

}  // namespace PackChildren

}  // namespace game
