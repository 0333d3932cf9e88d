/*
 * Resolves a path below a transform to its game object, so that callers make one null check for a
 * missing root and a missing child alike.
 */
#include "screens/offers/PackChildren.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/ScrollRectScaleCenter.h"

namespace game {

namespace PackChildren {

// The root is tested before the search, so callers can pass the result of another lookup straight
// in.
engine::GameObject* Child(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace PackChildren

}  // namespace game
