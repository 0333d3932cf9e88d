#pragma once

#include "framework/data/GameDataAsset.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "tests/support/FakeModelHost.h"

#include <memory>

namespace testsupport {

// A fresh runtime with the model's host, a player model and the packaged containers (console log off), as a fuzz
// target or a benchmark makes it once.
inline FakeModelHost& StartPackagedModelHost() {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    auto* host = engine::GameObject::Create("ModelHost")->AddComponent<FakeModelHost>();
    host->mRunningData_ = std::make_unique<game::GameRunningData>();
    host->mEditorDataKesh_ = game::GameDataAsset::Load("GameData");
    host->mEditorDataVorn_ = game::GameDataAsset::Load("GameDataVorn");
    return *host;
}

}  // namespace testsupport
