/*
 * Reads the screen's size, refresh rate and safe area once on waking and stores them; the
 * accessors return those values until Init is called again.
 */
#include "framework/ScreenManager.h"

#include "platform/engine/Screen.h"
#include "platform/engine/TypeRegistry.h"

ENGINE_REGISTER_TYPE(game::ScreenManager)

namespace game {

void ScreenManager::Awake() {
    Init(engine::Screen::width(), engine::Screen::height(), engine::Screen::refreshRate(), engine::Screen::safeArea());
}

void ScreenManager::Init(int w, int h, int rr, const engine::Rect& sa) {
    width_ = w;
    height_ = h;
    refreshRate_ = rr;
    safeArea_ = sa;
}

}  // namespace game
