/*
 * Collects a slot's child objects by name when it wakes.
 */
#include "screens/stages/Bg_Plane_1SAComponent.h"

#include "platform/engine/Transform.h"
#include "screens/stages/PlaneShowItemSAComponent.h"

#include <string>

namespace game {

namespace {

// The order sets the array index, 0 for C up to 5 for SSS, and each text is also the ending of a
// child's name: index 4 looks for Image_PlusSS.
constexpr std::array<const char*, 6> kQualities{"C", "B", "A", "S", "SS", "SSS"};

// A child that isn't found gives an empty reference instead of a failure.
engine::Ref<engine::GameObject> Child(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return engine::Ref<engine::GameObject>(t ? t->gameObject() : nullptr);
}

}  // namespace

void Bg_Plane_1SAComponent::Awake() {
    for (std::size_t q = 0; q < kQualities.size(); ++q) {
        Image_Plus[q] = Child(transform(), std::string("Image_Plus") + kQualities[q]);
        Image_Board[q] = Child(transform(), std::string("Image_Board") + kQualities[q]);
    }
    if (engine::Transform* t = transform()->Find("PlaneShowItem"))
        PlaneShowItem = t->GetComponent<PlaneShowItemSAComponent>();
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::Bg_Plane_1SAComponent)
