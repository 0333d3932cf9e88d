#pragma once

#include "platform/engine/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RaycastHit2D.h"

#include <span>
#include <string>
#include <vector>

namespace game {

struct GlobleUtil {
    // One shared scratch array per kind for the physics queries that fill a caller's array. Asking with a
    // size above 0 replaces the array by a new one of exactly that size when `forceNew` is set, when there is
    // none yet or when it is shorter; otherwise (and for a size of 0 or less) the current one comes back as it
    // is, possibly longer than asked or empty. Callers read as many entries as the query answered.
    static std::span<engine::RaycastHit> GetGlobleRaycastHitArray(int newSize, bool forceNew);
    static std::span<engine::RaycastHit2D> GetGlobleRaycastHit2DArray(int newSize, bool forceNew);
    static std::span<engine::Ref<engine::Collider>> GetGlobleColliderArray(int newSize, bool forceNew);
    static std::span<engine::Ref<engine::Collider2D>> GetGlobleCollider2DArray(int newSize, bool forceNew);

    // The layer-name cache of the editor: nothing fills it at run time.
    static void RefreshVornLayerNamesData_UE() {}
    static const std::vector<std::string>& GetVornLayerNames_UE();

    // A byte count as "<n><unit>" with units B, K, M, G, T, P (steps of 1024, halves to even): 1536 → "2K".
    // Sizes past the largest unit stay in P.
    static std::string FormatFileSize(double size);
};

}  // namespace game
