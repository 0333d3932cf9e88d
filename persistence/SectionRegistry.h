#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ArchiveData;
class GameManager;
class GameRunningData;

// The controller and the model a section reads and writes.
struct SaveOwners {
    GameManager& C;
    GameRunningData& M;
};

// Every save section has a slot here, in the order the load reads them and the order the full save writes them.
// A part of the game fills its slot with its section (`Register`), without touching the orders; a slot nobody
// filled does nothing, so its text stays in the save object as read and is written back unchanged.
//
// The contract the registry applies: a gated section stores its text only when `realSave` is set; an ungated one
// on every call; either marks the save object changed when `isDirectSave` is set. Each loader runs in the
// registry's catch: a failure is reported with the loader's message and the load goes on with the next section.
class SectionRegistry {
public:
    using Step = std::function<void(const SaveOwners& owners, ArchiveData& archive)>;
    using Reset = std::function<void(const SaveOwners& owners)>;
    using FixUp = std::function<void(const SaveOwners& owners, int dataVersion)>;

    struct Section {
        Step save;
        Step load;
        // Back to the start values (a new account's save is about to be read); may be empty.
        Reset reset;
        // Run after the whole load for a save of another data version (0 or more, not the current one).
        FixUp fixUp;
    };

    struct Slot {
        // The save object's field that holds the section ("_mOtherInfos_"; "_mGold_" for the stocks).
        std::string_view id;
        std::string_view saver;
        std::string_view loader;
        bool gated;
        // What a failed load's warning starts with; empty: "<loader> Error | Exception :".
        std::string_view report = {};
        // The failure also goes to the controller's error report.
        bool upload = true;
    };

    static SectionRegistry& Instance();

    // The slots in the load's order, then the ones the load does not read.
    static const std::vector<Slot>& Slots();
    // Slot ids read by the load, in order (the last-save-time slot runs after them, separately).
    static const std::vector<std::string_view>& LoadOrder();
    // Slot ids written by the full save, in order; an empty id stands for "mark the save object changed".
    static const std::vector<std::string_view>& FullSaveOrder();
    static const Slot* FindSlot(std::string_view id);
    static const Slot* FindSaver(std::string_view saverName);

    // Fills the slot (replacing what was there); false, with an error line, for an id that names no slot.
    bool Register(std::string_view id, Section section);
    void Unregister(std::string_view id);
    bool IsFilled(std::string_view id) const { return Find(id) != nullptr; }
    const Section* Find(std::string_view id) const;

    // One section save under the contract. A failure is reported and answered with false.
    bool Save(std::string_view id, const SaveOwners& owners, ArchiveData& archive, bool isDirectSave,
              bool realSave) const;
    // One loader in the registry's catch; false (reported) when it failed.
    bool Load(std::string_view id, const SaveOwners& owners, ArchiveData& archive) const;
    void ResetAll(const SaveOwners& owners) const;
    void FixUpAll(const SaveOwners& owners, int dataVersion) const;

private:
    bool SaveOne(const Slot& slot, const SaveOwners& owners, ArchiveData& archive, bool isDirectSave,
                 bool realSave) const;

    std::map<std::string, Section, std::less<>> sections_;
};

// A section that fills its slot from a static initialiser of its own source file.
struct SectionRegistration {
    SectionRegistration(std::string_view id, SectionRegistry::Section section) {
        SectionRegistry::Instance().Register(id, std::move(section));
    }
};

}  // namespace game
