/*
 * Builds the window from separate templates, fills two cards from a login reply and turns the
 * player's choice into one call of the opener's handler. Init has to run before InitWithData,
 * because only cards that are already seated get the reply. From then on control arrives through
 * four refresh events: show a warning, close the warnings, make the choice, finish. The handler's
 * result decides which outcome panel appears, and the finish event removes the window.
 */
#include "screens/menu/UI_SaveGame.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "protocol/Plane.pb.h"
#include "screens/menu/Cloud_DataSAComponent.h"
#include "screens/menu/Device_DataSAComponent.h"
#include "screens/menu/Panel_SaveWarning_CloudSAComponent.h"
#include "screens/menu/Panel_SaveWarning_DeviceSAComponent.h"
#include "screens/menu/Panel_SaveWarning_FailedSAComponent.h"
#include "screens/menu/Panel_SaveWarning_SuccessSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

namespace game {

namespace {

constexpr const char* kWindowName = WindowNames::kUI_SaveGame;

// The cards and panels are templates of their own, seated under the window's slots.
template <class T>
T* Seat(engine::GameObject* slot, const std::string& name, bool shown) {
    // Null comes back when the slot is empty, the template is missing, the copy fails or the copy
    // lacks a T, so the members filled from here are tested before they are dereferenced. For
    // "Cloud_Data" the template path is "UI/SaveGame/Cloud_Data".
    if (!slot) return nullptr;
    const std::string path = "UI/SaveGame/" + name;
    auto prefab = engine::Resources::Load<engine::GameObject>(path);
    if (!prefab) {
        engine::Log::Warning("UI_SaveGame: the template \"" + path + "\" is missing");
        return nullptr;
    }
    engine::GameObject* made = engine::Object::Instantiate(prefab.get(), slot->transform());
    if (!made) return nullptr;
    made->SetName(name);
    made->SetActive(shown);
    return made->GetComponent<T>();
}

}  // namespace

void UI_SaveGame::Init() {
    // A static flag, shared by all instances: up from here until OnDestroy, so other code can ask
    // about the window without holding a pointer to it.
    IsExist = true;
    Device_Data = Seat<Device_DataSAComponent>(Slot_Device.get(), "Device_Data", true);
    Cloud_Data = Seat<Cloud_DataSAComponent>(Slot_Cloud.get(), "Cloud_Data", true);
    // The four panels start hidden and share one slot; the event handlers below bring them up.
    Panel_SaveWarning_Device =
        Seat<Panel_SaveWarning_DeviceSAComponent>(Slot_Panels.get(), "Panel_SaveWarning_Device", false);
    Panel_SaveWarning_Cloud =
        Seat<Panel_SaveWarning_CloudSAComponent>(Slot_Panels.get(), "Panel_SaveWarning_Cloud", false);
    Panel_SaveWarning_Success =
        Seat<Panel_SaveWarning_SuccessSAComponent>(Slot_Panels.get(), "Panel_SaveWarning_Success", false);
    Panel_SaveWarning_Failed =
        Seat<Panel_SaveWarning_FailedSAComponent>(Slot_Panels.get(), "Panel_SaveWarning_Failed", false);
    // The handlers capture this and are registered under the window's own object. The string sent
    // with an event becomes the argument; the close and finish events ignore theirs.
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        engine::GameObject* owner = gameObject();
        ui->RegisterRefreshEvent(
            owner, [this](const std::string& a) { OnShowSaveWarning(a); }, RefreshGroups::kShowSaveWarning);
        ui->RegisterRefreshEvent(
            owner, [this](const std::string&) { OnCloseSaveWarning(); }, RefreshGroups::kCloseSaveWarning);
        ui->RegisterRefreshEvent(
            owner, [this](const std::string& a) { OnSaveCallback(a); }, RefreshGroups::kSaveCallback);
        ui->RegisterRefreshEvent(
            owner, [this](const std::string&) { OnSaveFinish(); }, RefreshGroups::kSaveFinish);
    }
    // While it is the top entry the back key does nothing: the choice has to be made.
    RegisterBackKey([] {});
}

void UI_SaveGame::InitWithData(std::shared_ptr<RespLogin> reply, std::function<bool(bool isUseCloud)> choice) {
    // The window keeps shared ownership of the reply because the cards are handed only a raw
    // pointer to it.
    mCloudData_ = std::move(reply);
    mSaveGameCallback_ = std::move(choice);
    RefreshUI();
}

void UI_SaveGame::RefreshUI() {
    if (Device_Data) Device_Data->InitData(mCloudData_.get());
    if (Cloud_Data) Cloud_Data->InitData(mCloudData_.get());
}

void UI_SaveGame::OnShowSaveWarning(const std::string& which) {
    // The warning events use the short codes "c" and "d", while the choice itself comes as "cloud"
    // or "device"; any other code shows nothing.
    if (which == "c") SetShown(Panel_SaveWarning_Cloud, true);
    if (which == "d") SetShown(Panel_SaveWarning_Device, true);
}

void UI_SaveGame::OnCloseSaveWarning() {
    SetShown(Panel_SaveWarning_Cloud, false);
    SetShown(Panel_SaveWarning_Device, false);
}

void UI_SaveGame::OnSaveCallback(const std::string& which) {
    // Only an explicit choice decides which progress is kept.
    if (which != "cloud" && which != "device") {
        engine::Log::Warning("UI_SaveGame: the save choice \"" + which +
                             "\" is neither \"cloud\" nor \"device\"; ignored");
        return;
    }
    // Starts as false so that a missing handler ends at the failure panel, the same as a handler
    // that reports false. "cloud" passes true and "device" passes false. The handler stays stored,
    // so a choice made after a failure reaches it again.
    bool applied = false;
    if (mSaveGameCallback_) {
        applied = mSaveGameCallback_(which == "cloud");
    } else {
        engine::Log::Warning("UI_SaveGame: no handler takes the save choice");
    }
    // The two panels are different classes, so the conditional needs both cast to their common
    // base to have one type.
    SetShown(applied ? static_cast<engine::Component*>(Panel_SaveWarning_Success)
                     : static_cast<engine::Component*>(Panel_SaveWarning_Failed),
             true);
}

void UI_SaveGame::OnSaveFinish() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RemoveWindowByName(WindowNames::kUI_DailyReward, true, 0);
        ui->RemoveWindowByName(WindowNames::kUI_SpecialGift_Popup, true, 0);
        // This window goes last, after the two others, and nothing touches a member once it has
        // been removed.
        ui->RemoveWindowByName(kWindowName, true, 0);
    }
}

void UI_SaveGame::OnDestroy() {
    IsExist = false;
    UI_SaveGame_Generated::OnDestroy();
}

void UI_SaveGame::Reflect(engine::TypeBuilder<UI_SaveGame>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_SaveGame);

}  // namespace game
