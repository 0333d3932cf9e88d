/*
 * Lets the player model run without a controller by answering its host interface from one scene
 * component. Section saves get their text from NameOf, and they and the other logged requests go
 * through Add, so a test reads what was asked, and in which order, from the list `calls` points
 * at. Nothing is stored, loaded or sent. Deferred work goes to the engine's coroutines and so
 * needs frames to run. A test sets `calls` before it drives the model and sets the two answer
 * fields when the defaults do not suit.
 */
#pragma once

#include "model/GameRunState.h"
#include "model/IModelHost.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "tests/support/Calls.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace testsupport {

// The player model's host without the controller: a scene component holding the run state, attached while it
// lives. What the model asks of persistence, the online services and the later controller services is written
// into `calls` as the controller's recording links write it ("SaveItemData(true,false)", then "Sync()"); its
// routines and next-frame actions run as the component's own.
class FakeModelHost : public engine::Behaviour, public game::GameRunState, public game::IModelHost {
public:
    // Attaching here and detaching in the destructor ties the registration to the component's
    // lifetime, so the model is not left with a host that has been destroyed.
    FakeModelHost() { Attach(*this); }
    ~FakeModelHost() override { Detach(*this); }

    // Not owned, and must outlive the component or be set back to null. While it is null, requests
    // are still answered but leave no line.
    Calls* calls = nullptr;
    // What IsArchiveLoaded answers, and what the battle-text service gives.
    bool archiveLoaded = true;
    // Null by default, so a test that wants the model to work on a text object has to supply one.
    engine::GameObject* battleText = nullptr;

    // The strings are part of what tests compare, so they repeat the enumerators letter for
    // letter, unusual spellings included. The switch has no default; a value outside the listed
    // sections comes out as "?". A new section needs its case here or its lines read
    // "?(true,false)".
    static const char* NameOf(Section section) {
        switch (section) {
            case Section::SaveOtherInfo:
                return "SaveOtherInfo";
            case Section::SaveEquipmentData:
                return "SaveEquipmentData";
            case Section::SaveItemData:
                return "SaveItemData";
            case Section::SaveGoldValue:
                return "SaveGoldValue";
            case Section::SavePowerData:
                return "SavePowerData";
            case Section::SaveTaskData:
                return "SaveTaskData";
            case Section::SaveTanlentSkillData:
                return "SaveTanlentSkillData";
            case Section::SavePlayerInfo:
                return "SavePlayerInfo";
            case Section::SaveStageProgress:
                return "SaveStageProgress";
            case Section::SaveRankData:
                return "SaveRankData";
            case Section::SaveExpeditionModeData:
                return "SaveExpeditionModeData";
            case Section::SaveExpeditionModeReviveState:
                return "SaveExpeditionModeReviveState";
            case Section::SaveHonorRoadData:
                return "SaveHonorRoadData";
            case Section::SaveSweepData:
                return "SaveSweepData";
            case Section::SaveSweepTypeUnluckTag:
                return "SaveSweepTypeUnluckTag";
            case Section::saveDotData:
                return "saveDotData";
            case Section::SaveDailyVar:
                return "SaveDailyVar";
            case Section::SaveSupplyInfo:
                return "SaveSupplyInfo";
            case Section::SaveTimeLinitBoxData:
                return "SaveTimeLinitBoxData";
        }
        return "?";
    }

    // The component is itself the run state, so fields a test sets on it are the ones the model
    // reads.
    game::GameRunState& RunState() override { return *this; }

    bool IsArchiveLoaded() const override { return archiveLoaded; }
    // One mark gives two lines in a fixed order, the section and then the sync. Marking two
    // sections therefore gives four lines, not two sections and one sync.
    void MarkSection(Section section) override {
        Add(fmt::format("{}(true,false)", NameOf(section)));
        Sync();
    }
    // Differs from MarkSection in the log: a single argument, as in "SaveGoldValue(true)", and no
    // "Sync()" line after it.
    void SaveSectionNow(Section section) override { Add(fmt::format("{}(true)", NameOf(section))); }
    void Sync() override { Add("Sync()"); }
    void UpLoadUserData(bool force) override { Add(fmt::format("UpLoadUserData({})", Flag(force))); }
    // The line tells that an item was recorded but not which one.
    void RecordNewItem(const game::BaseItemData&) override { Add("RecordNewItem()"); }

    void doGetCoinReachValueDot(int coinCount) override { Add(fmt::format("doGetCoinReachValueDot({})", coinCount)); }
    void doSaveGetDiamondValue(int count) override { Add(fmt::format("doSaveGetDiamondValue({})", count)); }
    void GoodsChangeByTypeDoDot(int type, const std::string& action, int changeCount, bool isAdd) override {
        Add(fmt::format("GoodsChangeByTypeDoDot({},{},{},{})", type, action, changeCount, Flag(isAdd)));
    }
    void DoSaveGoodsGetValue(const game::BaseItemData&) override { Add("DoSaveGoodsGetValue()"); }
    void doEquipmentChangeDot(bool isAdd, const std::string& action,
                              const std::vector<std::shared_ptr<game::BaseEquipmentData>>& equipments) override {
        // Logs the number of equipments, not their identity: a list of three ends the line with
        // ",3)".
        Add(fmt::format("doEquipmentChangeDot({},{},{})", Flag(isAdd), action, equipments.size()));
    }

    engine::Coroutine StartCoroutine(engine::Routine routine) override {
        // The qualified name matters: a plain StartCoroutine would find this override again and
        // recurse without end.
        return engine::Behaviour::StartCoroutine(std::move(routine));
    }
    // The action does not run inside this call; a test must advance the engine's frames before
    // looking for its effects.
    engine::Coroutine PushActionNextFrame(Action action) override {
        return engine::Behaviour::StartCoroutine(NextFrame(std::move(action)));
    }

    // Sounds are the controller's; the model's tests do not hear them.
    void PlaySound(int) override {}
    engine::GameObject* GetBattleEffectTextObjectAndAddToEffectCanvas(engine::Transform*, const std::string& text,
                                                                      game::BeAttackEffectType baet,
                                                                      bool isFirstReward) override {
        // The parent transform is left out of the line, and the effect type appears as its number.
        Add(fmt::format("GetBattleEffectTextObjectAndAddToEffectCanvas({},{},{})", text, static_cast<int>(baet),
                        Flag(isFirstReward)));
        return battleText;
    }
    // The model's tests have no scene prototypes.
    engine::GameObject* GetProtoTypeObject(const std::string&) override { return nullptr; }

    void LoadChestData() override { Add("LoadChestData()"); }
    void CheckChestData() override { Add("CheckChestData()"); }
    void LoadEndlessData() override { Add("LoadEndlessData()"); }
    void SyncDailyTaskStatusSilent() override { Add("SyncDailyTaskStatusSilent()"); }

    // Fixed answers that a test cannot set by a field: index -1 and both extra factors 0. Reading
    // them adds no line.
    int EndlessWaveIndex() const override { return -1; }
    float EndlessWaveExtraAtkFactor() const override { return 0; }
    float EndlessWaveExtraHpFactor() const override { return 0; }

private:
    // The action is taken by value so that it lives in the coroutine's own frame after
    // PushActionNextFrame has returned. An empty action still waits its frame and then does
    // nothing.
    static engine::Routine NextFrame(Action action) {
        co_await engine::NextFrame();
        if (action) action();
    }
    // Every logged request passes through here, so the null check on `calls` is needed in this one
    // place.
    void Add(std::string line) {
        if (calls) calls->push_back(std::move(line));
    }
};

}  // namespace testsupport
