#include "screens/social/Btn_RankBgSAComponent.h"

#include "framework/localisation/Localizer.h"
#include "online/BackEnd.h"
#include "screens/social/RankRowFill.h"

namespace game {

using namespace rank_rows;

void Btn_RankBgSAComponent::InitInfo(int rank, const RankingShowData* e, RankBoard::RankType type, bool firstFill) {
    if (mWaveNumStr.empty() && WaveNum) mWaveNumStr = Localizer::Get(WaveNum->text());
    // Read on a row's first fill: the login does not change while a board is open.
    if (firstFill || selfUuid.empty()) selfUuid = BackEnd::mLoginUuid();
    FillBoardRow(*this, mState_, rank, e, type, firstFill, mWaveNumStr, selfUuid);
}

void Btn_RankBgSAComponent::Reflect(engine::TypeBuilder<Btn_RankBgSAComponent>& t) {
    t.Base<engine::Behaviour>();
}

ENGINE_REGISTER_TYPE(Btn_RankBgSAComponent);

}  // namespace game
