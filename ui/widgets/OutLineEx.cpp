/*
 * Rebuilds a label's mesh with shadow passes on chosen character ranges. ModifyMesh copies the
 * triangles into a shared list, works on it there, then replaces the whole mesh.
 */
#include "ui/widgets/OutLineEx.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"

namespace game {

// Callers must clear the list before use; clearing keeps its capacity for the next rebuild.
std::vector<engine::UIVertex>& OutLineEx::sGlobleList_() {
    static std::vector<engine::UIVertex> list;
    return list;
}

void OutLineEx::ModifyMesh(engine::VertexHelper& vh) {
    // With no ranges the mesh stays untouched.
    if (!isActiveAndEnabled() || mCharIndex_.empty()) return;
    if (auto* label = GetComponent<engine::Text>()) engine::Log::Debug("OutLineEx " + label->text());
    std::vector<engine::UIVertex>& list = sGlobleList_();
    list.clear();
    vh.GetUIVertexStream(list);
    if (list.capacity() < list.size() * 5) list.reserve(list.size() * 5);
    const float x = effectDistance_.x;
    const float y = effectDistance_.y;
    for (const engine::Vector2& range : mCharIndex_) {
        // Each character is taken as six vertices, two triangles. The range (2, 4) gives s = 12
        // and e = 30, where e is one past the end: 18 vertices for three characters.
        const int s = 6 * static_cast<int>(range.x);
        const int e = 6 * static_cast<int>(range.y) + 6;
        const int count = static_cast<int>(list.size());
        if (s < 0 || s >= count || e >= count) continue;
        ApplyShadow(list, s, e, x, y);
        const int len = e - s;
        for (const engine::Vector2& offset :
             {engine::Vector2(x, -y), engine::Vector2(-x, y), engine::Vector2(-x, -y)}) {
            const int n = static_cast<int>(list.size());
            ApplyShadow(list, n - len, n + len, offset.x, offset.y);
        }
    }
    // The old triangles must go first, or the label would be drawn twice.
    vh.Clear();
    vh.AddUIVertexTriangleStream(list);
    list.clear();
}

void OutLineEx::Reflect(engine::TypeBuilder<OutLineEx>& t) {
    t.Base<engine::Shadow>();
    t.Field("mCharIndex_", &OutLineEx::mCharIndex_);
}

ENGINE_REGISTER_TYPE(OutLineEx);

}  // namespace game
