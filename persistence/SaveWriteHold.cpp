/*
 * Each given file is held by the constructor and released by Release or, failing that, by the
 * destructor.
 */
#include "persistence/SaveWriteHold.h"

#include "persistence/ArchiveBase.h"

#include <utility>

namespace game {

SaveWriteHold::SaveWriteHold(std::vector<std::shared_ptr<ArchiveBase>> files) : files_(std::move(files)) {
    for (const auto& file : files_)
        if (file) file->HoldWrites();
}

SaveWriteHold::~SaveWriteHold() {
    Release();
}

bool SaveWriteHold::Release() {
    bool written = true;
    // A failed file does not stop the rest.
    for (const auto& file : files_)
        if (file && !file->ReleaseWrites()) written = false;
    files_.clear();
    return written;
}

}  // namespace game
