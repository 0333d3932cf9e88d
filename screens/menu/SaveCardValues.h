#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/StringFormat.h"
#include "ui/UI_WindowBase.h"

#include <string>

namespace game {

// What a save card of the save-conflict dialog shows; both cards have the same children.
struct SaveCardValues {
    int rankLevel = 0;
    int stageIndex = 0;
    int wave = 0;
    // The difficulty of the stage at `stageIndex`; -1 when there is no such stage.
    int difficulty = -1;
    long long gold = 0;
    long long diamond = 0;
    int ownedPlanes = 0;
    int planes = 0;
    std::string time;  // "dd/MM/yyyy HH:mm", device-local

    template <class Card>
    void FillCard(Card& card) const {
        using engine::StringFormat;
        if (card.Text_LvNum) card.Text_LvNum->SetText(std::to_string(rankLevel + 1));
        if (card.Text_LevelNum) card.Text_LevelNum->SetText(StringFormat::Format("{0}-{1}", stageIndex + 1, wave));
        if (card.Text_CoinNum) card.Text_CoinNum->SetText(std::to_string(gold));
        if (card.Text_GemNum) card.Text_GemNum->SetText(std::to_string(diamond));
        if (card.Text_PlaneNum) card.Text_PlaneNum->SetText(StringFormat::Format("{0}/{1}", ownedPlanes, planes));
        if (card.Text_LastTime_Num) card.Text_LastTime_Num->SetText(time);
        // Only the stage's own difficulty icon is hidden; the others keep what the template gives.
        const auto hide = [](auto& icon) {
            if (icon) UI_WindowBase::SetShown(icon, false);
        };
        if (difficulty == 0) hide(card.Icon_Simple);
        if (difficulty == 1) hide(card.Icon_Hard);
        if (difficulty == 2) hide(card.Icon_Hell);
    }
};

}  // namespace game
