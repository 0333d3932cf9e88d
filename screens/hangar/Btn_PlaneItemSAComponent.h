#pragma once

#include "ui_holders/Btn_PlaneItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class PlayerPlaneData;

// One plane of the plane screen's column: owned or locked art, level, quality and the selection mark; its
// toggle shows the plane.
class Btn_PlaneItemSAComponent : public Btn_PlaneItemSAComponent_Generated {
public:
    std::shared_ptr<PlayerPlaneData> mPlaneData;
    std::function<void(int)> selectedAction;
    std::string planeLvStr;

    void InitWithData(std::shared_ptr<PlayerPlaneData> plane, std::function<void(int)> onSelected);
    void RefreshGotInfo();
    void RefreshPlaneLv();
    void SetSelected(bool selected);

    static void Reflect(engine::TypeBuilder<Btn_PlaneItemSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnToggle(bool on);
};

}  // namespace game
