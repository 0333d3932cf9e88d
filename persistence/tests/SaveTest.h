#pragma once

#include "controller/GameManager.h"
#include "framework/data/GameDataAsset.h"
#include "model/GameRunningData.h"
#include "persistence/ArchiveData.h"
#include "persistence/RefreshBus.h"
#include "persistence/SaveLink.h"
#include "persistence/SaveNeighbours.h"
#include "persistence/SectionRegistry.h"
#include "persistence/UuidArchiveData.h"
#include "persistence/tests/PersistenceTest.h"
#include "tests/support/SaveNeighboursFake.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game {

// A controller made the way the splash makes it, with persistence as its save link and recording neighbours.
class SaveTest : public PersistenceTest {
protected:
    static constexpr const char* kUuid = "0123456789abcdef0123456789abcdef";

    void SetUp() override {
        PersistenceTest::SetUp();
        programNeighbours_ = SaveNeighboursSlot::Exchange([this] {
            auto n = std::make_unique<testsupport::RecordingSaveNeighbours>(&calls);
            neighbours = n.get();
            return n;
        });
        SaveNeighbours::Reset();
        SaveNeighbours::Get();
        SaveLink::Install();
        gm = GameManager::LoadNewInstance();
        OnController();
    }
    void TearDown() override {
        PersistenceTest::TearDown();
        SaveNeighboursSlot::Install(std::move(programNeighbours_));
        SaveNeighbours::Reset();
    }

    ArchiveData& Save() const { return *gm->mArchiveData_; }
    UuidArchiveData& Uuid() const { return *gm->mUuidData_; }
    SaveOwners Owners() const { return {*gm, *gm->mRunningData_}; }
    // The application goes to the background and comes back.
    static void Pause() {
        engine::Runtime::SetPaused(true);
        engine::Runtime::SetPaused(false);
    }
    // Opens the save of `uuid` as the start routine does.
    void Open(const std::string& uuid = kUuid) { gm->LoadOrCreateArchieve(uuid); }
    // A fresh process: the controller made again over the files on disk.
    void Restart(const std::string& uuid = kUuid) {
        engine::Object::DestroyImmediate(gm->gameObject());
        GameManager::Internal_Reset();
        gm = GameManager::LoadNewInstance();
        OnController();
        Open(uuid);
    }
    // Each new controller, before any save is opened.
    virtual void OnController() {}
    // The packaged tables on the controller, as the start-up chain leaves them.
    void LoadPackagedTables() const {
        gm->mEditorDataKesh_ = GameDataAsset::Load("GameData");
        gm->mEditorDataVorn_ = GameDataAsset::Load("GameDataVorn");
        ASSERT_TRUE(gm->mEditorDataKesh_ && gm->mEditorDataVorn_);
        gm->mEditorDataKesh_->LoadData(false);
        gm->mEditorDataVorn_->LoadData(false);
    }

    testsupport::Calls calls;
    testsupport::RecordingSaveNeighbours* neighbours = nullptr;
    GameManager* gm = nullptr;

private:
    SaveNeighboursSlot::Factory programNeighbours_;
};

// Puts a section into a slot for one test and gives the slot back as it was.
class ScopedSection {
public:
    ScopedSection(std::string_view id, SectionRegistry::Section section) : id_(id) {
        if (const auto* before = SectionRegistry::Instance().Find(id)) previous_ = *before;
        SectionRegistry::Instance().Register(id, std::move(section));
    }
    ~ScopedSection() {
        if (previous_)
            SectionRegistry::Instance().Register(id_, *previous_);
        else
            SectionRegistry::Instance().Unregister(id_);
    }
    ScopedSection(const ScopedSection&) = delete;
    ScopedSection& operator=(const ScopedSection&) = delete;

private:
    std::string id_;
    std::optional<SectionRegistry::Section> previous_;
};

// The save of `kUuid` open, and the refresh groups raised from then on in `groups`.
class OpenedSaveTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Open();
        RefreshBus::SetObserver([this](const std::string& group, const std::string&) { groups.push_back(group); });
    }
    void TearDown() override {
        RefreshBus::SetObserver(nullptr);
        SaveTest::TearDown();
    }
    GameRunningData& M() const { return *gm->mRunningData_; }
    std::vector<std::string> groups;
};

}  // namespace game
