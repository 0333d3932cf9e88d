/*
 * Rescales and tints the listed cells on each ready update, during drags too, since the base calls
 * this hook before its own early returns.
 */
#include "ui/widgets/ScrollRectScaleCenter.h"

#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace game {

void ScrollRectScaleCenter::BeforeCentring(float x) {
    for (std::size_t i = 0; i < mCells.size(); ++i) {
        engine::GameObject* cell = mCells[i].get();
        if (!cell) continue;
        // Cell i rests at -i * cellWidth. At x = -210 with width 420, cells 0 and 1 are both 210
        // away and get 0.75.
        const float d = std::abs(std::abs(x) - static_cast<float>(i) * cellWidth);
        const float s = 1.0f - 0.5f * std::min(d, cellWidth) / cellWidth;
        cell->transform()->SetLocalScale({s, s, s});
        if (auto* image = cell->GetComponent<engine::Image>()) image->SetColor(engine::Color(s, s, s, 1));
    }
}

void ScrollRectScaleCenter::Reflect(engine::TypeBuilder<ScrollRectScaleCenter>& t) {
    t.Base<ScrollRectCenter>();
    t.Field("mCells", &ScrollRectScaleCenter::mCells);
}

ENGINE_REGISTER_TYPE(ScrollRectScaleCenter);

}  // namespace game
