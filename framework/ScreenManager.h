#pragma once

#include "framework/Singleton.h"
#include "platform/engine/Rect.h"

#include <string>

namespace game {

// The device's screen metrics as found when it woke (before any change of resolution).
class ScreenManager : public Singleton<ScreenManager> {
public:
    static std::string FullTypeName() { return "Velk.ScreenManager"; }

    void Init(int w, int h, int rr, const engine::Rect& sa);
    int Width() const { return width_; }
    int Height() const { return height_; }
    int RefreshRate() const { return refreshRate_; }
    const engine::Rect& SafeArea() const { return safeArea_; }

protected:
    void Awake() override;

private:
    int width_ = 0;
    int height_ = 0;
    int refreshRate_ = 0;
    engine::Rect safeArea_{};
};

}  // namespace game
