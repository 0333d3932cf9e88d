#include "screens/startup/UI_Tips_StartGame_Download.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "model/GameRunningData.h"
#include "online/bundles/AssetBundleManager.h"
#include "online/bundles/DefaultListenerInstance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "screens/links/AssetDelivery.h"
#include "screens/links/IAssetDelivery.h"
#include "ui/UI_Manager.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// The download events of the dialogs and the background notice, by their place in the event table.
enum DownloadEvent {
    kAsk = 0,
    kAskNo = 1,
    kAskYes = 2,
    kAskSuccess = 3,
    kAskFail = 4,
    kPreStart = 8,
    kPreSuccess = 9,
    kPreFail = 10,
    kAskStart = 11,
};

constexpr bool k64Bit = sizeof(void*) == 8;

void Track(int event, const std::string& url = {}, const std::string& error = {}) {
    DefaultListenerInstance::TrackEvent(event, url, error);
}

engine::GameObject* OpenWindow(const std::string& name, const std::string& layer) {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->CreateAndAddWindowByName<engine::GameObject>(name, layer, UI_Manager::UIAddType::eSuperposition)
              : nullptr;
}

void OpenDownloadDialog() {
    OpenWindow("UI_Tips_StartGame_Download", "PopUp");
}

// Removes `name` from `names`; false, with a line, when it is not there.
bool TakeBundle(std::vector<std::string>& names, const std::string& url, const char* who) {
    const std::string name = AssetBundleManager::BundleNameOfUrl(url);
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) {
        engine::Log::Warning(std::string(who) + ": \"" + name + "\" arrived but was not asked for; ignored");
        return false;
    }
    names.erase(it);
    return true;
}

std::int64_t TotalSize(const std::vector<std::string>& names) {
    std::int64_t total = 0;
    for (const std::string& n : names) total += std::max<std::int64_t>(0, AssetDelivery::Get().BundleSize(n));
    return total;
}

}  // namespace

// ---- the download dialog ----

void UI_Tips_StartGame_Download::OpenOrContinue(int stageIndex, std::vector<std::string> missing,
                                                std::function<void(bool)> then) {
    if (missing.empty()) {
        if (then) then(true);
        return;
    }
    StageIndex = stageIndex;
    bundleNames = std::move(missing);
    ContinueAction = std::move(then);
    OpenDownloadDialog();
}

void UI_Tips_StartGame_Download::Init() {
    IsExist = true;
    // The connectivity query always answers connected here, so the offline tip never shows.
    Track(kAsk);
    if (!k64Bit && Text_Downloaded) Text_Downloaded->gameObject()->SetActive(false);
    if (Text_Download)
        Text_Download->SetText(
            Format(Text_Download->text(), AssetBundleManager::GetSizeString(TotalSize(bundleNames))));
    if (Download_Fill) Download_Fill->gameObject()->SetActive(false);
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseDialog(); });
    if (Btn_Confirm) Btn_Confirm->onClick().AddListener([this] { Confirm(); });
}

void UI_Tips_StartGame_Download::OnDestroy() {
    IsExist = false;
    // Gone some other way (a scene change): its hooks must not outlive it.
    if (!exited_) AssetDelivery::Get().StopAll();
    UI_Tips_StartGame_Download_Generated::OnDestroy();
}

void UI_Tips_StartGame_Download::CloseDialog() {
    Track(kAskNo);
    ExitWindow(false);
}

void UI_Tips_StartGame_Download::Confirm() {
    Track(kAskYes);
    if (Download_Fill) {
        Download_Fill->gameObject()->SetActive(true);
        Download_Fill->SetValueWithoutNotify(0);
    }
    if (Btn_Confirm) Btn_Confirm->gameObject()->SetActive(false);
    currentDownloadIndex = 0;
    if (bundleNames.empty()) {
        // Nothing left to fetch: the run is complete as it starts.
        AssetDelivery::Get().WriteDownloadStatus();
        ExitWindow(false);
        if (auto then = ContinueAction) then(true);
        return;
    }
    rate = 1.0f / static_cast<float>(bundleNames.size());
    BundleDownloadHooks hooks;
    hooks.start = [](const std::string& url) { Track(kAskStart, url); };
    hooks.progress = [this](const std::string&, float progress, std::int64_t, float speed) {
        if (k64Bit && Text_Downloaded) Text_Downloaded->SetText(Format("{0:#0.0}", speed) + "kb/s");
        if (Download_Fill)
            Download_Fill->SetValueWithoutNotify(rate * (static_cast<float>(currentDownloadIndex) + progress));
    };
    hooks.complete = [this](const std::string& url) { OnComplete(url); };
    hooks.failure = [this](const std::string& url, const std::string& error) { OnFailure(url, error); };
    UI_Tips_Download_Error::ComfirmAction = [] { OpenDownloadDialog(); };
    AssetDelivery::Get().Download(bundleNames, std::move(hooks));
}

void UI_Tips_StartGame_Download::OnComplete(const std::string& url) {
    if (exited_ || !TakeBundle(bundleNames, url, "UI_Tips_StartGame_Download")) return;
    ++currentDownloadIndex;
    Track(kAskSuccess, url);
    if (!bundleNames.empty()) return;
    AssetDelivery::Get().WriteDownloadStatus();
    ExitWindow(false);
    if (auto then = ContinueAction) then(true);
}

void UI_Tips_StartGame_Download::OnFailure(const std::string& url, const std::string& error) {
    if (exited_) return;
    Track(kAskFail, url, error);
    ExitWindow(true);
    // Every process gets the retry, so a failure never closes the dialog silently.
    OpenWindow("UI_Tips_Download_Error", "PopUp");
}

void UI_Tips_StartGame_Download::ExitWindow(bool failed) {
    if (exited_) return;
    exited_ = true;
    AssetDelivery::Get().StopAll();
    if (!failed) UI_Tips_Download_Error::ComfirmAction = nullptr;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName("UI_Tips_StartGame_Download", true, 0);
    AssetDelivery::Get().StartPreDownload(false);
}

void UI_Tips_StartGame_Download::Reflect(engine::TypeBuilder<UI_Tips_StartGame_Download>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_StartGame_Download);

// ---- the failure dialog ----

void UI_Tips_Download_Error::Init() {
    if (Btn_Cancel) {
        Btn_Cancel->onClick().AddListener([this] {
            ExitWindow();
            if (auto then = CancelAction) then();
        });
    }
    if (Btn_Confirm) {
        Btn_Confirm->onClick().AddListener([this] {
            ExitWindow();
            if (auto then = ComfirmAction) then();
        });
    }
}

void UI_Tips_Download_Error::ExitWindow() {
    StopAllCoroutines();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName("UI_Tips_Download_Error", true, 0);
}

void UI_Tips_Download_Error::Reflect(engine::TypeBuilder<UI_Tips_Download_Error>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_Download_Error);

// ---- the background notice ----

engine::Routine UI_Tips_PreDownloading::StartPreLoadTip(int stageIndex) {
    needOpen = true;
    if (!AssetDelivery::Get().IsPreDownloadActive()) co_return;
    co_await engine::NextFrame();
    const GameRunningData* model = LiveRunningData();
    std::vector<std::string> list = AssetDelivery::Get().MissingPreDownloadBundles(model ? model->mAchieveStage_ : 0);
    if (!list.empty()) {
        StageName = AssetBundleManager::GetBundleName(stageIndex + 1);
        bundleList = std::move(list);
        if (needOpen) {
            if (engine::GameObject* w = OpenWindow("UI_Tips_PreDownloading", "TopMost"))
                _wind = w->GetComponent<UI_Tips_PreDownloading>();
        }
    }
    co_await engine::WaitForSeconds(4);
    if (_wind) Exit();
    needOpen = false;
}

void UI_Tips_PreDownloading::Exit() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName("UI_Tips_PreDownloading", true, 0);
    _wind = nullptr;
}

void UI_Tips_PreDownloading::Init() {
    if (Text_TMP_Tips) {
        format_ = Text_TMP_Tips->text();
        Text_TMP_Tips->SetText(Format(format_, StageName));
    }
    if (!AssetDelivery::Get().IsPreDownloadActive()) return;
    BundleDownloadHooks hooks;
    hooks.start = [](const std::string& url) { Track(kPreStart, url); };
    // The background run outlives the notice: its label is held weakly.
    hooks.progress = [label = engine::Ref<engine::Text>(Text_TMP_Tips.get()), format = format_](
                         const std::string&, float progress, std::int64_t size, float) {
        if (!label) return;
        label->SetText(Format(format, StageName + "(" + AssetBundleManager::GetSizeString(size) + " " +
                                          Format("{0:#0.0}", progress * 100) + "%)"));
    };
    hooks.failure = [](const std::string& url, const std::string& error) { Track(kPreFail, url, error); };
    hooks.complete = [](const std::string& url) {
        if (!TakeBundle(bundleList, url, "UI_Tips_PreDownloading")) return;
        Track(kPreSuccess, url);
        if (!bundleList.empty()) return;
        Exit();
        AssetDelivery::Get().WriteDownloadStatus();
    };
    AssetDelivery::Get().Download(bundleList, std::move(hooks));
}

void UI_Tips_PreDownloading::OnDestroy() {
    if (_wind == this) _wind = nullptr;
    UI_Tips_PreDownloading_Generated::OnDestroy();
}

void UI_Tips_PreDownloading::Reflect(engine::TypeBuilder<UI_Tips_PreDownloading>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_PreDownloading);

}  // namespace game
