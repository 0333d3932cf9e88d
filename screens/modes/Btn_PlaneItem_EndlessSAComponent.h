#pragma once

#include "ui_holders/Btn_PlaneItem_EndlessSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class PlayerPlaneData;

// One plane of the switch list: a dead plane is greyed with its mark, and picking it only tells why.
class Btn_PlaneItem_EndlessSAComponent : public Btn_PlaneItem_EndlessSAComponent_Generated {
public:
    static constexpr int kDeadPlaneTip = 76;

    std::shared_ptr<PlayerPlaneData> PlaneData;
    bool IsCanUse = false;
    std::string mPlaneLvFormatStr;

    void InitWith(std::shared_ptr<PlayerPlaneData> planeData, bool canUse,
                  std::function<void(Btn_PlaneItem_EndlessSAComponent*)> selectAction);
    engine::GameObject* CheckMark() const;

    static void Reflect(engine::TypeBuilder<Btn_PlaneItem_EndlessSAComponent>&) {}

private:
    void OnToggle(bool on);

    std::function<void(Btn_PlaneItem_EndlessSAComponent*)> selectAction_;
};

}  // namespace game
