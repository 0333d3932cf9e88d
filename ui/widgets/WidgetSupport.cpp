/*
 * Collects helpers that widgets share: pooled icons, click and image switches, pop-ups, sprite
 * callbacks, label text and tutorial access. They keep no state of their own and reach the
 * managers through their singletons. Many accept a null object and then do nothing or return an
 * empty result, which spares the callers their own checks.
 */
#include "ui/widgets/WidgetSupport.h"

#include "framework/localisation/LocalizerUITextGUI.h"
#include "framework/pool/PoolManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/links/IGameRunningData.h"
#include "ui/tutorial/UI_TutorManager.h"

#include <cmath>

namespace game {

// Returns null when the prototype manager, the named prototype or the pool is absent, so callers
// have to check the result.
engine::GameObject* WidgetSupport::TakeFromPool(const std::string& prototypeName) {
    GameProtoObjectsManager* protos = GameProtoObjectsManager::GetInstance();
    engine::GameObject* prototype = protos ? protos->GetProtoObject<engine::GameObject>(prototypeName) : nullptr;
    if (!prototype) return nullptr;
    PoolManager* pool = PoolManager::GetInstance();
    return pool ? pool->GetPoolObject(engine::Ref<engine::GameObject>(prototype), true) : nullptr;
}

void WidgetSupport::ReturnToPool(engine::GameObject* go) {
    if (!go) return;
    if (PoolManager* pool = PoolManager::GetInstance())
        pool->StoreObject(engine::Ref<engine::GameObject>(go), true);
    else
        engine::Object::Destroy(go);
}

// Undoes what an earlier use may have left behind, such as the zero scale with which UI_GotItem
// starts its pop-in, and centres the anchors.
void WidgetSupport::ResetPooledIcon(engine::GameObject* go) {
    if (!go) return;
    go->SetActive(true);
    go->transform()->SetLocalScale(engine::Vector3::one());
    if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform())) {
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
    }
}

// Switches the components rather than the object, so the icon stays visible while clicks are off.
void WidgetSupport::SetClickEnable(engine::GameObject* go, bool enable, bool withExtend) {
    if (!go) return;
    if (auto* button = go->GetComponent<engine::Button>()) button->SetEnabled(enable);
    if (!withExtend) return;
    if (auto* extend = go->GetComponent<UI_EventExtend>()) extend->SetEnabled(enable);
}

void WidgetSupport::SetBackgroundVisible(engine::GameObject* go, bool visible) {
    if (auto* bg = go ? go->GetComponent<engine::Image>() : nullptr) bg->SetEnabled(visible);
}

void WidgetSupport::SetRaycastTarget(engine::GameObject* go, bool raycast) {
    if (auto* bg = go ? go->GetComponent<engine::Image>() : nullptr) bg->SetRaycastTarget(raycast);
}

engine::GameObject* WidgetSupport::OpenPopUpObject(const std::string& window) {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->CreateAndAddWindowByName<engine::GameObject>(window, kPopUp, UI_Manager::UIAddType::eSuperposition)
              : nullptr;
}

bool WidgetSupport::IsPopUpOpen(const std::string& window) {
    return FindPopUp<engine::GameObject>(window) != nullptr;
}

// The callback keeps a Ref instead of the raw pointer and resolves it when the sprite arrives; if
// the image is gone by then, nothing happens. The follow-up runs after the sprite is set, so it
// can rely on it.
SpriteCallback WidgetSupport::IntoImage(engine::Image* image, std::function<void(engine::Image&)> then) {
    engine::Ref<engine::Image> target(image);
    return [target, then = std::move(then)](const engine::Ref<engine::Sprite>& sprite) {
        engine::Image* img = target.get();
        if (!img) return;
        img->SetSprite(sprite);
        if (then) then(*img);
    };
}

// Drops results that arrive too late. The token's number is copied now and compared when the
// callback runs: taken at 3, it is ignored once the owner has raised the number to 4. The weak
// pointer does not keep the token alive, so releasing it cancels the callback as well. With a null
// token, inner never runs.
SpriteCallback WidgetSupport::Guarded(std::shared_ptr<int> token, SpriteCallback inner) {
    const int generation = token ? *token : 0;
    std::weak_ptr<int> weak = token;
    return [weak, generation, inner = std::move(inner)](const engine::Ref<engine::Sprite>& sprite) {
        auto live = weak.lock();
        if (!live || *live != generation || !inner) return;
        inner(sprite);
    };
}

// Prefers the localised text and falls back to the label's current text when there is no localiser
// or it returns nothing.
std::string WidgetSupport::LabelFormat(engine::Text* label) {
    if (!label) return {};
    if (auto* localized = label->GetComponent<LocalizerUITextGUI>()) {
        std::string text = localized->GetLocalizeredText();
        if (!text.empty()) return text;
    }
    return label->text();
}

std::string WidgetSupport::RunningTutorialName() {
    UI_TutorManager* tutor = UI_TutorManager::IsInstantiated() ? UI_TutorManager::GetInstance() : nullptr;
    UI_TutorAtomData* running = tutor ? tutor->GetCurrentRunningTutorData() : nullptr;
    return running ? running->Name : std::string();
}

void WidgetSupport::AddTutorTarget(const std::string& name, engine::Transform* target) {
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->AddAssignTransform(name, target);
}

// Treats the count as hundredths of the current rank's upgrade experience and rounds up: 250
// experience and a count of 3 give 750 / 100 = 7.5, so 8. The product is formed as an int and has
// to fit one.
int WidgetSupport::ExpWorth(int count) {
    const int product = RunningData().GetCurRankUpgradeExp() * count;
    return static_cast<int>(std::ceil(static_cast<float>(product) / 100.0f));
}

}  // namespace game
