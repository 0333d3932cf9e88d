// Every scene file shipped in res/ loads without a single warning, with every module's types linked as the game
// links them; every scroll list of the packaged UI templates names the content it moves.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

// Adds nothing to EngineTest; it groups the tests under their own name and gives them the `log`
// that the scene test reads.
class ShippedScenesTest : public EngineTest {};

// Takes the scenes from the folder itself, so a new scene file is covered without touching the
// test. Only files directly in the folder count: a scene in a subfolder would not be visited.
TEST_F(ShippedScenesTest, EveryShippedSceneLoadsCleanly) {
    const fs::path folder = fs::path(engine::Resources::Root()) / "Scenes";
    // An assertion rather than an expectation, because the directory iterator below throws when
    // the folder is missing.
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int scenes = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // Scenes are loaded by bare name: a file `X.json` is loaded as `X`. The trace adds that
        // name to a failure's message.
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        // Emptied for each scene, so that the counts below belong to this scene alone. Without it
        // one warning would fail each scene loaded after it as well.
        log.Clear();
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow(name));
        EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
        ++scenes;
    }
    // A folder with no scene files would run the loop zero times and pass without checking
    // anything; the count rules that out.
    EXPECT_GT(scenes, 0);
}

// A list whose scroll view does not name its content cannot be dragged, and a recycling list then puts its rows at
// the scene's root, off screen (the equipment page's bag showed nothing). Every scroll view must name its content.
TEST_F(ShippedScenesTest, EveryScrollListOfThePackagedTemplatesNamesItsContent) {
    // Walks the subfolders too, unlike the scene test, so templates may be nested at any depth.
    const fs::path ui = fs::path(engine::Resources::Root()) / "UI";
    std::string unnamed;
    int lists = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ui)) {
        if (entry.path().extension() != ".json") continue;
        // The name a resource is loaded by is its path below the resources root without the
        // ending: `UI/A/B.json` under the root becomes `UI/A/B`. It also names the template in the
        // failure text.
        const std::string path = fs::relative(entry.path(), engine::Resources::Root()).replace_extension().string();
        auto* root = dynamic_cast<engine::GameObject*>(engine::Resources::Load(path).get());
        // A file that gives no game object, because it holds another kind of resource or did not
        // load, is passed over. This test therefore does not report a template that fails to load.
        if (!root) continue;
        for (const engine::ScrollRect* list : root->GetComponentsInChildren<engine::ScrollRect>(true)) {
            ++lists;
            // Gathers one line for each faulty list instead of failing at the first, so a single
            // run shows them all, each with its template's path and its object's name.
            if (!list->content()) unnamed += path + ": " + list->gameObject()->name() + "\n";
        }
    }
    // Keeps the check below from passing only because no list was found.
    EXPECT_GT(lists, 0);
    EXPECT_EQ(unnamed, "");
}

// Why a registered game component is on no packaged object. One that a packaged file comes to place leaves the table,
// and one that no packaged file places says here why.
constexpr std::string_view kByCode = "made or added by code where it is needed";
// The reasons are shared constants because many rows of the table give the same one. They are only
// printed: the test compares names and never judges whether a reason still holds, so that is up to
// whoever edits a row.
constexpr std::string_view kBase = "a base of components that are placed";
constexpr std::string_view kEditorAid = "an editor or test-scene aid the game never runs";
constexpr std::string_view kNoModel = "acts on mesh models, rigs or camera images; the packaged enemies are sprites";
constexpr std::string_view kLinkTrap = "the packaged link trap sets its line and hit line itself (EnemyLinkLaser)";
constexpr std::string_view kCutScene =
    "the packaged timelines, played by the controller, hold event tracks only: nothing to bind, scale or fit";
constexpr std::string_view kNoHandler = "answers visibility events that no packaged object binds";
constexpr std::string_view kToggles = "the packaged windows use toggles and toggle groups";
constexpr std::string_view kDoesNothing = "has nothing to do in this game";
// This reason depends on the content and not on the component: once a packaged stage, enemy,
// bullet or window comes to use such a component, its row has to go.
constexpr std::string_view kNoContent = "no packaged stage, enemy, bullet or window has what it serves";
constexpr std::string_view kLaidOut = "a layout or effect aid the packaged windows and effects were made without";

// Maps a component's registered name, without its namespace, to the reason it is unplaced. The
// last test checks the table in both directions, so it must match the unplaced components exactly:
// a row too few or too many fails.
const std::map<std::string_view, std::string_view>& UnplacedComponents() {
    // Built once, on the first call. Keys and reasons are views of string literals, which live as
    // long as the program, so nothing here can dangle. A name listed twice would not be noticed:
    // the map keeps the first row and drops the second.
    static const std::map<std::string_view, std::string_view> table = {
        {"AIDataManager", kByCode},
        {"AIMachine", kByCode},
        {"ActiveEnemyZone", kByCode},
        {"ActorParameter", kEditorAid},
        {"AnimationTest", kEditorAid},
        {"AssetBundleManager", kByCode},
        {"AttackerAndAttackable", kBase},
        {"BEG_BE_FaceToTarget", kByCode},
        {"BackEnd", kByCode},
        {"BackKeyControl", kByCode},
        {"BackgroundColorAnimator", kNoContent},
        {"BattleFloatingText", kByCode},
        {"BattleLesson", kBase},
        {"BattleObject", kBase},
        {"BeVisibleCallScript", kNoHandler},
        {"BecameStateChangeResetor", kNoHandler},
        {"Bg_TotalPay_UnclaimedSAComponent", kByCode},
        {"BindAudioSource", kByCode},
        {"Btn_PlaneItem_ComeBackSAComponent", kByCode},
        {"BulletEmitter", kByCode},
        {"BulletEmitterBindDatas", kNoModel},
        {"ChatRecycleScrollController", kLaidOut},
        {"CheckInputLength", kLaidOut},
        {"ClipAnimation", kNoContent},
        {"CoinRowControls", kBase},
        {"CustomGiftSAComponent", kByCode},
        {"EdgeCollider2DTransformFollow", kLinkTrap},
        {"EnemyAnimatorController", kNoModel},
        {"EnemyConfirmDropData", kNoContent},
        {"EnemyFallOffZPosAdjust", kNoModel},
        {"EnemyShaderSelect", kNoModel},
        {"EquipIconBase", kBase},
        {"FlexibleLaserCollisionCheck", kByCode},
        {"FollowConstraint", kByCode},
        {"GMR_PositionFinder", kNoContent},
        {"GameBoot", kByCode},
        {"GameEntering", kDoesNothing},
        {"GameManager", kByCode},
        {"GameProtoObjectsManager", kByCode},
        {"GameVariablesManager", kByCode},
        {"GameWaveShower", kDoesNothing},
        {"GiftItemCell", kByCode},
        {"GyroTest", kEditorAid},
        {"HTTPSendClient", kByCode},
        {"HorseRaceLamp", kNoContent},
        {"InputControl", kByCode},
        {"Item_SelectSAComponent", kByCode},
        {"Item_SelectedSAComponent", kByCode},
        {"KeyBoardManager", kByCode},
        {"LandObjectColliderPositionAdjust", kNoContent},
        {"Legend_GiftSAComponent", kByCode},
        {"LineRendererTransformFollow", kLinkTrap},
        {"List_ItemSAComponent", kByCode},
        {"LoadingSceneLogic", kByCode},
        {"LocalizerRichTextLabel", kLaidOut},
        {"LocalizerUITextGUI", kByCode},
        {"LoopMapController", kNoContent},
        {"LoopMapEnemyGenerateSystem", kByCode},
        {"Mask_SelectedSAComponent", kByCode},
        {"MissileExplosionField_Fax", kNoContent},
        {"ModelOutline", kNoModel},
        {"NimboSdkListener", kByCode},
        {"NormalBulletStepper", kByCode},
        {"NormalBulletTriggerEnter2DTrigger", kNoContent},
        {"NormalLaser", kByCode},
        {"OutLineEx", kLaidOut},
        {"ParticleLoader", kLaidOut},
        {"ParticleSystemExtendLoader", kLaidOut},
        {"PlainRowControls", kByCode},
        {"PlanePackSAComponent", kByCode},
        {"Plantom", kByCode},
        {"PlayableDirectorControl", kCutScene},
        {"PlayerBlindEffectTrigger", kNoContent},
        {"PlayerInWorldBoss", kByCode},
        {"PlayerSlowMoveTrigger", kNoContent},
        {"PlayerTest", kEditorAid},
        {"PoolContainer", kByCode},
        {"PoolManager", kByCode},
        {"PoolObject", kByCode},
        {"PoolObjectAutoDestory", kByCode},
        {"RandomYRotation", kLaidOut},
        {"RankListRecycleScrollController", kLaidOut},
        {"RayLaser", kByCode},
        {"RecycleAfterTime", kLaidOut},
        {"RendererShaderPropertyRandomControl", kLaidOut},
        {"ResourceCache", kDoesNothing},
        {"RotationLock", kByCode},
        {"RuntimeScreenManager", kByCode},
        {"SampleFuncTest", kEditorAid},
        {"SceneProperty", kEditorAid},
        {"ScreenManager", kByCode},
        {"ScreenPositionSetter", kNoContent},
        {"ShapeBulletEmitter", kNoContent},
        {"SimpleFPSCounter", kEditorAid},
        {"SliderShowEffect", kLaidOut},
        {"SoundManager", kByCode},
        {"SpecialGiftSAComponent", kByCode},
        {"SpecialGift_CometSAComponent", kByCode},
        {"SpecialGift_GameSAComponent", kByCode},
        {"SpriteFade", kLaidOut},
        {"SpriteTint", kLaidOut},
        {"StageGiftSAComponent", kByCode},
        {"StageGift_GameSAComponent", kByCode},
        {"SuperValueEntry", kByCode},
        {"TestCameraZone", kEditorAid},
        {"TestRotateModel", kEditorAid},
        {"TestSceneInit", kEditorAid},
        {"TestUIEvent", kEditorAid},
        {"TimeLineObjectBinder", kCutScene},
        {"TimeZoneHelper", kByCode},
        {"TimedRefreshInfoManager", kByCode},
        {"TimelineChangeResolution", kCutScene},
        {"TransformScale", kLaidOut},
        {"UI_CanvasSortingLayerOption", kLaidOut},
        {"UI_ChangePosition", kLaidOut},
        {"UI_CheckBox", kToggles},
        {"UI_CheckBoxGroup", kToggles},
        {"UI_DefaultCameraRegister", kLaidOut},
        {"UI_EventExtendLimitBase", kBase},
        {"UI_EventExtendLimit_GameObjectActive", kLaidOut},
        {"UI_EventExtendLimit_SkeletonGraphics_Animation", kLaidOut},
        {"UI_EventExtenfLimit_Selectable_Interactable", kLaidOut},
        {"UI_Gray", kByCode},
        {"UI_Manager", kByCode},
        {"UI_NestedScrollRect", kLaidOut},
        {"UI_NotchAdapter", kLaidOut},
        {"UI_NotchAdapterManager", kByCode},
        {"UI_ParticleRenderOption", kLaidOut},
        {"UI_ParticleRenderUVUnTimeScale", kLaidOut},
        {"UI_RebuiildLayout", kLaidOut},
        {"UI_ReferenceImage", kEditorAid},
        {"UI_TestFrameRate", kEditorAid},
        {"UI_TudorTouchZoneFollow", kByCode},
        {"UI_TutorClick", kByCode},
        {"UI_TutorManager", kByCode},
        {"UI_TutorShowObject", kByCode},
        {"VelkCanvasLayer", kLaidOut},
        {"VelkDownloadManager", kByCode},
        {"VirtualCameraSyncFOV", kCutScene},
        {"WingmanBase", kBase},
    };
    return table;
}

// Every "$type" a packaged file names, at any depth.
void CollectTypes(const nlohmann::json& node, std::set<std::string>& out) {
    // Goes on into the values of an object that has a type of its own, since components sit inside
    // typed objects: `{"$type": "A", "parts": [{"$type": "B"}]}` adds both A and B. Strings,
    // numbers and other plain values end the recursion.
    if (node.is_object()) {
        // The string check matters because `get<std::string>()` throws on a value of another kind.
        // A type met again changes nothing, as the names go into a set.
        if (const auto t = node.find("$type"); t != node.end() && t->is_string()) out.insert(t->get<std::string>());
        for (const auto& [key, value] : node.items()) CollectTypes(value, out);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectTypes(value, out);
    }
}

// Narrows a registered type step by step: it can be made, it is no record, it lives in the `game`
// namespace, and an instance of it proves to be a component. The first step that fails answers
// false.
bool IsGameComponent(const engine::TypeInfo& info) {
    if (!info.factory || info.isRecord) return false;
    int status = 0;
    // `type_info::name()` gives the mangled name, which does not start with the readable
    // namespace. The demangled text is allocated with `malloc`, so the pointer releases it with
    // `std::free` and not with `delete`.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.type.name(), nullptr, nullptr, &status),
                                                      std::free);
    // The status is tested first because a failed demangling returns null, and a `std::string`
    // must not be built from null. `game::UI_Manager` passes, while a type in `engine::` is turned
    // away.
    if (status != 0 || !std::string(name.get()).starts_with("game::")) return false;
    // Whether the type derives from Component is found out by making one and casting it. The
    // constructor of each type that gets this far therefore runs here, outside a scene load, and
    // the instance is destroyed on return.
    const std::unique_ptr<engine::Object> made = info.factory();
    return dynamic_cast<const engine::Component*>(made.get()) != nullptr;
}

// The game's registered components that no packaged template or scene places; each is either added by code or
// needed by no packaged object. The list is printed, so a new one shows where it stands.
TEST_F(ShippedScenesTest, RegisteredComponentsThatNoPackagedFilePlaces) {
    // Collects the names from all JSON files below the resources root, not just scenes and UI
    // templates, so a component placed by any of them counts as placed.
    std::set<std::string> placed;
    for (const auto& entry : fs::recursive_directory_iterator(engine::Resources::Root())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, a file that is not valid JSON gives a discarded value,
        // neither object nor array, and adds no names. The walk goes on, but components placed
        // only in that file then look unplaced.
        CollectTypes(nlohmann::json::parse(in, nullptr, false), placed);
    }
    // A set, so the printed list comes out in name order whatever order the registry has.
    std::set<std::string> unplaced;
    for (const engine::TypeInfo* info : engine::TypeRegistry::All())
        if (IsGameComponent(*info) && !placed.count(info->name)) unplaced.insert(info->name);
    // The two failure lists are the two directions of one comparison: `unexplained` is unplaced
    // but not in the table, `nowPlaced` is in the table but not unplaced.
    std::string shown, unexplained, nowPlaced;
    for (const std::string& name : unplaced) {
        const auto why = UnplacedComponents().find(name);
        // A component without a row is printed with `?` as its reason, which makes it easy to find
        // among the explained ones.
        shown += "  " + name + ": " + std::string(why == UnplacedComponents().end() ? "?" : why->second) + "\n";
        if (why == UnplacedComponents().end()) unexplained += name + "\n";
    }
    // Catches rows that have gone stale. If a window template came to place `UI_CheckBox`, that
    // name would leave `unplaced` and be listed here. So would a type that was renamed or is no
    // longer registered, because `unplaced` holds registered names only.
    for (const auto& [name, why] : UnplacedComponents())
        if (!unplaced.count(std::string(name))) nowPlaced += std::string(name) + "\n";
    // Printed before the checks and whatever their result, so the list is there in a passing run
    // too.
    std::cout << "components no packaged file places:\n" << shown;
    // A name here is settled by placing the component in a packaged file or by adding a row with
    // its reason; a name in the next check, by removing its row.
    EXPECT_EQ(unexplained, "") << "placed nowhere and not said why";
    EXPECT_EQ(nowPlaced, "") << "placed now, or no longer registered: out of the table";
}

}  // namespace
}  // namespace testsupport
