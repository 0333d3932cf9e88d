#pragma once

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>

namespace game {

class BaseItemData;
class PassAward;

// One level of the pass: its free and its pass reward with their claimable, claimed and locked marks.
class Bg_Reward_ItemSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Reward_Free;
    engine::Ref<engine::Button> Reward_Token;
    engine::Ref<engine::SkeletonGraphic> SkeloFree;
    engine::Ref<engine::SkeletonGraphic> SkeloToken;
    engine::Ref<engine::Image> Icon_Item_Free;
    engine::Ref<engine::Image> Icon_Item_Token;
    engine::Ref<engine::Text> Text_TMP_ItemNum_Free;
    engine::Ref<engine::Text> Text_TMP_ItemNum_Token;
    engine::Ref<engine::GameObject> Img_Canlaim_Free;
    engine::Ref<engine::GameObject> CanClaim_Token;
    engine::Ref<engine::GameObject> Img_GotRewoard_Free;
    engine::Ref<engine::GameObject> GotRewoard_Token;
    engine::Ref<engine::GameObject> LockMask_Free;
    engine::Ref<engine::GameObject> LockMask_Token;
    engine::Ref<engine::Text> Text_TMP_Token_Level_Pre;

    int mIndex = 0;
    bool mActive = false;
    std::shared_ptr<BaseItemData> mNormalItemData;
    std::shared_ptr<BaseItemData> mTokenItemData;

    void BindUIComponents();
    void InitWithData(const PassAward& data, int index, bool active);
    void RefreshState();
    void ClaimFree();
    void ClaimToken();

    // A reward's count, icon, its equipment's quality background and (for a key) the skeleton's loop; shared with
    // the PvP pass's rows.
    static void ShowReward(const std::shared_ptr<BaseItemData>& item, int count, engine::Button* button,
                           engine::Image* icon, engine::Text* label, engine::SkeletonGraphic* skelo);

    static void Reflect(engine::TypeBuilder<Bg_Reward_ItemSAComponent>&) {}

protected:
    void Start() override;

private:
    bool wired_ = false;
};

}  // namespace game
