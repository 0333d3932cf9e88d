#pragma once

#include "ui_holders/UI_SelectSkill_Generated.h"

#include "controller/links/IUI_SelectSkill.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "screens/battle/Bg_Skill_ItemSAComponent.h"
#include "screens/battle/Skill_DescSAComponent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace game {

class StageSkill;
class GameManager;

// The level-up skill choice: three cards roll, stop one after the other (at a wrap of an icon past their stop
// time, in real seconds) on the three offered skills, and the picked skill flies into the plane. Around it: a
// free re-roll a day, a re-roll or all three for a rewarded video, the owned-skills list and the descriptions.
class UI_SelectSkill : public UI_SelectSkill_Generated, public IUI_SelectSkill {
public:
    using SkillList = std::vector<std::shared_ptr<StageSkill>>;

    void setLvDataIndex(int playerLv, const SkillList* localSkills) override;
    void SaveRandSkill(int tag) override;
    void Init() override;
    void Update() override;
    void selectedSkill(int index);
    void RefreshSkill();
    void ClaimAllSkill();
    void RefreshMovieTicket();
    // The video and free buttons' mode check: normal, defend and boss modes; the first play after wave index 5.
    bool IsVideoModeValid() const;

    const SkillList& GoalSkills() const { return goalSkills; }
    const std::vector<Bg_Skill_ItemSAComponent*>& Cards() const { return sItemList; }
    bool IsRolling() const { return rollTag; }
    bool IsStopped(int card) const { return rollOver[static_cast<std::size_t>(card)]; }
    // The stop effects placed on the cards so far.
    const std::vector<engine::Ref<engine::GameObject>>& StopEffects() const { return mRandSkillParticleList_; }
    // The first play's pointer on the weapon-upgrade card, once the roll has ended at its first level-up.
    engine::GameObject* TutorialPointer() const { return mTutorialPointer_.get(); }

    static void Reflect(engine::TypeBuilder<UI_SelectSkill>& t);

protected:
    // Hands the stop effects back to their pool while they still exist: a destroyed window takes its children.
    void OnClose() override;
    void OnDestroy() override;

private:
    void ReleaseStopEffects();
    void initUI();
    void RollCard(int card);
    void StopCard(int card, int icon);
    void EnableChoice(bool on);
    void UpdateVideoButtons();
    void FirstPlayDeal();
    void FlySkill(int card, bool lvParticle, bool keepPaused);
    bool IsExpeditionLastWaveOver() const;
    void ShowVideoAD(std::function<void()> success);
    void OnAdEvent(NimboSdk::AdEventType type);
    void UnsubscribeAd();
    static engine::Routine ShowSkillDesc(UI_SelectSkill* self);
    void LoadIcon(const std::shared_ptr<StageSkill>& skill, engine::Image* image);

    GameManager* gm_ = nullptr;
    SkillList allSkills;
    SkillList goalSkills;
    std::vector<Bg_Skill_ItemSAComponent*> sItemList;
    std::vector<Skill_DescSAComponent*> desList;
    float rollSpeed = 40;
    float usedTime = 0;
    bool rollTag = false;
    std::array<bool, 3> rollOver{};
    std::array<float, 3> rollTime{0.9f, 1.2f, 1.5f};
    float skillIconHeight = 0;
    std::array<int, 3> iconTag{};
    int mPlayerLv_ = 0;
    bool chosen_ = false;
    bool initialised_ = false;
    std::function<void()> pendingVideo_;
    std::vector<engine::Ref<engine::GameObject>> mRandSkillParticleList_;
    engine::Ref<engine::GameObject> mTutorialPointer_;
    std::uint64_t adHandler_ = 0;
    std::uint32_t rng_ = 0x2545F491u;
    // Shared with the loads in flight, which may answer after the window is gone.
    std::shared_ptr<std::map<int, engine::Ref<engine::Sprite>>> icons_ =
        std::make_shared<std::map<int, engine::Ref<engine::Sprite>>>();
};

}  // namespace game
