#pragma once

#include "ui_holders/UI_Endless_SelectPlane_Generated.h"

#include "controller/links/IUI_Endless_SelectPlane.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/modes/Btn_PlaneItem_EndlessSAComponent.h"
#include "ui/WindowNames.h"

#include <functional>
#include <vector>

namespace game {

// The plane switch after a death in an endless or honor-road run: usable planes first, then the dead ones;
// the pick goes to the controller's callback just before the window goes.
class UI_Endless_SelectPlane : public UI_Endless_SelectPlane_Generated, public IUI_Endless_SelectPlane {
public:
    static constexpr const char* kName = WindowNames::kUI_Endless_SelectPlane;

    void SetSelectCallback(std::function<void(int)> callback) override { mSelectCallback_ = std::move(callback); }
    void Init() override;
    void Select(Btn_PlaneItem_EndlessSAComponent* item) { mCurSelectItem_ = item; }
    void OnSelectClicked();
    void OnCloseClicked();

    const std::vector<Btn_PlaneItem_EndlessSAComponent*>& Rows() const { return rows_; }
    Btn_PlaneItem_EndlessSAComponent* Current() const { return mCurSelectItem_; }

    static void Reflect(engine::TypeBuilder<UI_Endless_SelectPlane>& t) { t.Base<UI_WindowBase>(); }

private:
    void Remove();

    std::function<void(int)> mSelectCallback_;
    Btn_PlaneItem_EndlessSAComponent* mCurSelectItem_ = nullptr;
    std::vector<Btn_PlaneItem_EndlessSAComponent*> rows_;
    bool removed_ = false;
};

}  // namespace game
