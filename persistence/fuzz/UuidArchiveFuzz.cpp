// The identity file "Uuid" from arbitrary bytes, its account-binding and sync-version texts included: the load
// must never crash, and the file must stay usable (its sync version is written at once).
#include "persistence/UuidArchiveData.h"
#include "platform/engine/Files.h"
#include "tests/support/FuzzPersistentRoot.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::WriteFuzzPersistentFile(data, size, "GameArchives/Uuid");
    engine::Files::SetFlushEnabled(false);
    game::UuidArchiveData uuid("Uuid");
    uuid.Load();
    if (!uuid.IsLoad()) __builtin_trap();
    uuid.FindMappedUUid("open", "google", "device");
    uuid.IsBindOpenId(uuid.LoginUUID());
    uuid.LocalUuids();
    uuid.SetSyncVersion(uuid.SyncVersion() + 1);
    return 0;
}
