/*
 * Downloads missing bundles in the background and shows a short notice about it. StartPreLoadTip
 * fills the static stage name and bundle list and opens the window, whose Init starts the download
 * from them. The notice closes after 4 s or when the last bundle is in, while the download's hooks
 * work on the static state and so do not need the window.
 */
#include "screens/startup/UI_Tips_PreDownloading.h"

#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "model/GameRunningData.h"
#include "screens/links/AssetDelivery.h"
#include "screens/startup/BundleDownloadSteps.h"
#include "ui/WindowNames.h"

#include <utility>

namespace game {

using namespace bundle_downloads;

engine::Routine UI_Tips_PreDownloading::StartPreLoadTip(int stageIndex) {
    needOpen = true;
    if (!AssetDelivery::Get().IsPreDownloadActive()) co_return;
    co_await engine::NextFrame();
    const GameRunningData* model = LiveRunningData();
    std::vector<std::string> list = AssetDelivery::Get().MissingPreDownloadBundles(model ? model->mAchieveStage_ : 0);
    if (!list.empty()) {
        // The name and the list are set before the window opens, because its Init reads both.
        StageName = AssetBundleManager::GetBundleName(stageIndex + 1);
        bundleList = std::move(list);
        if (needOpen) {
            if (engine::GameObject* w = OpenWindow(WindowNames::kUI_Tips_PreDownloading, "TopMost"))
                _wind = w->GetComponent<UI_Tips_PreDownloading>();
        }
    }
    co_await engine::WaitForSeconds(4);
    // The last finished bundle may have closed the notice already, which leaves this pointer null.
    if (_wind) Exit();
    needOpen = false;
}

void UI_Tips_PreDownloading::Exit() {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RemoveWindowByName(WindowNames::kUI_Tips_PreDownloading, true, 0);
    _wind = nullptr;
}

void UI_Tips_PreDownloading::Init() {
    if (Text_TMP_Tips) {
        // The label's own text is the pattern, so it is kept before the filled-in text overwrites
        // it; the progress hook takes a copy.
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
        // A progress of 0.456 is shown as 45.6%, after the stage name and the size.
        label->SetText(Format(format, StageName + "(" + AssetBundleManager::GetSizeString(size) + " " +
                                          Format("{0:#0.0}", progress * 100) + "%)"));
    };
    hooks.failure = [](const std::string& url, const std::string& error) { Track(kPreFail, url, error); };
    hooks.complete = [](const std::string& url) {
        if (!TakeBundle(bundleList, url, WindowNames::kUI_Tips_PreDownloading)) return;
        Track(kPreSuccess, url);
        // Until the list is empty other bundles are still due, so the last one alone closes the
        // notice and writes the status.
        if (!bundleList.empty()) return;
        Exit();
        AssetDelivery::Get().WriteDownloadStatus();
    };
    AssetDelivery::Get().Download(bundleList, std::move(hooks));
}

void UI_Tips_PreDownloading::OnDestroy() {
    // The shared pointer is cleared just when it names this window, so a late destruction does not
    // lose a newer notice.
    if (_wind == this) _wind = nullptr;
    UI_Tips_PreDownloading_Generated::OnDestroy();
}

void UI_Tips_PreDownloading::Reflect(engine::TypeBuilder<UI_Tips_PreDownloading>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_PreDownloading);

}  // namespace game
