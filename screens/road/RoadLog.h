#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What a headless run of the main road went through, for the run's printed lines and its end-to-end test: the
// screens in the order they came up and what the results window booked. Observe() after every frame.
class RoadLog {
public:
    struct Booking {
        int stage = 0;  // as shown: the stage's sort id + 1
        bool cleared = false;
        int wavesPassed = 0;
        int waveCount = 0;
        int score = 0;
        int gold = 0;  // the model's gold once the results are booked less its gold when the battle began
        int experience = 0;
        int drops = 0;             // items and equipment the results granted, gold excluded
        bool saveWritten = false;  // the save was written in the frame the results were booked
    };

    static constexpr const char* kPackagedScript = "InputScripts/MainRoad";
    // Installs where the input script's named taps land (the centre of the UI object on screen).
    RoadLog();
    // Loads the packaged input script of the road (res/InputScripts/MainRoad.txt) into the engine's script
    // player; false when it is missing or has nothing to play.
    static bool LoadPackagedScript();

    // A returning player: once the save has loaded, the first battle's tutorial counts as played, so the splash
    // leads to the main menu rather than into the first battle.
    void SetReturningPlayer(bool on) { returning_ = on; }
    // Called with "Screen: <name>" as each screen comes up.
    void SetPrinter(std::function<void(const std::string&)> print) { print_ = std::move(print); }

    void Observe();

    const std::vector<std::string>& screens() const { return screens_; }
    const std::optional<Booking>& booking() const { return booking_; }
    // A road step that found nothing to act on, as the script names it; the run then fails.
    void NoteSkipped(const std::string& step);
    const std::vector<std::string>& skipped() const { return skipped_; }
    // The player's save file (known once the save has loaded).
    std::string SaveFile() const { return saveFile_.string(); }
    // The run's closing lines: the stage result, score, gold and experience gained, drops, the save file.
    std::vector<std::string> Summary() const;
    // Why the player's save could not be written, when its last write failed; empty otherwise.
    std::string SaveError() const;

private:
    void Reached(const std::string& name);
    void BookResults();

    bool returning_ = false;
    bool marked_ = false;
    std::function<void(const std::string&)> print_;
    std::vector<std::string> screens_;
    std::vector<bool> shown_;
    std::vector<std::string> skipped_;
    std::size_t scriptSkipsSeen_ = 0;
    std::optional<Booking> booking_;
    int goldAtBattle_ = 0;
    // The results window is up and has not booked yet.
    bool resultsToBook_ = false;
    std::filesystem::path saveFile_;
    int saveCount_ = -1;  // the save's writes as last seen during the battle
};

}  // namespace game
