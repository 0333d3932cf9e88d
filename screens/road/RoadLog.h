#pragma once

#include "screens/road/RoadSummary.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// What a headless run of the main road went through, for the run's printed lines and its end-to-end tests: the
// screens in the order they came up, each battle the results booked, what the storage received outside battles
// and the road steps that found nothing to act on. Observe() after every frame.
class RoadLog {
public:
    using Booking = RoadBattle;

    static constexpr const char* kPackagedScript = "InputScripts/MainRoad";
    // The road of a player who has a save already (res/InputScripts/MainRoadContinued.txt).
    static constexpr const char* kContinuedScript = "InputScripts/MainRoadContinued";
    // Installs where the input script's named taps land (the centre of the UI object on screen) and starts
    // listening to the storage.
    RoadLog();
    // Loads the packaged input script of the road (res/InputScripts/MainRoad.txt) into the engine's script
    // player; false when it is missing or has nothing to play.
    static bool LoadPackagedScript();
    // With the packaged road playing: once a save from an earlier run has loaded, the continued road replaces it
    // (the first run's menu steps are done by then).
    void ContinueWithPackagedScript(bool on) { continueScript_ = on; }

    // A returning player: once the save has loaded, the first battle's tutorial counts as played, so the splash
    // leads to the main menu rather than into the first battle.
    void SetReturningPlayer(bool on) { returning_ = on; }
    // Called with "Screen: <name>" as each screen comes up, and with where the run starts once a save of an
    // earlier run has loaded.
    void SetPrinter(std::function<void(const std::string&)> print) { print_ = std::move(print); }

    void Observe();

    const std::vector<std::string>& screens() const { return screens_; }
    // The battles the results booked, in the order they were played.
    const std::vector<Booking>& bookings() const { return bookings_; }
    // A road step that found nothing to act on, as the script names it; the run then fails.
    void NoteSkipped(const std::string& step);
    const std::vector<std::string>& skipped() const { return skipped_; }
    // The player's save file (known once the save has loaded).
    std::string SaveFile() const { return saveFile_.string(); }
    // What the closing lines tell, as the game stands now.
    RoadReport Report() const;
    // The run's closing lines (SummaryLines of the report).
    std::vector<std::string> Summary() const;
    // Why the player's save could not be written, when its last write failed; empty otherwise.
    std::string SaveError() const;

private:
    struct Grants;

    void Reached(const std::string& name);
    void BookResults();

    bool returning_ = false;
    bool continueScript_ = false;
    bool marked_ = false;
    std::function<void(const std::string&)> print_;
    std::vector<std::string> screens_;
    std::vector<bool> shown_;
    std::vector<Booking> bookings_;
    std::vector<std::string> skipped_;
    std::size_t scriptSkipsSeen_ = 0;
    int goldAtBattle_ = 0;
    // A battle came up and its results have not booked it yet.
    bool battleUnbooked_ = false;
    // The results window is up and has not booked yet.
    bool resultsToBook_ = false;
    std::filesystem::path saveFile_;
    int saveCount_ = -1;  // the save's writes as last seen during the battle
    std::shared_ptr<Grants> grants_;
    std::shared_ptr<void> listening_;
};

}  // namespace game
