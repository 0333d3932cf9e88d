#pragma once

#include "ui_holders/UI_Endless_SelectSkill_Generated.h"

#include "controller/links/IUI_SelectSkill.h"
#include "controller/services/RewardedVideo.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "screens/modes/Bg_Endless_Skill_ItemSAComponent.h"
#include "screens/modes/Selected_Pos_ItemSAComponent.h"
#include "ui/WindowNames.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class GameManager;
class StageSkill;

// The four starting skills of an endless or honor-road battle, picked from an offer of six: a pick flies into
// the first free slot, one re-roll is paid by a ticket or a video, and once four are in the window closes and
// the skills fly into the plane in the order chosen.
class UI_Endless_SelectSkill : public UI_Endless_SelectSkill_Generated, public IUI_Endless_SelectSkill {
public:
    static constexpr const char* kName = WindowNames::kUI_Endless_SelectSkill;
    static constexpr int kOfferSize = 6;
    static constexpr int kNoRerollTip = 50;
    static constexpr int kNoTicketTip = 90;
    static constexpr int kNoVideoTip = 41;
    static constexpr float kCloseDelay = 0.5f;
    static constexpr int kFixedOfferLevels = 6;

    using SkillList = std::vector<std::shared_ptr<StageSkill>>;

    void SetLocalSkill() override { setLocalSkillTag = true; }
    void Init() override;
    void RefreshMovieTicket();
    void LoadSkillList(int tag);
    void SaveRandSkill(int tag);
    void RefreshLabel();
    void RefreshVideoAdShow();
    void ChangeSkill(bool byVideo);
    bool OnSelect(Bg_Endless_Skill_ItemSAComponent* skillItem);
    bool OnUnSelect(Bg_Endless_Skill_ItemSAComponent* skillItem);
    void SetCheckClose(bool on);
    void OnVideoClicked();
    void OnTicketClicked();

    const SkillList& Offer() const { return mSkillList_; }
    const SkillList& Chosen() const { return mSelectedSkills_; }
    const std::vector<Selected_Pos_ItemSAComponent*>& Slots() const { return mSkillPoses_; }
    const std::vector<Bg_Endless_Skill_ItemSAComponent*>& Cells() const { return mAllSkillItems_; }
    bool IsClosePending() const { return isCheckClose_; }
    int RerollsLeft() const { return mRemaindReRandomTimes; }
    // Where each slot's skill leaves for the plane, one per slot once recorded.
    const std::vector<engine::Vector3>& IconPositions() const { return mIconPoss_; }

    static void Reflect(engine::TypeBuilder<UI_Endless_SelectSkill>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool IsHonorRoad() const;
    bool IsFixedOffer() const;
    void EnableRerollButtons(bool on);
    void OnVideoDone(bool rewarded);

    SkillList mSkillList_;
    SkillList mSelectedSkills_;
    std::vector<Selected_Pos_ItemSAComponent*> mSkillPoses_;
    int mSelectPosCount = 4;
    std::vector<engine::Vector3> mIconPoss_;
    std::vector<engine::Quaternion> mIconRotations_;
    std::vector<Bg_Endless_Skill_ItemSAComponent*> mAllSkillItems_;
    int mRemaindReRandomTimes = 1;
    bool setLocalSkillTag = false;
    bool isCheckClose_ = false;
    float checkCloseTime_ = 0;
    bool mIsShowBtnVideo_ = false;
    bool posesRecorded_ = false;
    int posesFrame_ = 0;
    bool closed_ = false;
    std::string mSelectText_;
    std::string mTimeText_;
    engine::Ref<engine::Text> mSelectLabel_;
    GameManager* mGm = nullptr;
    RewardedVideo video_;
};

}  // namespace game
