#include "platform/engine/GameObject.h"
#include "platform/engine/InputInjector.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/GameStandIns.h"
#include "tests/support/UiTest.h"
#include "ui/BackKeyControl.h"
#include "ui/BackKeyEntry.h"
#include "ui/ClickRefusal.h"
#include "ui/PaymentListener.h"
#include "ui/UI_Base.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/IGameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::GameObject;
using namespace game;

// Points at the running fixture's hook list. While it is null the popup's hooks record nothing.
std::vector<std::string>* gHooks = nullptr;

// A window of the generated shape: it joins the back-key stack in Init with a close action that refuses clicks
// and plays the exit; the base takes it off the stack and lets clicks through when it is destroyed.
class TestPopup : public UI_WindowBase {
public:
    // The close action only starts the exit. The window leaves the manager when the last step of
    // the "Exit" action removes it, and clicks come back at its destruction.
    void Init() override {
        RegisterBackKey([this] {
            RefuseClicksUntilDestroyed();
            GetComponent<UI_Window>()->RunOutAction();
        });
        ListenForPaymentResults();
    }
    void CloseByPlayer() { CloseRefusingClicks(); }
    void Rejoin() {
        // This action counts presses and closes nothing, so after Rejoin the back key leaves the
        // window open.
        RejoinBackKey([this] { ++backPresses; });
    }
    void LeaveNow() { LeaveBackKeyNow(); }
    void HearPayloads() { ListenForPaymentPayloads(); }
    static void Reflect(engine::TypeBuilder<TestPopup>& t) { t.Base<UI_WindowBase>(); }

    // Each pair is the product kind followed by the pay id.
    std::vector<std::pair<int, int>> payments;
    std::vector<std::string> payloads;
    int backPresses = 0;

protected:
    void OnShow() override { Note("OnShow"); }
    void OnHide() override { Note("OnHide"); }
    void OnClose() override { Note("OnClose"); }
    void OnPaymentResult(int chargeType, int payId) override { payments.emplace_back(chargeType, payId); }
    void OnPaymentPayload(const std::string& payload) override { payloads.push_back(payload); }

private:
    void Note(const char* hook) {
        // The active state is noted along with the name because it shows whether a hook ran before
        // or after the window was switched on or off.
        if (gHooks) gHooks->push_back(std::string(hook) + (gameObject()->activeSelf() ? " active" : " inactive"));
    }
};
ENGINE_REGISTER_TYPE(TestPopup);

// A holder that is not a window: it joins the stack, refuses clicks and hears payments through the same parts.
class TestHolder : public engine::Behaviour {
public:
    // A plain behaviour has no window base to do this for it, so each part joined here must be
    // told in OnDestroy that its owner is gone.
    void Join() {
        backKey.Join(gameObject(), [this] { ++backPresses; });
        clicks.RefuseUntilDestroyed();
        payments.Listen(gameObject(), [this](const std::string& payload) { payloads.push_back(payload); });
    }
    BackKeyEntry backKey;
    ClickRefusal clicks;
    PaymentListener payments;
    int backPresses = 0;
    std::vector<std::string> payloads;

protected:
    // Ends payment listening, lets clicks through again and takes the holder off the back-key
    // stack. The parts do not share this work, so leaving out one call would leave its effect
    // behind.
    void OnDestroy() override {
        payments.OwnerDestroyed();
        clicks.OwnerDestroyed();
        backKey.OwnerDestroyed();
    }
};

constexpr const char* kLayers = R"({"$type": "UI_LayerRegisterData", "dataList_": [
  {"registName_": "Common"}, {"registName_": "PopUp"}, {"registName_": "TopMost"}]})";
// The names here are what Open() takes; the paths match the templates written in SetUp.
constexpr const char* kWindows = R"({"$type": "UI_WindowRegisterData", "dataList_": [
  {"registName_": "Popup", "windowResourcePath_": "Win/Popup"},
  {"registName_": "Quiet", "windowResourcePath_": "Win/Quiet"}]})";
// Exit: a 0.2 s scale, a parallel one ending at 0.6 s, then the window leaves.
constexpr const char* kActions = R"({"$type": "GameActions", "m_Actions": [
  {"m_Name": "Exit", "m_Description": "Exit", "m_Action": {"tweenList_": [
    {"$type": "ActionScale", "scale_": [0.5, 0.5, 1], "duration_": 0.2, "relative_": false},
    {"$type": "ActionScale", "scale_": [0.5, 0.5, 1], "duration_": 0.5, "relative_": false,
     "isParallel_": true, "parallelTime_": 0.1},
    {"$type": "Action_Common_RemoveOwnedWindow"}]}},
  {"m_Name": "Slide", "m_Description": "Slide", "m_Action": {"tweenList_": [
    {"$type": "Action_Transform_Move", "position_": [100, 0, 0], "duration_": 1}]}},
  {"m_Name": "Drop", "m_Description": "Drop", "m_Action": {"tweenList_": [
    {"$type": "Action_Transform_Move", "position_": [0, -100, 0], "duration_": 1}]}}]})";
// "Exit" and "Slide" must match descriptions in kActions. The Hidden child starts inactive, so its
// enter action does not run on opening and a test can start it by hand.
constexpr const char* kPopup = R"({"name": "Popup", "rect": {}, "components": [
  {"$type": "UI_Window", "autoRegister_": false}, {"$type": "TestPopup"},
  {"$type": "UI_Base", "outActionDescription_": "Exit"}],
  "children": [{"name": "Hidden", "rect": {}, "components": [
    {"$type": "UI_Base", "notActive_": true, "enterActionDescription_": "Slide"}]}]})";
// InputControlTag is false, so this window sends neither "Close" nor "Open" to the shield
// listener.
constexpr const char* kQuiet = R"({"name": "Quiet", "rect": {}, "components": [
  {"$type": "UI_Window", "autoRegister_": false}, {"$type": "UI_WindowBase", "InputControlTag": false}]})";

class WindowLifecycleTest : public testsupport::UiTest {
protected:
    // The files come before StartUiManager, which reads the registries as it starts. The listener
    // gathers each ShieldAllInput message in shield, in order of arrival.
    void SetUp() override {
        UiTest::SetUp();
        res.Write("VELKData/UI_LayerRegisterData.json", kLayers);
        res.Write("VELKData/UI_WindowRegisterData.json", kWindows);
        res.Write("VELKData/GameActions.json", kActions);
        res.Write("Win/Popup.json", kPopup);
        res.Write("Win/Quiet.json", kQuiet);
        ui = StartUiManager();
        OpenScene("Menu");
        GameObject* listener = Make("ShieldListener");
        ui->RegisterRefreshEvent(
            listener, [this](const std::string& p) { shield.push_back(p); }, "ShieldAllInput");
        gHooks = &hooks;
    }
    void TearDown() override {
        // Cleared before the base teardown, so a window destroyed from then on writes nothing to
        // this fixture's list.
        gHooks = nullptr;
        UiTest::TearDown();
    }
    // Gives the new window before it has started. Run a frame before checking anything that its
    // start sets up.
    GameObject* Open(const char* name) { return ui->CreateAndAddWindowByName<GameObject>(name, "PopUp", kAdd); }

    static constexpr auto kAdd = UI_Manager::UIAddType::eSuperposition;
    testsupport::StandInGame game;
    UI_Manager* ui = nullptr;
    std::vector<std::string> shield;
    std::vector<std::string> hooks;
};

TEST_F(WindowLifecycleTest, ClosingThroughTheBackKeyTakesThreeBeats) {
    BackKeyControl* keys = BackKeyControl::GetInstance();
    // A main menu entry with an empty action lies under the popup, so the stack counts 2 while the
    // popup is open and 1 after it.
    keys->registUIWindow(Make("UI_MainMenu"), [] {});
    GameObject* popup = Open("Popup");
    int refreshes = 0;
    ui->RegisterRefreshEvent(
        popup, [&](const std::string&) { ++refreshes; }, "default");
    RunFrames(1);
    // "Close" is sent when the window starts, and its partner "Open" when it is destroyed.
    EXPECT_EQ(shield, (std::vector<std::string>{"Close"}));
    EXPECT_EQ(keys->GetRegistUIWindowCount(), 2);

    // Beat one: the close action refuses clicks and plays the exit actions.
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunFrames(2);
    EXPECT_FALSE(game.clickResponse);
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    // The parallel scale starts at 0.1 s and lasts 0.5 s, so the exit ends at 0.6 s. After 0.4 s
    // the first scale is done but the window must still be there; the 0.3 s that follow carry it
    // past the end.
    RunSeconds(0.4);  // a second press while closing does nothing; the parallel scale still plays
    EXPECT_EQ(ui->GetWindow<GameObject>("Popup"), popup);

    // Beat two: the last exit step removes the window; beat three: its destruction.
    RunSeconds(0.3);
    EXPECT_EQ(ui->GetWindow<GameObject>("Popup"), nullptr);
    EXPECT_FALSE(engine::IsAlive(popup));
    EXPECT_EQ(keys->GetRegistUIWindowCount(), 1);
    EXPECT_TRUE(game.clickResponse);
    EXPECT_EQ(shield, (std::vector<std::string>{"Close", "Open"}));
    // The popup listened to this event. With its owner destroyed the callback must not run, so the
    // counter stays at 0.
    ui->InvokeRefreshEvent("", "default");
    EXPECT_EQ(refreshes, 0);
}

TEST_F(WindowLifecycleTest, ShieldIsPairedAndCanBeTurnedOff) {
    GameObject* quiet = Open("Quiet");
    RunFrames(1);
    engine::Object::Destroy(quiet);
    RunFrames(1);
    EXPECT_TRUE(shield.empty());

    GameObject* early = Open("Popup");  // destroyed before it ever started: no "Close", so no "Open"
    // Destroyed at once and with no frame run, so the window never sent "Close". An "Open" here
    // would have no partner.
    engine::Object::DestroyImmediate(early);
    EXPECT_TRUE(shield.empty());

    GameObject* popup = Open("Popup");
    RunFrames(1);
    engine::Object::Destroy(popup);
    RunFrames(1);
    EXPECT_EQ(shield, (std::vector<std::string>{"Close", "Open"}));
}

TEST_F(WindowLifecycleTest, HideShowAndCloseRunTheirHooks) {
    GameObject* popup = Open("Popup");
    RunFrames(1);
    auto* window = popup->GetComponent<TestPopup>();
    window->Hide();
    window->Show();
    window->Close(false);
    RunFrames(1);
    // Both OnHide and OnClose run while the window is still active, and OnShow once it is active
    // again.
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnHide active", "OnShow active", "OnClose active"}));
    EXPECT_FALSE(engine::IsAlive(popup));
    EXPECT_EQ(ui->GetAllUIWindowCount(), 0);
}

TEST_F(WindowLifecycleTest, EnterWhileExitPlaysCompletesTheExitThenStartsFromTheRecordedPlace) {
    GameObject* popup = Open("Popup");
    RunFrames(1);
    GameObject* hidden = popup->transform()->Find("Hidden")->gameObject();
    EXPECT_FALSE(hidden->activeSelf());  // notActive_: no enter action while inactive
    hidden->SetActive(true);
    auto* control = hidden->GetComponent<UI_Base>();
    // Set by hand, as the template gives this control an enter action only. "Drop" moves it down
    // by 100 in 1 s, so after 0.5 s the exit is still under way.
    control->outActionDescription_ = "Drop";
    control->RunOutAction(false);
    RunSeconds(0.5);
    ASSERT_TRUE(control->outAction_);
    // Starting the enter action finishes the running exit and forgets it, then puts the control
    // back at its recorded position. Without that return the slide would start from wherever the
    // drop had left it.
    control->RunEnterAction(false);
    EXPECT_FALSE(control->outAction_);
    EXPECT_TRUE(control->enterAction_);
    auto* rt = dynamic_cast<engine::RectTransform*>(hidden->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchoredPosition3D(), control->m_initAnchoredPosition3D);
    // "Slide" takes 1 s, so 1.1 s sees it finish, 100 to the right of the recorded position.
    RunSeconds(1.1);
    EXPECT_FALSE(control->enterAction_);  // forgotten when it completed
    EXPECT_NEAR(rt->anchoredPosition3D().x, control->m_initAnchoredPosition3D.x + 100, 1e-3);
}

TEST_F(WindowLifecycleTest, AClosedWindowRefusesClicksUntilItIsGoneAndItsTeardownMakesNoBackKey) {
    GameObject* popup = Open("Popup");
    RunFrames(1);
    // Removes the stack while the popup is still registered on it. The teardown must cope without
    // it, and must not bring a new one into being by asking for the instance.
    engine::Object::DestroyImmediate(BackKeyControl::GetInstance()->gameObject());
    popup->GetComponent<TestPopup>()->CloseByPlayer();
    EXPECT_FALSE(game.clickResponse);
    RunFrames(1);
    EXPECT_FALSE(engine::IsAlive(popup));
    EXPECT_TRUE(game.clickResponse);  // set again by the window itself, with no stack to leave
    EXPECT_FALSE(BackKeyControl::IsInstantiated());
}

TEST_F(WindowLifecycleTest, PaymentResultsArriveAsTheProductKindWhileTheWindowLives) {
    game.chargeTypeOfPayId = {{12, 69}};
    GameObject* popup = Open("Popup");
    RunFrames(1);
    auto* window = popup->GetComponent<TestPopup>();
    for (const char* argument : {"12", "999", "not a number"})
        ui->InvokeRefreshEvent(argument, "PaymentResultWithPayload");
    // "12" is known and gives kind 69. "999" is a number without a kind, so it arrives as -1 with
    // its id kept. A text that is no number arrives as -1 and 0, and is the only one to log a
    // warning.
    EXPECT_EQ(window->payments, (std::vector<std::pair<int, int>>{{69, 12}, {-1, 999}, {-1, 0}}));
    EXPECT_EQ(log.Count("Popup: payment result \"not a number\" names no pay id", engine::LogLevel::Warning), 1u);

    // With a purchase under way, destroying the window logs one line. The event itself must be
    // gone afterwards, so the late result finds no listener.
    game.purchaseInFlight = true;
    engine::Object::Destroy(popup);
    RunFrames(1);
    ui->InvokeRefreshEvent("12", "PaymentResultWithPayload");  // the late result reaches nothing
    EXPECT_EQ(log.Count("Popup: destroyed with a payment in flight"), 1u) << log.Text();
    EXPECT_FALSE(ui->HasRefreshEvent("PaymentResultWithPayload"));
}

TEST_F(WindowLifecycleTest, AWindowCanRejoinTheBackKeyOnTopAndLeaveItBeforeItsOwnTeardown) {
    BackKeyControl* keys = BackKeyControl::GetInstance();
    GameObject* popup = Open("Popup");
    RunFrames(1);
    auto* window = popup->GetComponent<TestPopup>();
    GameObject* above = Make("Above");
    // An entry with an empty action goes on top of the popup. Had Rejoin left the popup below it,
    // the key press would go to this entry and the count would stay 0.
    keys->registUIWindow(above, [] {});

    // Rejoining leaves first, which lets clicks through, and puts the window back on top.
    game.clickResponse = false;
    window->Rejoin();
    EXPECT_TRUE(game.clickResponse);
    // Two and not three: rejoining moves the window's entry and does not add another.
    EXPECT_EQ(keys->GetRegistUIWindowCount(), 2);
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunFrames(1);
    EXPECT_EQ(window->backPresses, 1);

    // Left now: the base does not leave again at destruction, which would let clicks through once more.
    window->LeaveNow();
    EXPECT_EQ(keys->GetRegistUIWindowCount(), 1);
    // Refused by hand to serve as a marker: if destruction left the stack a second time, the flag
    // would turn true.
    game.clickResponse = false;
    engine::Object::Destroy(popup);
    RunFrames(1);
    EXPECT_FALSE(game.clickResponse);
}

TEST_F(WindowLifecycleTest, RawPaymentPayloadsArriveUnreadAndUnwarned) {
    GameObject* popup = Open("Popup");
    RunFrames(1);
    auto* window = popup->GetComponent<TestPopup>();
    // The popup already listens for results from its Init, so one event now reaches two listeners.
    // The raw one passes the text on as it is, and the other logs the single warning.
    window->HearPayloads();
    ui->InvokeRefreshEvent("not a number", "PaymentResultWithPayload");
    EXPECT_EQ(window->payloads, (std::vector<std::string>{"not a number"}));
    EXPECT_EQ(log.Count("names no pay id", engine::LogLevel::Warning), 1u);  // the kind listener's, not this one
}

TEST_F(WindowLifecycleTest, AHolderDestroyedOnTheBackKeyLeavesItLetsClicksThroughAndHearsNoLatePayment) {
    BackKeyControl* keys = BackKeyControl::GetInstance();
    // Two entries below the holder, both with empty actions, so that its own leaving shows as a
    // drop from 3 to 2.
    keys->registUIWindow(Make("Below"), [] {});
    keys->registUIWindow(Make("Other"), [] {});
    GameObject* owner = Make("Holder");
    auto* holder = owner->AddComponent<TestHolder>();
    holder->Join();
    EXPECT_FALSE(game.clickResponse);
    EXPECT_EQ(keys->GetRegistUIWindowCount(), 3);
    ui->InvokeRefreshEvent("7", "PaymentResultWithPayload");
    EXPECT_EQ(holder->payloads, (std::vector<std::string>{"7"}));

    game.purchaseInFlight = true;
    engine::Object::Destroy(owner);
    RunFrames(1);
    EXPECT_TRUE(game.clickResponse);
    EXPECT_EQ(keys->GetRegistUIWindowCount(), 2);
    EXPECT_EQ(log.Count("Holder: destroyed with a payment in flight"), 1u) << log.Text();
    // The holder's OnDestroy takes it off the stack, so the warning about an entry that never left
    // must not appear.
    EXPECT_EQ(log.Count("never left the back-key stack", engine::LogLevel::Warning), 0u);
    ui->InvokeRefreshEvent("8", "PaymentResultWithPayload");  // reaches nothing
    // The press now goes to an entry whose action does nothing, so the stack keeps its two entries
    // and the destroyed holder's action is not called.
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunFrames(1);
    EXPECT_EQ(keys->GetRegistUIWindowCount(), 2);
}

// SetShown accepts an object or a component, and a null of either kind is passed over. The casts
// give each null a type, as a bare nullptr would not say which overload is meant.
TEST_F(WindowLifecycleTest, ShowingAMissingControlIsSkipped) {
    GameObject* shown = Make("Shown");
    UI_WindowBase::SetShown(shown, false);
    EXPECT_FALSE(shown->activeSelf());
    UI_WindowBase::SetShown(shown->transform(), true);
    EXPECT_TRUE(shown->activeSelf());
    UI_WindowBase::SetShown(static_cast<GameObject*>(nullptr), true);
    UI_WindowBase::SetShown(static_cast<engine::Component*>(nullptr), true);
}

}  // namespace
