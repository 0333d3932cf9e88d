#pragma once

// What the battle's fuzz targets share: a controller over the packaged tables with the planes loaded, made once
// for the process, and a reader of the input bytes as small signed numbers and short texts.

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "tests/support/PackagedTables.h"
#include "ui/GameProtoObjectsManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

inline bool StartPackagedBattle() {
    engine::Log::SetConsole(false);
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    game::GameManager* gm = game::GameManager::LoadNewInstance();
    LoadPackagedTables(*gm);
    game::GameProtoObjectsManager::InitWhenEngineStart();
    gm->GetRunningData()->InitAllPlaneData();
    return true;
}

// The input as signed bytes (0 once it runs out) and texts of up to 31 bytes.
class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    int Next() { return pos_ < size_ ? static_cast<int>(static_cast<std::int8_t>(data_[pos_++])) : 0; }
    bool More() const { return pos_ < size_; }
    std::string Text() {
        const auto n = static_cast<std::size_t>(Next() & 0x1f);
        std::string s;
        for (std::size_t i = 0; i < n && pos_ < size_; ++i) s.push_back(static_cast<char>(data_[pos_++]));
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace testsupport
