#pragma once

#include "ui_holders/UI_Tips_Download_Error_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <functional>

namespace game {

// A download failed: confirm retries with the bundles still missing, cancel gives up.
class UI_Tips_Download_Error : public UI_Tips_Download_Error_Generated {
public:
    static inline std::function<void()> CancelAction;
    static inline std::function<void()> ComfirmAction;

    void Init() override;
    void ExitWindow();

    static void Reflect(engine::TypeBuilder<UI_Tips_Download_Error>& t);
};

}  // namespace game
