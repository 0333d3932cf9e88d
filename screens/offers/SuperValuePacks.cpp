/*
 * Picks the small or normal super-value pack for the player's current running data. Without a game
 * manager or running data the result is null, so callers must test it.
 */
#include "screens/offers/SuperValuePacks.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "online/BackEnd.h"
#include "persistence/config/GiftPacks.h"
#include "screens/offers/OfferPayment.h"

namespace game {

namespace SuperValuePacks {

const KAC* PackOf(bool small) {
    GameManager* gm = LiveGameManager();
    const GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    return model ? GiftPacks::GetSuperValueGift(*model, small) : nullptr;
}

}  // namespace SuperValuePacks

}  // namespace game
