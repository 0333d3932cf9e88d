#pragma once

#include "framework/sdk/NimboSdk.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/FakeUiLinks.h"
#include "tests/support/TestData.h"
#include "tests/support/UiTest.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"
#include "ui/tutorial/UI_TutorManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A UI test for widgets: the fakes of the subsystems above ui bound, the three layers, and windows and pooled
// prototypes registered from the packaged templates or from inline text. Register what the test needs, then
// StartUi().
class WidgetTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        links.Bind();
    }

    // A scripted SDK under the bridge, to read the analytics events the widgets send.
    engine::FakeSdk& UseFakeSdk() {
        sdk = std::make_shared<engine::FakeSdk>();
        engine::Sdk::SetBackend(sdk);
        game::NimboSdk::Instance().Init();  // a bridge made before found no SDK and looks again
        return *sdk;
    }
    // The categories of the analytics events sent, in order.
    std::vector<std::string> TrackedEvents() const {
        std::vector<std::string> out;
        if (!sdk) return out;
        for (const auto& call : sdk->CallsTo("trackEvent"))
            if (!call.args.empty())
                if (const auto* s = std::get_if<std::string>(&call.args[0])) out.push_back(*s);
        return out;
    }

    // A window opened by name; its template from inline text.
    void AddWindow(const std::string& name, const std::string& templateText) {
        res.Write("Win/" + name + ".json", templateText);
        windows_[name] = "Win/" + name;
    }
    // A window or prototype from the packaged templates ("UI/Windows/UI_GotItem"), or an asset copied as is.
    void AddPackagedWindow(const std::string& name, const std::string& path) {
        CopyPackaged(path);
        windows_[name] = path;
    }
    void AddPackagedPrototype(const std::string& name, const std::string& path) {
        CopyPackaged(path);
        prototypes_[name] = path;
    }
    void CopyPackaged(const std::string& path) { res.Write(path + ".json", ReadPackagedText(path + ".json")); }
    // The four pooled icons of the shared widgets.
    void AddItemIcons() {
        AddPackagedPrototype("Item_Normal", "UI/Widgets/Item_Normal");
        AddPackagedPrototype("Item_Equip", "UI/Widgets/Item_Equip");
        AddPackagedPrototype("Item_EquipForge", "UI/Widgets/Item_EquipForge");
        AddPackagedPrototype("Item_Box", "UI/Widgets/Item_Box");
        CopyPackaged("UI/Widgets/ChestSkeleton");
    }

    // Starts a tutorial of that name whose one step waits long enough for the test; call after StartUi().
    void RunTutorial(const std::string& name) {
        CopyPackaged("__UI__/TudorLayer");
        CopyPackaged("__UI__/TutorMask");
        res.Write("VELKData/UI_TutorData.json",
                  R"({"$type": "UI_TutorData", "dataList_": [{"Name": ")" + name +
                      R"(", "dataList_": [{"$type": "UI_TutorDelayTime", "DelayTime_": 1000}]}]})");
        game::UI_TutorManager::GetInstance()->RunTutorWithName(name);
    }

    void StartUi() {
        res.Write("VELKData/UI_LayerRegisterData.json", R"({"$type": "UI_LayerRegisterData", "dataList_": [
          {"registName_": "Common"}, {"registName_": "PopUp"}, {"registName_": "TopMost"}]})");
        std::string w = R"({"$type": "UI_WindowRegisterData", "dataList_": [)";
        bool first = true;
        for (const auto& [name, path] : windows_) {
            w += (first ? "" : ",") + std::string(R"({"registName_": ")") + name + R"(", "windowResourcePath_": ")" +
                 path + "\"}";
            first = false;
        }
        res.Write("VELKData/UI_WindowRegisterData.json", w + "]}");
        std::string p = R"({"$type": "GameProtoObjectDatas", "mDatas_": [)";
        first = true;
        for (const auto& [name, path] : prototypes_) {
            p += (first ? "" : ",") + std::string(R"({"mName_": ")") + name + R"(", "mPath_": ")" + path + "\"}";
            first = false;
        }
        res.Write("VELKData/GameProtoObjects.json", p + "]}");
        ui = StartUiManager();
        OpenScene("Widgets");
        game::GameProtoObjectsManager::InitWhenEngineStart();
    }

    game::UI_Manager* ui = nullptr;
    FakeUiLinks links;
    std::shared_ptr<engine::FakeSdk> sdk;

private:
    std::map<std::string, std::string> windows_;
    std::map<std::string, std::string> prototypes_;
};

}  // namespace testsupport
