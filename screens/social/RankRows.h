#pragma once

#include "ui_holders/Btn_RankBgSAComponent_Generated.h"
#include "ui_holders/Btn_RankBg_BossRushSAComponent_Generated.h"
#include "ui_holders/Btn_RankBg_EndlessSAComponent_Generated.h"
#include "ui_holders/Btn_RankBg_IllegalZoneSAComponent_Generated.h"
#include "ui_holders/Btn_RankBg_StageSAComponent_Generated.h"

#include "model/records/RankingShowData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "screens/social/RankBoard.h"

#include <string>

namespace game {

class RankShowDataItem;

// What a row keeps between fills: its starting background and the last flag and avatar it asked for, so that
// a recycled row showing the same country or avatar loads nothing again.
struct RankRowState {
    engine::Ref<engine::Sprite> mOriginSp_;
    bool mHasOrigin_ = false;
    bool mIsSelf_ = false;
    std::string mFlagCode_;
    int mAvatarIndex_ = -1;
    std::string mText_;  // reused for the number texts
    std::string mUuid_;  // the login, for rows that keep no selfUuid
    bool mClickWired_ = false;
    std::string mEntryUuid_;  // the entry shown, read by the row's tap
};

// A row of the leaderboard window.
class Btn_RankBgSAComponent : public Btn_RankBgSAComponent_Generated {
public:
    std::string selfUuid;
    std::string mWaveNumStr;
    RankRowState mState_;

    // Fills the row with entry `e` at rank `rank` (no entry: only the number).
    void InitInfo(int rank, const RankingShowData* e, RankBoard::RankType type, bool firstFill);
    static void Reflect(engine::TypeBuilder<Btn_RankBgSAComponent>& t);
};

// A row of the illegal-zone board: the wave format is the label's own text.
class Btn_RankBg_IllegalZoneSAComponent : public Btn_RankBg_IllegalZoneSAComponent_Generated {
public:
    std::string selfUuid;
    RankRowState mState_;

    void InitInfo(int rank, const RankingShowData* e, RankBoard::RankType type, bool firstFill);
    static void Reflect(engine::TypeBuilder<Btn_RankBg_IllegalZoneSAComponent>& t);
};

// A cell of the endless hub's rank list: waves and time decoded from the endless score.
class Btn_RankBg_EndlessSAComponent : public Btn_RankBg_EndlessSAComponent_Generated {
public:
    std::string mWaveNumFormatStr;
    RankRowState mState_;

    void InitInfo(int rank, const RankingShowData* e);
    // Redraws from the list cell beside it, rank = its index + 1.
    void RefreshItem();
    const RankingShowData* GetData() const;
    int GetIndex() const;
    static void Reflect(engine::TypeBuilder<Btn_RankBg_EndlessSAComponent>& t);

protected:
    void Start() override;

private:
    RankShowDataItem* Cell() const;
    mutable RankShowDataItem* mDataItem_ = nullptr;
};

// Layouts only: no screen fills them.
class Btn_RankBg_BossRushSAComponent : public Btn_RankBg_BossRushSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Btn_RankBg_BossRushSAComponent>& t);
};
class Btn_RankBg_StageSAComponent : public Btn_RankBg_StageSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Btn_RankBg_StageSAComponent>& t);
};

}  // namespace game
