#pragma once

#include "ui_holders/UI_SaveGame_Generated.h"

#include "online/links/IUI_SaveGame.h"
#include "platform/engine/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>

class RespLogin;

namespace game {

class Cloud_DataSAComponent;
class Device_DataSAComponent;
class Panel_SaveWarning_CloudSAComponent;
class Panel_SaveWarning_DeviceSAComponent;
class Panel_SaveWarning_FailedSAComponent;
class Panel_SaveWarning_SuccessSAComponent;

// The save conflict: the device's save and the server's side by side. The player picks one explicitly and confirms;
// success shows only when the opener's handler reports that the choice was applied.
class UI_SaveGame : public UI_SaveGame_Generated, public IUI_SaveGame {
public:
    static inline bool IsExist = false;
    bool mIsUseCloud_ = true;  // kept for the record; the choice itself decides

    void Init() override;
    void InitWithData(std::shared_ptr<RespLogin> reply, std::function<bool(bool isUseCloud)> choice) override;
    void RefreshUI();

    Device_DataSAComponent* Device_Data = nullptr;
    Cloud_DataSAComponent* Cloud_Data = nullptr;
    Panel_SaveWarning_DeviceSAComponent* Panel_SaveWarning_Device = nullptr;
    Panel_SaveWarning_CloudSAComponent* Panel_SaveWarning_Cloud = nullptr;
    Panel_SaveWarning_SuccessSAComponent* Panel_SaveWarning_Success = nullptr;
    Panel_SaveWarning_FailedSAComponent* Panel_SaveWarning_Failed = nullptr;

    static void Reflect(engine::TypeBuilder<UI_SaveGame>& t);

protected:
    void OnDestroy() override;

private:
    void OnShowSaveWarning(const std::string& which);
    void OnCloseSaveWarning();
    void OnSaveCallback(const std::string& which);
    void OnSaveFinish();

    std::function<bool(bool)> mSaveGameCallback_;
    std::shared_ptr<RespLogin> mCloudData_;
};

}  // namespace game
