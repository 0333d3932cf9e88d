#include "framework/GlobleUtil.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/StringFormat.h"

#include <array>
#include <cmath>

namespace game {

namespace {

struct ScratchArrays {
    std::vector<engine::RaycastHit> raycastHits;
    std::vector<engine::RaycastHit2D> raycastHits2D;
    std::vector<engine::Ref<engine::Collider>> colliders;
    std::vector<engine::Ref<engine::Collider2D>> colliders2D;
    std::vector<std::string> layerNames;  // sLayerNames_: filled only by the editor
};

ScratchArrays& Scratch() {
    static ScratchArrays s;
    static const bool hooked = [] {
        engine::Runtime::AddResetHook([] { Scratch() = ScratchArrays{}; });
        return true;
    }();
    (void)hooked;
    return s;
}

template <class T>
std::span<T> Get(std::vector<T>& current, int newSize, bool forceNew) {
    if (newSize > 0 && (forceNew || current.size() < static_cast<std::size_t>(newSize))) {
        std::vector<T> fresh(static_cast<std::size_t>(newSize));  // a new array, even when one was there
        current.swap(fresh);
    }
    return current;
}

}  // namespace

std::span<engine::RaycastHit> GlobleUtil::GetGlobleRaycastHitArray(int newSize, bool forceNew) {
    return Get(Scratch().raycastHits, newSize, forceNew);
}

std::span<engine::RaycastHit2D> GlobleUtil::GetGlobleRaycastHit2DArray(int newSize, bool forceNew) {
    return Get(Scratch().raycastHits2D, newSize, forceNew);
}

std::span<engine::Ref<engine::Collider>> GlobleUtil::GetGlobleColliderArray(int newSize, bool forceNew) {
    return Get(Scratch().colliders, newSize, forceNew);
}

std::span<engine::Ref<engine::Collider2D>> GlobleUtil::GetGlobleCollider2DArray(int newSize, bool forceNew) {
    return Get(Scratch().colliders2D, newSize, forceNew);
}

const std::vector<std::string>& GlobleUtil::GetVornLayerNames_UE() {
    return Scratch().layerNames;
}

std::string GlobleUtil::FormatFileSize(double size) {
    static constexpr std::array<const char*, 6> kUnits = {"B", "K", "M", "G", "T", "P"};
    std::size_t unit = 0;
    while (size >= 1024 && unit + 1 < kUnits.size()) {
        size /= 1024;
        ++unit;
    }
    return engine::StringFormat::ToString(std::nearbyint(size)) + kUnits[unit];
}

}  // namespace game
