#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/IBaseItemData.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// What the shared widgets do alike: pooled icons, windows opened on "PopUp", sprites that arrive later, label
// formats, and the worth of an experience reward.
class WidgetSupport {
public:
    static constexpr const char* kPopUp = "PopUp";

    // An active instance of the registered prototype, taken from the pool; null when the prototype is missing.
    static engine::GameObject* TakeFromPool(const std::string& prototypeName);
    // Back to the pool; an object the pool did not make is destroyed.
    static void ReturnToPool(engine::GameObject* go);
    // Makes a pooled icon usable whatever its last user did: active, scale one, both anchors at the centre.
    static void ResetPooledIcon(engine::GameObject* go);

    // The root controls of an icon: its button (and press extender, `withExtend`), its background image.
    static void SetClickEnable(engine::GameObject* go, bool enable, bool withExtend);
    static void SetBackgroundVisible(engine::GameObject* go, bool visible);
    static void SetRaycastTarget(engine::GameObject* go, bool raycast);

    // Opens the window on "PopUp" over what is there and answers its component I (null when the window could
    // not be made or lacks I). `opened`, when given, tells whether the window exists now.
    template <class I>
    static I* OpenPopUp(const std::string& window, bool* opened = nullptr) {
        engine::GameObject* go = OpenPopUpObject(window);
        if (opened) *opened = go != nullptr;
        return go ? go->GetComponent<I>() : nullptr;
    }
    static engine::GameObject* OpenPopUpObject(const std::string& window);
    static bool IsPopUpOpen(const std::string& window);
    template <class I>
    static I* FindPopUp(const std::string& window) {
        UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
        return ui ? ui->GetWindow<I>(window, kPopUp) : nullptr;
    }

    // A sprite callback that sets the image when the sprite arrives while the image is alive, then runs `then`.
    static SpriteCallback IntoImage(engine::Image* image, std::function<void(engine::Image&)> then = {});
    // A callback that runs only while `token` still holds `generation` (a redraw since drops it).
    static SpriteCallback Guarded(std::shared_ptr<int> token, SpriteCallback inner);

    // The label's editor text, or its localised text when the object carries the localising component; "" for no
    // label. Read once and kept as the format of later texts.
    static std::string LabelFormat(engine::Text* label);
    static void SetText(engine::Text* label, const std::string& text) {
        if (label) label->SetText(text);
    }

    // The name of the tutorial that runs now; "" when none does.
    static std::string RunningTutorialName();
    // Registers a tutorial target under the name.
    static void AddTutorTarget(const std::string& name, engine::Transform* target);

    // ceil(R x count / 100) with R the experience of the player's next rank level: what a share of a rank-up is
    // worth in experience points.
    static int ExpWorth(int count);
};

}  // namespace game
