#pragma once

#include <memory>
#include <vector>

namespace game {

class ArchiveBase;

// Holds the writes of some save files for one step (ArchiveBase::HoldWrites): what the step asks to write is made
// once per file when the hold is released, in the order the files were given, so a step that takes something and
// gives something in return reaches each file whole or not at all. Null files are skipped.
class SaveWriteHold {
public:
    explicit SaveWriteHold(std::vector<std::shared_ptr<ArchiveBase>> files);
    ~SaveWriteHold();
    SaveWriteHold(const SaveWriteHold&) = delete;
    SaveWriteHold& operator=(const SaveWriteHold&) = delete;

    // Makes the owed writes now; false when one of them failed. Later calls (and the destructor) do nothing.
    bool Release();

private:
    std::vector<std::shared_ptr<ArchiveBase>> files_;
};

}  // namespace game
