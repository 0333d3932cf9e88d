#pragma once

#include <string>

namespace engine {

// One process per data folder: a lock file in the folder, held (flock) from the start of the game to its end, so a
// second game on the same folder cannot write the same files beside the first. The lock goes with the process.
class DataFolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    enum class Outcome {
        Held,           // this process holds the folder
        HeldElsewhere,  // another process does
        Unavailable,    // no lock file could be made there (`why` says why): nothing holds the folder
    };

    // Takes the lock of `folder`; a second call for the folder this process holds answers Held again.
    static Outcome Take(const std::string& folder, std::string* why = nullptr);
    // Lets the folder go (tests; a process lets it go when it ends).
    static void Release();
};

}  // namespace engine
