/*
 * Keeps one current tip row for the whole program: RandGameTips picks it, and GetGameTipsText
 * looks up its key and localises it on each call. Reading never picks, so the text stays on the
 * same row until the next pick or reset.
 */
#include "screens/startup/LoadingTips.h"

#include "GameDataId.h"

#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

namespace game {

namespace {

constexpr std::array<int, 7> kExcludedRows = {15, 21, 22, 24, 29, 30, 31};
int sCurrentRow = 0;

// Runs during static initialisation, so a runtime reset also puts the row back to 0; the constant
// itself is never read.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Runtime::AddResetHook([] { LoadingTips::Internal_Reset(); });
    return true;
}();

}  // namespace

bool LoadingTips::IsExcludedRow(int row) {
    return std::find(kExcludedRows.begin(), kExcludedRows.end(), row) != kExcludedRows.end();
}

int LoadingTips::CurrentRow() {
    return sCurrentRow;
}

void LoadingTips::RandGameTips() {
    GameManager* gm = GameManager::GetInstance();
    if (!gm || !gm->GetKeshEditorData()) return;
    const int rows = gm->GetKeshEditorData()->GetGameDataCount(static_cast<int>(GameDataId::GD_TYPE_Tips));
    std::vector<int> allowed;
    for (int row = 0; row < rows; ++row)
        if (!IsExcludedRow(row)) allowed.push_back(row);
    // With no row allowed the earlier pick stays, and the indexing below never meets an empty
    // list.
    if (allowed.empty()) return;
    // The random number indexes the allowed list, not the table: with 17 rows only 15 is left out,
    // so index 15 gives row 16.
    sCurrentRow = allowed[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(allowed.size())))];
}

std::string LoadingTips::GetGameTipsText() {
    GameManager* gm = GameManager::GetInstance();
    if (!gm || !gm->GetKeshEditorData()) return {};
    try {
        const auto key = gm->GetKeshData().GetGameDataString(GameDataId::GD_TYPE_Tips, sCurrentRow,
                                                             GameDataId::GD_ID_Tips_Detail_string);
        return Localizer::Get(key);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("LoadingTips: ") + e.what());
        return {};
    }
}

void LoadingTips::Internal_Reset() {
    sCurrentRow = 0;
}

}  // namespace game
