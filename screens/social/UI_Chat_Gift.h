#pragma once

#include "ui_holders/UI_Chat_Gift_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <vector>

class RedEnvelopePlayerInfo;
class RedEnvelopeInfo;

namespace game {

// What a grabbed chat gift gave: the diamonds (granted here unless the player had grabbed it before), the share
// count, and who else grabbed, the player's own row marked.
class UI_Chat_Gift : public UI_Chat_Gift_Generated {
public:
    int mChatGiftType_ = 0;
    int mGetDiamondNumber_ = 0;
    std::vector<RedEnvelopePlayerInfo> mRedEnvelopePlayerInfoList_;
    std::unique_ptr<RedEnvelopeInfo> mRedEnvelopeInfo_;
    bool mIsGeted = false;

    UI_Chat_Gift();
    ~UI_Chat_Gift() override;

    // Called before the window's initialisation runs.
    void InitData(int type, int getDiamondNum, const std::vector<RedEnvelopePlayerInfo>& redEnvelopePlayerInfos,
                  const RedEnvelopeInfo& redEnvelopeInfo, bool isGeted);
    void Init() override;
    // The grabbers' rows, in list order.
    const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return rows_; }

    static void Reflect(engine::TypeBuilder<UI_Chat_Gift>& t);

private:
    std::vector<engine::Ref<engine::GameObject>> rows_;
};

}  // namespace game
