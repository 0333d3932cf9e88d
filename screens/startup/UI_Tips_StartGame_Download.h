#pragma once

#include "ui_holders/UI_Tips_StartGame_Download_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// Asks to download the bundles a stage or mode still lacks, downloads them with a bar and continues into what
// the player asked for once every one has arrived and passed its check. The opener sets the statics first.
class UI_Tips_StartGame_Download : public UI_Tips_StartGame_Download_Generated {
public:
    static inline int StageIndex = -1;  // 1000: endless; 2000: an activity, a special mode or chat content
    static inline std::vector<std::string> bundleNames;
    static inline std::function<void(bool)> ContinueAction;
    static inline bool IsExist = false;

    // The opener's contract: nothing missing continues at once; else the dialog opens for `missing`.
    static void OpenOrContinue(int stageIndex, std::vector<std::string> missing, std::function<void(bool)> then);

    void Init() override;
    void ExitWindow() { ExitWindow(false); }

    static void Reflect(engine::TypeBuilder<UI_Tips_StartGame_Download>& t);

protected:
    void OnDestroy() override;

private:
    void Confirm();
    void CloseDialog();
    void OnComplete(const std::string& url);
    void OnFailure(const std::string& url, const std::string& error);
    void ExitWindow(bool failed);

    int currentDownloadIndex = 0;
    float rate = 0;
    bool exited_ = false;
};

}  // namespace game
