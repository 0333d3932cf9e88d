/*
 * Plays a text script of timed input. Load reads a file and passes its text to Parse, which turns
 * each line into a frame number and a ready-built action by way of the verb table, sorts the steps
 * and replaces the current script. Internal_Feed, called in the input step, runs the steps that
 * are due and moves a cursor past them. Input verbs queue events on the injector instead of
 * changing input state, so scripted input follows the same rules as injected input.
 */
#include "platform/engine/InputScript.h"

#include "platform/engine/Application.h"
#include "platform/engine/InputInjector.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

// False when the step found nothing to act on.
using Action = std::function<bool()>;

struct Step {
    int frame = 0;
    Action action;
    std::string where;  // "<file>:<line>: <step>", for the log
};

struct ScriptState {
    std::vector<Step> steps;  // by frame, file order within a frame
    // Index of the first step not yet run; it only works as a cursor because the steps are sorted
    // by frame.
    std::size_t next = 0;
    int lastFrame = 0;
    std::vector<std::string> skipped;
};

ScriptState& S() {
    static ScriptState s;
    return s;
}

// Wiring, not script state: it outlives a reset.
InputScript::TapTarget& Target() {
    static InputScript::TapTarget target;
    return target;
}

using Args = std::vector<std::string>;
using Builder = std::function<std::optional<Action>(const Args&)>;

// An action that always finds what it acts on.
template <class F>
Action Always(F f) {
    return [f = std::move(f)] {
        f();
        return true;
    };
}

// The whole word must be consumed: "12px" parses as 12 but stops at the "p", so it is refused. An
// empty word or a value out of range fails through the error code.
std::optional<float> Number(const std::string& s) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// The same whole-word rule makes "1.5" fail, since integer parsing stops at the dot.
std::optional<int> Integer(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// The two coordinates must be the last words. For `touch 0 began 100 200` the arguments number
// four and `at` is 2, so an extra or missing word gives nothing.
std::optional<Vector2> Point(const Args& a, std::size_t at) {
    if (a.size() != at + 2) return std::nullopt;
    auto x = Number(a[at]), y = Number(a[at + 1]);
    if (!x || !y) return std::nullopt;
    return Vector2{*x, *y};
}

std::optional<TouchPhase> PhaseNamed(const std::string& s) {
    static const std::map<std::string, TouchPhase> phases = {{"began", TouchPhase::Began},
                                                             {"moved", TouchPhase::Moved},
                                                             {"stationary", TouchPhase::Stationary},
                                                             {"ended", TouchPhase::Ended},
                                                             {"canceled", TouchPhase::Canceled}};
    auto it = phases.find(s);
    if (it == phases.end()) return std::nullopt;
    return it->second;
}

Builder KeyVerb(int presses) {  // presses: 1 down, 0 up, 2 down then up
    return [presses](const Args& a) -> std::optional<Action> {
        if (a.size() != 1) return std::nullopt;
        // The key name is resolved while parsing, so an unknown one is reported at load with its
        // line, not when its frame comes.
        auto key = KeyCodeFromName(a[0]);
        if (!key) return std::nullopt;
        return Always([k = *key, presses] {
            if (presses == 2)
                InputInjector::PressKey(k);
            else
                InputInjector::Key(k, presses == 1);
        });
    };
}

// A tap at a point or on a named object; an optional one that finds nothing is passed over as done.
Builder TapVerb(bool optional) {
    return [optional](const Args& a) -> std::optional<Action> {
        if (auto p = Point(a, 0)) return Always([p = *p] { InputInjector::Tap(p); });
        // A name is resolved when its frame comes: the object need not exist when the script loads.
        if (a.size() != 1 || Number(a[0])) return std::nullopt;
        // The name is a single word, as lines are split at whitespace, and a lone number was
        // refused above: `tap 100` is reported as bad arguments instead of being looked up as a
        // name.
        return [name = a[0], optional] {
            const std::optional<Vector2> p = Target() ? Target()(name) : std::nullopt;
            if (p) InputInjector::Tap(*p);
            // False makes Internal_Feed log the step and list it as skipped. With no resolver set,
            // every named tap ends up here without a point.
            return p.has_value() || optional;
        };
    };
}

// Verb → parser of its arguments; each answers the action or nothing when the
// arguments do not fit.
const std::map<std::string, Builder>& Verbs() {
    static const std::map<std::string, Builder> verbs = {
        {"tap", TapVerb(false)},
        {"tap?", TapVerb(true)},
        {"touch",
         [](const Args& a) -> std::optional<Action> {
             if (a.size() != 4) return std::nullopt;
             auto id = Integer(a[0]);
             auto phase = PhaseNamed(a[1]);
             auto p = Point(a, 2);
             if (!id || !phase || !p) return std::nullopt;
             return Always([id = *id, phase = *phase, p = *p] { InputInjector::Touch(id, p, phase); });
         }},
        {"mouse",
         [](const Args& a) -> std::optional<Action> {
             if (a.size() != 4 || (a[1] != "down" && a[1] != "up")) return std::nullopt;
             auto button = Integer(a[0]);
             auto p = Point(a, 2);
             // Checked here so that a bad button is reported at load; the input step would ignore
             // it silently.
             if (!button || *button < 0 || *button > 2 || !p) return std::nullopt;
             return Always([b = *button, down = a[1] == "down", p = *p] { InputInjector::Mouse(b, p, down); });
         }},
        {"move",
         [](const Args& a) -> std::optional<Action> {
             auto p = Point(a, 0);
             if (!p) return std::nullopt;
             return Always([p = *p] { InputInjector::MouseMove(p); });
         }},
        {"key", KeyVerb(2)},
        {"keydown", KeyVerb(1)},
        {"keyup", KeyVerb(0)},
        {"quit",
         [](const Args& a) -> std::optional<Action> {
             if (!a.empty()) return std::nullopt;
             return Always([] { Application::Quit(); });
         }},
        {"end",
         [](const Args& a) -> std::optional<Action> {
             if (!a.empty()) return std::nullopt;
             // Does nothing itself, but its frame still counts towards lastFrame: `frame 300 end`
             // keeps the script unfinished until frame 301.
             return Always([] {});
         }},
    };
    return verbs;
}

// "frame N verb args..." → step, or nothing (with the reason) when malformed.
std::optional<Step> ParseLine(const Args& words, std::string& why) {
    if (words.size() < 3 || words[0] != "frame") {
        why = "expected \"frame <n> <verb> ...\"";
        return std::nullopt;
    }
    auto frame = Integer(words[1]);
    if (!frame || *frame < 0) {
        why = "bad frame number \"" + words[1] + "\"";
        return std::nullopt;
    }
    auto verb = Verbs().find(words[2]);
    if (verb == Verbs().end()) {
        why = "unknown verb \"" + words[2] + "\"";
        return std::nullopt;
    }
    // The length check above guarantees the first three words, so this range is valid and is empty
    // for a verb without arguments.
    auto action = verb->second(Args(words.begin() + 3, words.end()));
    if (!action) {
        why = "bad arguments for \"" + words[2] + "\"";
        return std::nullopt;
    }
    // `where` is left empty for Parse to fill, which knows the source name and line number.
    return Step{*frame, std::move(*action), {}};
}

}  // namespace

bool InputScript::Load(const std::string& path) {
    std::error_code ec;
    // A folder opens as an empty stream: refused like a file that is not there.
    std::ifstream in;
    if (!std::filesystem::is_directory(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        Log::Errorf("InputScript: cannot read {}", path);
        // A failed load also drops the previous script, so its remaining steps do not go on
        // running.
        S() = ScriptState{};
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

// Malformed lines are logged and left out, but the good ones still take effect: false means that
// something was skipped, not that the old script was kept.
bool InputScript::Parse(std::string_view text, const std::string& sourceName) {
    ScriptState fresh;
    bool ok = true;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Blank and comment lines are counted too, so logged numbers match the source text.
    for (int number = 1; std::getline(lines, line); ++number) {
        // A hash starts a comment anywhere in the line, even inside a word, so a tap target's name
        // cannot contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream wordsIn(line);
        Args words{std::istream_iterator<std::string>(wordsIn), std::istream_iterator<std::string>()};
        if (words.empty()) continue;
        std::string why;
        auto step = ParseLine(words, why);
        if (!step) {
            Log::Errorf("InputScript: {}:{}: {}; line skipped", sourceName, number, why);
            ok = false;
            continue;
        }
        step->where = fmt::format("{}:{}: {}", sourceName, number, fmt::join(words, " "));
        fresh.lastFrame = std::max(fresh.lastFrame, step->frame);
        fresh.steps.push_back(std::move(*step));
    }
    // The sort must be stable to keep file order within a frame: steps for frames 30, 10 and 10
    // become the two tens as written, then the 30.
    std::stable_sort(fresh.steps.begin(), fresh.steps.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    // The cursor restarts at zero, so steps whose frame has already passed run at the next feed.
    S() = std::move(fresh);
    return ok;
}

void InputScript::Internal_Reset() {
    S() = ScriptState{};
}
bool InputScript::HasSteps() {
    return !S().steps.empty();
}
int InputScript::lastFrame() {
    return S().lastFrame;
}

bool InputScript::IsFinished(int currentFrame) {
    const auto& s = S();
    // The queue must be empty as well because a tap's release lags its press. With a last tap at
    // frame 10, the press applies in 10 and the release in 11, and only after that is the script
    // finished.
    return s.next >= s.steps.size() && currentFrame > s.lastFrame && InputInjector::Pending() == 0;
}

void InputScript::SetTapTarget(TapTarget resolve) {
    Target() = std::move(resolve);
}

const std::vector<std::string>& InputScript::Skipped() {
    return S().skipped;
}

void InputScript::Internal_Feed(int frame) {
    auto& s = S();
    // Comparing with <= catches up after a jump: going from frame 5 to 8 runs the steps for 6, 7
    // and 8 together.
    while (s.next < s.steps.size() && s.steps[s.next].frame <= frame) {
        // The cursor moves before the action runs, so a step that finds nothing is not tried
        // again.
        const Step& step = s.steps[s.next++];
        if (step.action()) continue;
        Log::Warningf("InputScript: {}: nothing on screen is named so; step skipped", step.where);
        s.skipped.push_back(step.where);
    }
}

ENGINE_RESET_HOOK(&InputScript::Internal_Reset)

}  // namespace engine
