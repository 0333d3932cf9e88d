/*
 * Draws one cell of a recycled rank list. The RankShowDataItem on the same object signals a data
 * change, RefreshItem reads the entry and index from it, and InitInfo writes the rank, the
 * player's identity and the decoded score.
 */
#include "screens/social/Btn_RankBg_EndlessSAComponent.h"

#include "controller/GameManager.h"
#include "online/BackEnd.h"
#include "screens/ScreenControls.h"
#include "screens/social/RankEntryView.h"
#include "screens/social/RankRowFill.h"
#include "ui/widgets/RankShowDataItem.h"

namespace game {

using namespace rank_rows;

void Btn_RankBg_EndlessSAComponent::Start() {
    Btn_RankBg_EndlessSAComponent_Generated::Start();
    if (RankShowDataItem* cell = Cell()) cell->dataChangeAction.AddListener([this] { RefreshItem(); });
}

RankShowDataItem* Btn_RankBg_EndlessSAComponent::Cell() const {
    if (!mDataItem_) mDataItem_ = gameObject()->GetComponent<RankShowDataItem>();
    return mDataItem_;
}

const RankingShowData* Btn_RankBg_EndlessSAComponent::GetData() const {
    RankShowDataItem* cell = Cell();
    // Data of another type casts to null and is treated like an empty cell.
    const auto* view = cell ? dynamic_cast<const RankEntryView*>(cell->mData.get()) : nullptr;
    return view ? &view->data : nullptr;
}

int Btn_RankBg_EndlessSAComponent::GetIndex() const {
    RankShowDataItem* cell = Cell();
    return cell ? cell->mIndex : -1;
}

void Btn_RankBg_EndlessSAComponent::RefreshItem() {
    // An entry can only come from an existing cell, so the -1 of GetIndex never turns into rank 0
    // here.
    if (const RankingShowData* e = GetData())
        InitInfo(GetIndex() + 1, e);
    else
        mState_.mEntryUuid_.clear();
}

void Btn_RankBg_EndlessSAComponent::InitInfo(int rank, const RankingShowData* e) {
    // The number is set even without an entry; the rest of the row then keeps its content.
    SetNumber(Rank_Num.get(), rank, mState_.mText_);
    if (!e) return;
    RememberOrigin(*this, mState_);
    if (mState_.mUuid_.empty()) mState_.mUuid_ = BackEnd::mLoginUuid();
    FillIdentity(*this, mState_, rank, *e, mState_.mUuid_);
    // The label's text is the format itself, so it is saved before the first SetLabel overwrites
    // it; a later fill would otherwise format text that already holds a wave number.
    if (mWaveNumFormatStr.empty() && WaveNum) mWaveNumFormatStr = WaveNum->text();
    const auto [wave, seconds] = GameManager::ConvertEndlessScore(static_cast<int>(e->mScore_));
    SetLabel(WaveNum.get(), ScreenControls::FormatOne(mWaveNumFormatStr, wave));
    SetLabel(WaveTime.get(), GameManager::FormatTimeHMS(seconds));
}

void Btn_RankBg_EndlessSAComponent::Reflect(engine::TypeBuilder<Btn_RankBg_EndlessSAComponent>& t) {
    t.Base<engine::Behaviour>();
}

ENGINE_REGISTER_TYPE(Btn_RankBg_EndlessSAComponent);

}  // namespace game
