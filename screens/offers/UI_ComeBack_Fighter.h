/*
 * Declares the free-plane window and the state its steps pass to each other: the planes on offer,
 * the index selected and the model on the stage.
 */
#pragma once

#include "ui_holders/UI_ComeBack_Fighter_Generated.h"

#include "screens/hangar/HangarStage.h"
#include "screens/offers/Btn_PlaneItem_ComeBackSAComponent.h"
#include "ui/WindowNames.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class PlayerPlaneData;

// The returning player's free plane of choice, shown turning on the hangar's stage.
class UI_ComeBack_Fighter : public UI_ComeBack_Fighter_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_ComeBack_Fighter;

    int mSelectedIndex = 0;
    std::map<int, std::shared_ptr<PlayerPlaneData>> mAllPlaneDataDic;
    HangarStage mStage;
    engine::Ref<engine::GameObject> mPlaneModel_;
    // Path of the model last requested; it is set when the load starts, so it can be ahead of
    // mPlaneModel_.
    std::string mPlaneModelPath_;
    std::vector<engine::Ref<Btn_PlaneItem_ComeBackSAComponent>> mButtons;

    void Init() override;
    void OnPlaneItemSelected(int index);
    engine::Routine RefreshPlaneModel(std::string key);
    void Claim();

    static void Reflect(engine::TypeBuilder<UI_ComeBack_Fighter>& t) { t.Base<UI_WindowBase>(); }

private:
    // Turns true once Claim has found the selected plane, and stays so for this window.
    bool claimed_ = false;
};

}  // namespace game
