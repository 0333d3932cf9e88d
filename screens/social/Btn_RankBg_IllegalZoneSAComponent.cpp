/*
 * Passes each fill of the row to the shared FillBoardRow, together with the row's own state and
 * the login uuid.
 */
#include "screens/social/Btn_RankBg_IllegalZoneSAComponent.h"

#include "online/BackEnd.h"
#include "screens/social/RankRowFill.h"

namespace game {

using namespace rank_rows;

void Btn_RankBg_IllegalZoneSAComponent::InitInfo(int rank, const RankingShowData* e, RankBoard::RankType type,
                                                 bool firstFill) {
    // Later fills reuse the stored uuid; an empty one is read again on the next fill.
    if (firstFill || selfUuid.empty()) selfUuid = BackEnd::mLoginUuid();
    FillBoardRow(*this, mState_, rank, e, type, firstFill, WaveNum ? WaveNum->text() : std::string(), selfUuid);
}

void Btn_RankBg_IllegalZoneSAComponent::Reflect(engine::TypeBuilder<Btn_RankBg_IllegalZoneSAComponent>& t) {
    t.Base<engine::Behaviour>();
}

ENGINE_REGISTER_TYPE(Btn_RankBg_IllegalZoneSAComponent);

}  // namespace game
