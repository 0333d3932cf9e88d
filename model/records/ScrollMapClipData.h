#pragma once

#include "model/records/ScrollMapClipAtomData.h"
#include "platform/engine/TypeRegistry.h"

#include <vector>

namespace game {

// One variant of a scrolling-map segment's clip group: the things it spawns. Packaged data, read only.
struct ScrollMapClipData {
    std::vector<ScrollMapClipAtomData> mScrollMapClipAtomDataList_;

    // Kept for the editor's export button; nothing to do at run time.
    void ExportToObject() {}

    static void Reflect(engine::TypeBuilder<ScrollMapClipData>& t);
};

}  // namespace game
