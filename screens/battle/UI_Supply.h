#pragma once

#include "controller/links/IUI_Supply.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "ui/UI_WindowBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class GameManager;
class StageSkill;

// The angel: one of two stage skills for free.
class NomarlSupplySAComponent : public engine::Behaviour {
public:
    void SetExitAction(std::function<void()> action) { exit_ = std::move(action); }
    void Pick(int card);
    // The one-time analytics of the angel's first showings on the early stages.
    static void FirstTimeDot(GameManager& gm);
    const std::vector<std::shared_ptr<StageSkill>>& Skills() const { return mSkillList; }
    static void Reflect(engine::TypeBuilder<NomarlSupplySAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<StageSkill>> mSkillList;
    std::vector<engine::Ref<engine::Button>> cards_;
    std::function<void()> exit_;
    bool done_ = false;
};

// The arms dealer: a stage skill for a fifth of the base maximum HP, or nothing.
class ArmsDealersSAComponent : public engine::Behaviour {
public:
    void SetExitAction(std::function<void()> action) { exit_ = std::move(action); }
    bool GetIsDeal() const { return mIsDeal_; }
    void Deal();
    void Refuse();
    static void Reflect(engine::TypeBuilder<ArmsDealersSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<StageSkill> devilSkill;
    bool mIsDeal_ = false;
    bool done_ = false;
    std::function<void()> exit_;
};

// The master: an attack or HP buff for a rewarded video or a movie ticket, once a battle.
class VideoSupplySAComponent : public engine::Behaviour {
public:
    void SetExitAction(std::function<void()> action) { exit_ = std::move(action); }
    void OnVideo();
    void OnVideoTicket();
    void Decline();
    int randOption = 0;
    static void Reflect(engine::TypeBuilder<VideoSupplySAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Grant();
    void Exit();
    void RefreshTickets();

    std::function<void()> exit_;
    bool done_ = false;
};

// The supply window of the angel, devil and master events; the template shows none of the three panels.
class UI_Supply : public UI_WindowBase, public IUI_Supply {
public:
    void ShowAngel() override;
    void ShowDevil() override;
    void ShowMaster();
    void Init() override;
    // After the angel: the master when it may still be offered, else the cut scene goes on.
    static void AngelClosed(GameManager& gm);
    // After the devil: the wave's crystal shop after 1 s (a deal) or 0.4 s, else the cut scene goes on.
    static void DevilClosed(GameManager& gm, bool dealt);

    static void Reflect(engine::TypeBuilder<UI_Supply>& t);

protected:
    void OnDestroy() override;

private:
    engine::GameObject* Panel(const char* name) const;
    void HideSkip();
    void RunExit();

    GameManager* gm_ = nullptr;
    bool NeedShowPauseUIWhenLoseFocusBak_ = false;
    std::function<void()> closeAction_;
    bool exiting_ = false;
};

}  // namespace game
