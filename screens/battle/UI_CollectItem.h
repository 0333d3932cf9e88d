#pragma once

#include "ui_holders/UI_CollectItem_Generated.h"

#include "controller/links/IUI_CollectItem.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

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

    static void Reflect(engine::TypeBuilder<UI_CollectItem>& t);

private:
    void Arrive(int amount);
    static engine::Routine Fly(UI_CollectItem* self, float delay);
    static engine::Routine Launch(UI_CollectItem* self, engine::Ref<engine::GameObject> icon, float duration,
                                  int amount);

    ItemType itemType = ItemType::eGold;
    bool topTag = false;
    int showCount = 0;
    int averageCount = 0;
    int tempCount = 0;
    std::string mRankLvStr;
    const char* template_ = "FlyCoin";
};

}  // namespace game
