#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Shadow.h"

#include <vector>

namespace game {

// An outline that covers only chosen character ranges of a label (both ends included): one shadow copy at the
// effect distance, then three passes at the mirrored offsets, the glyphs drawn last on top.
class OutLineEx : public engine::Shadow {
public:
    // (start, end) character indices, kept as two floats each.
    std::vector<engine::Vector2> mCharIndex_;

    void AddOutlineDataByIndex(int start, int end) { mCharIndex_.emplace_back(start, end); }
    void Clear() { mCharIndex_.clear(); }
    void ModifyMesh(engine::VertexHelper& vh) override;

    static void Reflect(engine::TypeBuilder<OutLineEx>& t);

private:
    // One vertex list shared by every outline, reused on each rebuild.
    static std::vector<engine::UIVertex>& sGlobleList_();
};

}  // namespace game
