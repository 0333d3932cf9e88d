/*
 * Draws one piece of equipment into whichever parts an icon has, skipping null images. Paint
 * renews the token first, so sprites requested for an earlier drawing no longer land, then sets
 * the level text and requests new sprites under the new token. Without data it stops after the
 * renewal and the old look stays.
 */
#include "ui/widgets/EquipIconPainter.h"

#include "framework/Format.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/IGameRunningData.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {
// The comparison is strictly greater, so orange itself shows no edge effect.
constexpr QualityType kEdgeAbove = QualityType::eOrange;
}

void EquipIconPainter::Paint(const Parts& p, const std::shared_ptr<IBaseEquipmentData>& data,
                             const std::string& lvStr) {
    Invalidate();
    if (!data) return;
    auto into = [this](engine::Image* image, std::function<void(engine::Image&)> then = {}) {
        return WidgetSupport::Guarded(token_, WidgetSupport::IntoImage(image, std::move(then)));
    };
    WidgetSupport::SetText(p.level, Format(lvStr, data->GetLv()));
    IGameRunningData& model = RunningData();
    if (p.frame) model.GetBackIconByType(data->GetQualityType(), into(p.frame));
    if (p.typeBack) model.GetTypeBackIconByType(data->GetQualityType(), into(p.typeBack));
    if (p.typeIcon)
        model.GetTypeIconByType(data->GetGoodType(), into(p.typeIcon, [](engine::Image& i) { i.SetNativeSize(); }));
    UI_WindowBase::SetShown(p.edgeEffect, data->GetQualityType() > kEdgeAbove);
    if (!p.iconGate) return;
    // Used as a sprite callback: the artwork in use appears with its sprite, while the other kind
    // is hidden at once.
    auto show = [](engine::Image& i) { UI_WindowBase::SetShown(&i, true); };
    if (data->GetGoodType() == GoodType::eSkillEq) {
        UI_WindowBase::SetShown(p.icon, false);
        if (p.skillIcon) data->GetIcon(into(p.skillIcon));
        if (p.skillBg) data->GetSkillBack(into(p.skillBg, show));
    } else {
        UI_WindowBase::SetShown(p.skillBg, false);
        if (p.icon) data->GetIcon(into(p.icon, show));
    }
}

}  // namespace game
