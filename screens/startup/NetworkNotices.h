#pragma once

#include "ui_holders/UI_Tips_Network_Connect_Generated.h"
#include "ui_holders/UI_Tips_Network_Error_Generated.h"
#include "ui_holders/UI_Tips_Switch_Account_Generated.h"
#include "ui_holders/UI_Tips_SyncData_Generated.h"
#include "ui_holders/UI_VersionPrompt_Generated.h"

#include "controller/links/IUI_Tips_Network_Connect.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// The connecting notice: the back key does nothing while it is up; the controller opens and removes it.
class UI_Tips_Network_Connect : public UI_Tips_Network_Connect_Generated, public IUI_Tips_Network_Connect {
public:
    void Init() override;
    void InitText(const std::string& msg) override;

    static void Reflect(engine::TypeBuilder<UI_Tips_Network_Connect>& t);
};

// A network error: confirm, a tap beside it and the back key all close it.
class UI_Tips_Network_Error : public UI_Tips_Network_Error_Generated {
public:
    void Init() override;
    void SetErrorMsg(const std::string& msg);

    static void Reflect(engine::TypeBuilder<UI_Tips_Network_Error>& t);

private:
    void CloseNotice();
};

// The account was switched elsewhere: game time stands still until it is confirmed.
class UI_Tips_Switch_Account : public UI_Tips_Switch_Account_Generated {
public:
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Tips_Switch_Account>& t);

protected:
    void OnDestroy() override;

private:
    void RestoreTime();
    double foundTimeScale_ = 1;
    bool stopped_ = false;
};

// A sync question; its buttons are not wired.
class UI_Tips_SyncData : public UI_Tips_SyncData_Generated {
public:
    static void Reflect(engine::TypeBuilder<UI_Tips_SyncData>& t);
};

// A new version: update opens the store address, close leaves unless the update is forced.
class UI_VersionPrompt : public UI_VersionPrompt_Generated {
public:
    std::string mUpdateUrl;

    void Init() override;
    void InitWithUrl(const std::string& url, bool isForceUpdate);
    // Only an https address or a store page may be opened.
    static bool IsOpenableUrl(const std::string& url);

    static void Reflect(engine::TypeBuilder<UI_VersionPrompt>& t);

private:
    void ShowUpdate();
};

}  // namespace game
