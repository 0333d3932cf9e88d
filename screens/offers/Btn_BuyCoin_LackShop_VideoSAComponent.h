#pragma once

#include "screens/offers/CoinRowControls.h"

namespace game {

// The gold lack shop's row: the gold row's controls without the diamond icon, with the free-video label and the
// video or movie-ticket icon, which it keeps current itself.
class Btn_BuyCoin_LackShop_VideoSAComponent : public CoinRowControls {
public:
    engine::Ref<engine::GameObject> Text_VideoFree;
    engine::Ref<engine::GameObject> Icon_Video;
    engine::Ref<engine::GameObject> Icon_VideoTicket;
    engine::Ref<engine::Text> Text_VideoTicket_Num;
    engine::Ref<engine::Text> Text_VideoTicket_Count;

    void BindUIComponents();
    // The movie-ticket icon with its count while the player holds a ticket, else the video icon.
    void RefreshVideoIcon();
    static void Reflect(engine::TypeBuilder<Btn_BuyCoin_LackShop_VideoSAComponent>& t) { t.Base<CoinRowControls>(); }

protected:
    void Awake() override { BindUIComponents(); }
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
