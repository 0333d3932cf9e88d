#pragma once

#include "ui_holders/UI_CollectItem_Generated.h"

#include "controller/links/IUI_CollectItem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A gain of gold, diamonds, stamina or rank experience as a burst of icons flying to its counter; each arrival
// plays its share of the pending display amount out. The top-bar copy slides in when asked.
class UI_CollectItem : public UI_CollectItem_Generated, public IUI_CollectItem {
public:
    // How a count is split: `icons` icons of `each`, the last carrying `rest` more.
    struct Burst {
        int icons = 0;
        int each = 0;
        int rest = 0;
    };
    static Burst Split(ItemType type, int count);

    void InitWithData(ItemType mType, int tCount, bool needTitle, bool isAddStorage,
                      const std::string& diamondEventName) override;
    void Init() override;
    void RefreshTopInfo();
    // The social picture (https only, cached under its hashed name) or the profile's avatar.
    void RefreshAvatar();
    // Height of the top copy's background, read when the window opens.
    float BackgroundHeight() const { return bgH; }
    // Icons launched and not yet arrived.
    const std::vector<engine::Ref<engine::GameObject>>& FlyingIcons() const { return mFlying_; }

    static void Reflect(engine::TypeBuilder<UI_CollectItem>& t);

protected:
    void OnClose() override;

private:
    static float NotchOffset();
    std::uint32_t NextDraw();
    void StoreIcon(const engine::Ref<engine::GameObject>& icon);
    void Arrive(int amount);
    static engine::Routine Fly(UI_CollectItem* self, float delay);
    static engine::Routine Launch(UI_CollectItem* self, engine::Ref<engine::GameObject> icon, float duration,
                                  int amount);

    ItemType itemType = ItemType::eGold;
    bool topTag = false;
    int showCount = 0;
    int averageCount = 0;
    int tempCount = 0;
    float bgH = 0;
    std::string mRankLvStr;
    std::vector<engine::Ref<engine::GameObject>> mFlying_;
    std::uint32_t rng_ = 0x9E3779B9u;
    const char* template_ = "FlyCoin";
};

}  // namespace game
