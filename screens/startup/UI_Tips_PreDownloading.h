#pragma once

#include "ui_holders/UI_Tips_PreDownloading_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// The notice shown while bundles of coming stages download in the background.
class UI_Tips_PreDownloading : public UI_Tips_PreDownloading_Generated {
public:
    static inline std::string StageName;
    static inline std::vector<std::string> bundleList;
    static inline bool needOpen = true;
    static inline UI_Tips_PreDownloading* _wind = nullptr;

    // `stageIndex`: the current stage's index + 1.
    static engine::Routine StartPreLoadTip(int stageIndex);
    static void Exit();

    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Tips_PreDownloading>& t);

protected:
    void OnDestroy() override;

private:
    std::string format_;
};

}  // namespace game
