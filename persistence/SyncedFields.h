#pragma once

#include <span>
#include <string_view>

class Person;
class UD;

namespace game {

class GameManager;

// One controller field the player snapshot carries both ways: its key (the save's name for the same field), how it
// goes into the message and how it comes back.
template <class Msg>
struct SyncedField {
    std::string_view key;
    void (*write)(const GameManager&, Msg&);
    void (*read)(GameManager&, const Msg&);
    // Tests: moves the field off its value, so a round trip shows it.
    void (*nudge)(GameManager&);
};

// The flags of the snapshot itself, and those of the user-data record that rides in it.
std::span<const SyncedField<Person>> SyncedPersonFields();
std::span<const SyncedField<UD>> SyncedUdFields();

template <class Msg>
void WriteSynced(std::span<const SyncedField<Msg>> fields, const GameManager& c, Msg& msg) {
    for (const auto& f : fields) f.write(c, msg);
}

template <class Msg>
void ReadSynced(std::span<const SyncedField<Msg>> fields, GameManager& c, const Msg& msg) {
    for (const auto& f : fields) f.read(c, msg);
}

}  // namespace game
