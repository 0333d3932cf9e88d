/*
 * Drives the window manager through its registries: loading them, rebuilding layers on a scene
 * change, and opening, finding, counting and removing windows by name. Most tests write small JSON
 * registries and window templates, start the manager, open a scene, and then check return values,
 * the node tree and the log. The registries have to be in place before the manager starts, because
 * it reads them then. Two tests use the packaged resources instead, and one of those also scans
 * the game's sources for window names.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/support/TestData.h"
#include "tests/support/UiTest.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowRegisterData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::UI_Manager;
using game::UI_Window;
constexpr auto kAdd = UI_Manager::UIAddType::eSuperposition;

// PopUp alone names a sorting layer here, which the sorting test reads back from a canvas opened
// on it.
constexpr const char* kLayers = R"({"$type": "UI_LayerRegisterData", "dataList_": [
  {"registName_": "Common"}, {"registName_": "PopUp", "sortingLayer_": "PopUp"}, {"registName_": "TopMost"}]})";
// Nine records but seven names: "Both" and "Fallback" each appear twice, once with a resource path
// and once with a template and an empty path. The load message counts records, so it says 9.
constexpr const char* kWindows = R"({"$type": "UI_WindowRegisterData", "dataList_": [
  {"registName_": "A", "windowResourcePath_": "Win/Plain"},
  {"registName_": "Toast", "windowResourcePath_": "Win/Plain"},
  {"registName_": "Both", "windowResourcePath_": "Win/FromPath"},
  {"registName_": "Both", "windowPrefab_": {"$asset": "Win/FromTemplate"}, "windowResourcePath_": ""},
  {"registName_": "Fallback", "windowResourcePath_": "Win/Nowhere"},
  {"registName_": "Fallback", "windowPrefab_": {"$asset": "Win/FromTemplate"}, "windowResourcePath_": ""},
  {"registName_": "Sorted", "windowResourcePath_": "Win/Sorted"},
  {"registName_": "SelfSorted", "windowResourcePath_": "Win/SelfSorted"},
  {"registName_": "Menu", "windowResourcePath_": "Win/Plain"}]})";
// Two records for the same scene path. Their windows are joined in record order, so opening Main
// gives Common the list [Menu, A].
constexpr const char* kScenes = R"({"$type": "UI_SceneRegisterData", "dataList_": [
  {"scenePath_": "Scenes/Main.json", "sceneLayerDic_": {"Common": ["Menu"]}},
  {"scenePath_": "Scenes/Main.json", "sceneLayerDic_": {"Common": ["A"]}}]})";

// The text passed as window lands in registerLayerName_, where it serves only as a mark of which
// template a window was built from; autoRegister_ is false, so it is not used to register. Any
// extra text goes in right after that field's closing quote, so it has to start with a comma to
// keep the JSON valid.
std::string Window(const std::string& window, const std::string& extra = "") {
    return R"({"name": "T", "rect": {}, "components": [{"$type": "UI_Window", "autoRegister_": false,
        "registerLayerName_": ")" +
           window + "\"" + extra + "}]}";
}
constexpr const char* kCanvasWindow = R"({"name": "S", "rect": {}, "components": [{"$type": "Canvas"},
  {"$type": "UI_Window", "autoRegister_": %AUTO%, "registerLayerName_": "%LAYER%", "canvasRenderModeUseCamera_": true}]})";

// The replaced lengths, 6 and 7, are those of the marks %AUTO% and %LAYER%, and must change along
// with them. The word true or false goes in without quotes, as a JSON boolean.
std::string CanvasWindow(bool autoRegister, const std::string& layer) {
    std::string s = kCanvasWindow;
    s.replace(s.find("%AUTO%"), 6, autoRegister ? "true" : "false");
    s.replace(s.find("%LAYER%"), 7, layer);
    return s;
}

class UI_ManagerTest : public testsupport::UiTest {
protected:
    // Call this before StartUiManager; a manager started earlier logs the three load failures
    // instead. No template is written for Win/Nowhere, which is what makes the "Fallback" path
    // fail.
    void WriteRegistries() {
        res.Write("VELKData/UI_LayerRegisterData.json", kLayers);
        res.Write("VELKData/UI_WindowRegisterData.json", kWindows);
        res.Write("VELKData/UI_SceneRegisterData.json", kScenes);
        res.Write("Win/Plain.json", Window("plain"));
        res.Write("Win/FromPath.json", Window("path"));
        res.Write("Win/FromTemplate.json", Window("template"));
        res.Write("Win/Sorted.json", CanvasWindow(false, "PopUp"));
        res.Write("Win/SelfSorted.json", CanvasWindow(true, "TopMost"));
    }
    // Reads back the mark that Window() wrote. The window must exist, since neither pointer is
    // checked for null.
    static std::string Source(GameObject* w) { return w->GetComponent<UI_Window>()->registerLayerName_; }
    static std::vector<std::string> ChildNames(GameObject* go) {
        std::vector<std::string> out;
        for (int i = 0; i < go->transform()->childCount(); ++i) out.push_back(go->transform()->GetChild(i)->name());
        return out;
    }
};

// Each missing registry costs one log line and nothing more: the global data still counts as
// initialized, a scene can still open, and opening a window returns null.
TEST_F(UI_ManagerTest, MissingRegistriesLogTheirTexts) {
    UI_Manager* ui = StartUiManager();
    EXPECT_EQ(log.Count("UI层级数据加载失败"), 1);
    EXPECT_EQ(log.Count("UI窗体数据加载失败"), 1);
    EXPECT_EQ(log.Count("UI场景关联数据加载失败"), 1);
    EXPECT_TRUE(UI_Manager::IsGlobleDataInitialized());
    OpenScene("Main");
    EXPECT_EQ(ui->CreateAndAddWindowByName<GameObject>("A", "PopUp", kAdd), nullptr);
}

TEST_F(UI_ManagerTest, SceneChangeRebuildsLayersOpensSceneWindowsAndEmptiesLists) {
    WriteRegistries();
    UI_Manager* ui = StartUiManager();
    EXPECT_EQ(log.Count("[UI_Manager]UI层级数据加载完毕 3"), 1);
    EXPECT_EQ(log.Count("[UI_Manager]UI窗体数据加载完毕 9"), 1);
    EXPECT_EQ(log.Count("[UI_Manager]UI场景关联数据加载完毕 2"), 1);

    // No scene record names this scene, so it gets its layers but no windows of its own. The one
    // opened next is the only one counted.
    OpenScene("Other");
    ASSERT_NE(ui->CreateAndAddWindowByName<GameObject>("A", "PopUp", kAdd), nullptr);
    EXPECT_EQ(ui->GetAllUIWindowCount(), 1);

    OpenScene("Main");
    // The count is two because the layer nodes are built once for each of the two scenes opened.
    EXPECT_EQ(log.Count("[UI_Manager] 创建层级节点"), 2);
    EXPECT_EQ(log.Count("[UI_Manager] 创建初始界面 {Common: [Menu, A]}"), 1);
    GameObject* root = ui->GetRootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "VELK_UI_ROOT_NODE");
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Common", "PopUp", "TopMost"}));
    // The nodes are named after the registered windows, not after the "T" in the template they
    // share, and they stand in the order the scene records give.
    EXPECT_EQ(ChildNames(ui->GetLayerNode("Common")), (std::vector<std::string>{"Menu", "A"}));
    EXPECT_EQ(ui->GetWindow<GameObject>("A", "PopUp"), nullptr);  // the old scene's list is gone
    EXPECT_EQ(ui->GetAllUIWindowCount(), 2);
    EXPECT_EQ(ui->GetUIDefaultCamera(), nullptr);
}

TEST_F(UI_ManagerTest, SameNameTwiceGivesTwoWindowsAndRemovalTakesTheFirst) {
    WriteRegistries();
    UI_Manager* ui = StartUiManager();
    OpenScene("Other");
    // Neither eMonopolize nor eNone refuses or replaces a window whose name is already open; both
    // calls give a new object.
    GameObject* first = ui->CreateAndAddWindowByName<GameObject>("A", "PopUp", UI_Manager::UIAddType::eMonopolize);
    GameObject* second = ui->CreateAndAddWindowByName<GameObject>("A", "PopUp", UI_Manager::UIAddType::eNone);
    ui->CreateAndAddWindowByName<GameObject>("Toast", "TopMost", kAdd);
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(first->name(), "A");
    EXPECT_EQ(ui->GetWindow<GameObject>("A"), first);
    EXPECT_EQ(ui->GetWindow<UI_Window>("A")->gameObject(), first);
    // Three windows are open but the count is two: Toast sits on TopMost, which this count leaves
    // out. For the same reason nothing is left to count once "A" is excepted, though IsWindowExist
    // still finds Toast.
    EXPECT_EQ(ui->GetAllUIWindowCount(), 2);
    EXPECT_EQ(ui->GetUIWindowCountExcept({"A"}), 0);
    EXPECT_TRUE(ui->IsWindowExist("Toast"));

    EXPECT_TRUE(ui->RemoveWindowByName("A", true, 0.0f));
    // The removed object is destroyed by the time the frame ends, so the check that it is gone has
    // to wait for one.
    RunFrames(1);
    EXPECT_FALSE(engine::IsAlive(first));
    EXPECT_EQ(ui->GetWindow<GameObject>("A"), second);
    // This overload takes the layer name first. An unknown window gives false, and below, an
    // unknown layer or window name gives null instead of a new object.
    EXPECT_FALSE(ui->RemoveWindowByName("PopUp", "Nope", true));
    EXPECT_EQ(ui->CreateAndAddWindowByName<GameObject>("A", "NoSuchLayer", kAdd), nullptr);
    EXPECT_EQ(ui->CreateAndAddWindowByName<GameObject>("NoSuchWindow", "PopUp", kAdd), nullptr);

    // Destroyed behind the manager's back: still counted, skipped by searches.
    engine::Object::DestroyImmediate(second);
    // The list entry outlives the object, so the count and a search disagree here: one window is
    // counted, yet none is found. Clearing the layer is what drops the dead entry.
    EXPECT_EQ(ui->GetAllUIWindowCount(), 1);
    EXPECT_EQ(ui->GetWindow<GameObject>("A"), nullptr);
    ui->RemoveAllWindowByLayerName("PopUp");
    EXPECT_EQ(ui->GetAllUIWindowCount(), 0);
}

// "Both" has a working path and a template, and the path wins. "Fallback" has a path that leads
// nowhere, so its template is used.
TEST_F(UI_ManagerTest, PathComesBeforeTemplateAndTemplateBacksAFailingPath) {
    WriteRegistries();
    UI_Manager* ui = StartUiManager();
    OpenScene("Other");
    EXPECT_EQ(Source(ui->CreateAndAddWindowByName<GameObject>("Both", "PopUp", kAdd)), "path");
    EXPECT_EQ(Source(ui->CreateAndAddWindowByName<GameObject>("Fallback", "PopUp", kAdd)), "template");
}

TEST_F(UI_ManagerTest, SortingOrderAtCreationOrAtStartWhenSelfRegistering) {
    WriteRegistries();
    UI_Manager* ui = StartUiManager();
    OpenScene("Other");
    // Setting the counter to 7 makes the following orders predictable: Sorted takes 7 on creation
    // and leaves the counter at 8.
    UI_Manager::ResetWindowsSortingOder(7);
    auto* sorted = ui->CreateAndAddWindowByName<engine::Canvas>("Sorted", "PopUp", kAdd);
    ASSERT_NE(sorted, nullptr);
    EXPECT_EQ(sorted->sortingOrder(), 7);
    EXPECT_EQ(sorted->sortingLayerName(), "PopUp");

    // Opened on "PopUp", registers itself on "TopMost" when it starts.
    auto* self = ui->CreateAndAddWindowByName<engine::Canvas>("SelfSorted", "PopUp", kAdd);
    // Still 8, since a self-registering window takes no order when it is created. Its start, in
    // the next frame, takes 8 and moves the counter on to 9.
    EXPECT_EQ(UI_Manager::WindowsSortingOder(), 8);
    RunFrames(1);
    EXPECT_EQ(self->sortingOrder(), 8);
    EXPECT_EQ(UI_Manager::WindowsSortingOder(), 9);
    // The node moves under the layer it registered itself on, but the entry from its opening
    // stays, so a search on either layer returns the same object.
    EXPECT_EQ(self->transform()->parent(), ui->GetLayerNode("TopMost")->transform());
    EXPECT_EQ(ui->GetWindow<GameObject>("SelfSorted", "PopUp"), self->gameObject());
    EXPECT_EQ(ui->GetWindow<GameObject>("SelfSorted", "TopMost"), self->gameObject());
}

TEST_F(UI_ManagerTest, SelfRegistrationWithoutLayerIsAnError) {
    WriteRegistries();
    StartUiManager();
    OpenScene("Other");
    // A window added by code keeps its default settings, so it tries to register itself when it
    // starts and has no layer to go to. The error appears in that first frame, not when the
    // component is added.
    GameObject* go = Make("Loose");
    auto* w = go->AddComponent<UI_Window>();
    (void)w;
    RunFrames(1);
    EXPECT_EQ(log.Count("窗体 Loose 未选择将注册的UI层级"), 1);
}

// The packaged registries: every window the game opens by name opens on its layer.
TEST_F(UI_ManagerTest, PackagedRegistriesOpenEveryRegisteredWindow) {
    // The root has to change before the manager starts, or it would look for its registries in the
    // test's own resources.
    engine::Resources::SetRoot(testsupport::PackagedResRoot().string());
    UI_Manager* ui = StartUiManager();
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(ui->GetRegisterLayerNames(), (std::vector<std::string>{"Common", "PopUp", "TopMost"}));
    auto registry = game::UI_WindowRegisterData::getData();
    ASSERT_TRUE(registry);
    EXPECT_GE(registry->dataList_.size(), 134u);
    OpenScene("Scene_MainMenu");
    EXPECT_NE(ui->GetWindow<GameObject>("UI_MainMenu", "Common"), nullptr);
    // In the packaged registry description_ holds the name of the layer a window belongs on.
    // Windows already open, such as UI_MainMenu, simply open a second time.
    for (const auto& record : registry->dataList_) {
        const std::string& layer = record.description_;
        EXPECT_NE(ui->CreateAndAddWindowByName<UI_Window>(record.registName_, layer, kAdd), nullptr)
            << record.registName_;
    }
    // Opening a window does not yet start it, so errors raised in its start would be missed
    // without these frames.
    RunFrames(2);
    EXPECT_EQ(log.ErrorCount(), 0);
}

// Imgae is misspelt on purpose and stands before a correct Image on the same node, which shows
// that skipping a component does not stop the ones after it. The warning has to give the file, the
// node path and the type.
TEST_F(UI_ManagerTest, AMisspeltComponentTypeIsNamedAndTheWindowOpensWithTheRest) {
    res.Write("VELKData/UI_LayerRegisterData.json", kLayers);
    res.Write("VELKData/UI_WindowRegisterData.json", R"({"$type": "UI_WindowRegisterData", "dataList_": [
        {"registName_": "Typo", "windowResourcePath_": "Win/Typo"}]})");
    res.Write("Win/Typo.json", R"({"name": "T", "rect": {}, "components": [{"$type": "UI_Window"}],
        "children": [{"name": "Panel", "rect": {}, "components": [{"$type": "Imgae"}, {"$type": "Image"}]}]})");
    UI_Manager* ui = StartUiManager();
    OpenScene("Other");
    GameObject* window = ui->CreateAndAddWindowByName<GameObject>("Typo", "PopUp", kAdd);
    ASSERT_NE(window, nullptr);
    const engine::Transform* panel = window->transform()->Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->gameObject()->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(log.Count("Win/Typo.json: node \"T/Panel\", component Imgae: unknown component type \"Imgae\", skipped",
                        engine::LogLevel::Warning),
              1)
        << log.Text();
}

// Names the game's code passes to the window manager's by-name calls (as texts or constants), read from the
// sources outside tests.
std::set<std::string> WindowNamesInTheCode(const std::filesystem::path& root) {
    // Group 4 is the bare window name, whether it is written as a text or as a constant:
    // GetWindow<UI_Window>(WindowNames::kUI_Vip) and GetWindow("UI_Vip") both give UI_Vip. Only a
    // first argument is matched, so a call that passes the layer before the window is not picked
    // up.
    static const std::regex call(
        R"re((CreateAndAddWindowByName|RemoveWindowByName|GetWindow)\s*(<[^>]*>)?\s*\(\s*("|WindowNames::k)(UI_\w+))re");
    std::set<std::string> names;
    for (const char* folder :
         {"app", "controller", "model", "ui", "persistence", "battle", "bullets", "online", "screens"}) {
        // With the error code the iterator does not throw. A folder that does not exist sets it
        // and adds no names, so a wrong root gives an empty set, not a failure.
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string path = it->path().generic_string();
            if (!it->is_regular_file() || path.find("/tests/") != std::string::npos) continue;
            if (it->path().extension() != ".cpp" && it->path().extension() != ".h") continue;
            std::ifstream in(it->path());
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            for (std::sregex_iterator m(text.begin(), text.end(), call), none; m != none; ++m) names.insert((*m)[4]);
        }
    }
    return names;
}

TEST_F(UI_ManagerTest, EveryWindowTheGameOpensByNameIsRegistered) {
    const char* packaged = std::getenv("GAME_RES_ROOT");
    // An unset or empty variable falls back to "res" in the working directory. The source folders
    // are looked for beside the resource folder, so for plain "res" the parent path is empty and
    // the scan runs from the working directory.
    const std::filesystem::path res = packaged && *packaged ? packaged : "res";
    engine::Resources::SetRoot(res.string());
    auto registry = game::UI_WindowRegisterData::getData();
    ASSERT_TRUE(registry);
    std::set<std::string> names = WindowNamesInTheCode(res.parent_path());
    // Guards against a scan that found nothing, with which the loop below would check only the
    // names listed by hand.
    EXPECT_TRUE(names.count("UI_Tips_ExitGame")) << "the scan finds the back key's windows";
    // The offer windows the screens still to come open by name, the come-back offer among them.
    for (const char* offer :
         {"UI_OfferGift_Shop", "UI_Vip", "UI_OfferGift_SuperValue", "UI_OfferGift_FighterPack_All",
          "UI_OfferGift_LegendReappear", "UI_OfferGift_FighterPack", "UI_OfferGift_FighterPack_Dark", "UI_LoyaltyCard",
          "UI_OfferGift_Custom", "UI_OfferGift_TotalPay", "UI_OfferGift_LevelUp", "UI_AllBilling_iOS",
          "UI_ComeBack_GlodFighter", "UI_ComeBack_ChestKey", "UI_ComeBack_Fighter", "UI_Token"})
        names.insert(offer);
    for (const std::string& name : names) {
        const auto* window = registry->FindWindow(name);
        EXPECT_NE(window, nullptr) << name << " is opened by name but not registered";
        // EXPECT_NE does not end the test, so a missing window has to be skipped here for the
        // remaining names to be checked.
        if (window) {
            EXPECT_TRUE(engine::Resources::Exists(window->windowResourcePath_)) << name;
        }
    }
}

}  // namespace
