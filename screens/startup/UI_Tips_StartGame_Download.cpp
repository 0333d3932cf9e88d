/*
 * Asks whether to fetch missing bundles, runs the download and then calls the action the player
 * was waiting for. What is wanted lives in statics, so it outlasts one dialog: bundleNames shrinks
 * as bundles arrive, and after a failure the error dialog opens this one again for the rest.
 * Progress, by contrast, belongs to the instance and starts at zero. Every way out through a
 * button, a finished run or a failure passes ExitWindow, whose flag makes late hooks and a second
 * exit do nothing.
 */
#include "screens/startup/UI_Tips_StartGame_Download.h"

#include "framework/Format.h"
#include "screens/links/AssetDelivery.h"
#include "screens/links/IAssetDelivery.h"
#include "screens/startup/BundleDownloadSteps.h"
#include "screens/startup/UI_Tips_Download_Error.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <utility>

namespace game {

using namespace bundle_downloads;

namespace {

// The speed label is used where pointers are eight bytes wide; elsewhere Init hides it.
constexpr bool k64Bit = sizeof(void*) == 8;

void OpenDownloadDialog() {
    OpenWindow(WindowNames::kUI_Tips_StartGame_Download, WidgetSupport::kPopUp);
}

// A negative size counts as 0 and so cannot lower the total. Sizes 700, 200 and 123 give 1023.
std::int64_t TotalSize(const std::vector<std::string>& names) {
    std::int64_t total = 0;
    for (const std::string& n : names) total += std::max<std::int64_t>(0, AssetDelivery::Get().BundleSize(n));
    return total;
}

}  // namespace

void UI_Tips_StartGame_Download::OpenOrContinue(int stageIndex, std::vector<std::string> missing,
                                                std::function<void(bool)> then) {
    // The statics stay untouched here, so a dialog already open keeps its own list and action.
    if (missing.empty()) {
        if (then) then(true);
        return;
    }
    // The statics must be set before the window opens, because Init reads bundleNames for the size
    // in the question.
    StageIndex = stageIndex;
    bundleNames = std::move(missing);
    ContinueAction = std::move(then);
    OpenDownloadDialog();
}

void UI_Tips_StartGame_Download::Init() {
    IsExist = true;
    // The connectivity query always answers connected here, so the offline tip never shows.
    Track(kAsk);
    if (!k64Bit && Text_Downloaded) UI_WindowBase::SetShown(Text_Downloaded, false);
    // The label's own text is the format, so the size can be filled in once per instance.
    if (Text_Download)
        Text_Download->SetText(
            Format(Text_Download->text(), AssetBundleManager::GetSizeString(TotalSize(bundleNames))));
    if (Download_Fill) UI_WindowBase::SetShown(Download_Fill, false);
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
        UI_WindowBase::SetShown(Download_Fill, true);
        Download_Fill->SetValueWithoutNotify(0);
    }
    if (Btn_Confirm) UI_WindowBase::SetShown(Btn_Confirm, false);
    currentDownloadIndex = 0;
    // This check also keeps the division below away from a zero count.
    if (bundleNames.empty()) {
        // Nothing left to fetch: the run is complete as it starts.
        AssetDelivery::Get().WriteDownloadStatus();
        ExitWindow(false);
        // The local copy keeps the function alive while it runs, even if it sets ContinueAction
        // anew by opening another download.
        if (auto then = ContinueAction) then(true);
        return;
    }
    // One bundle's share of the bar, fixed at the start because bundleNames shrinks. With three
    // bundles, the second at 0.25 shows (1 + 0.25) / 3, about 0.417.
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
    // The retry opens the dialog without setting the statics, so it asks for what is still in
    // bundleNames and keeps ContinueAction.
    UI_Tips_Download_Error::ComfirmAction = [] { OpenDownloadDialog(); };
    AssetDelivery::Get().Download(bundleNames, std::move(hooks));
}

void UI_Tips_StartGame_Download::OnComplete(const std::string& url) {
    // TakeBundle refuses a bundle that is not in the list, so a stray arrival neither moves the
    // bar nor ends the run.
    if (exited_ || !TakeBundle(bundleNames, url, WindowNames::kUI_Tips_StartGame_Download)) return;
    ++currentDownloadIndex;
    Track(kAskSuccess, url);
    if (!bundleNames.empty()) return;
    // The status is written before the action runs, so whatever the action starts finds it
    // recorded.
    AssetDelivery::Get().WriteDownloadStatus();
    ExitWindow(false);
    if (auto then = ContinueAction) then(true);
}

void UI_Tips_StartGame_Download::OnFailure(const std::string& url, const std::string& error) {
    if (exited_) return;
    Track(kAskFail, url, error);
    // Passing true keeps ComfirmAction, which the error dialog opened next needs for its retry.
    ExitWindow(true);
    // Every process gets the retry, so a failure never closes the dialog silently.
    OpenWindow(WindowNames::kUI_Tips_Download_Error, WidgetSupport::kPopUp);
}

void UI_Tips_StartGame_Download::ExitWindow(bool failed) {
    if (exited_) return;
    // Set before anything else, so that OnDestroy does not stop the downloads a second time, after
    // the background run below has begun.
    exited_ = true;
    AssetDelivery::Get().StopAll();
    if (!failed) UI_Tips_Download_Error::ComfirmAction = nullptr;
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RemoveWindowByName(WindowNames::kUI_Tips_StartGame_Download, true, 0);
    // Must follow StopAll, or the background run would be stopped along with this one.
    AssetDelivery::Get().StartPreDownload(false);
}

void UI_Tips_StartGame_Download::Reflect(engine::TypeBuilder<UI_Tips_StartGame_Download>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_StartGame_Download);

}  // namespace game
