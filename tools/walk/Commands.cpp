/*
 * Turns the lines of a walk into input for the running application and into checks of what it
 * shows. CommandFor picks the table entry whose name and argument count fit, and the entry's
 * function drives the Walk it is given. It either feeds input and runs frames, so that the
 * application meets the input before the next line, or hands WaitUntilNo a condition that gives an
 * empty string once it holds and otherwise the reason to report. The random player writes its
 * steps as lines of text and sends them through the same table, which is why its record can be
 * replayed.
 */
#include "walk/Commands.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <sqlite3.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/base/Clocks.h"
#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/device/CameraDeck.h"
#include "engine/device/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "walk/Walk.h"

namespace tools {
namespace {

using engine::InputFeed;
using engine::Key;
using engine::Ref;
using engine::SceneNode;
using engine::Vector2;
using Line = const ScriptLine&;

constexpr float kRestingPixels = 2.0f;  ///< A node that moves less than this in a frame can be tapped.
// The finger goes down in frame 0 and moves in frames 1 to 8, so a swipe has nine positions, both
// ends included.
constexpr int kSwipeFrames = 8;

/// A point of the 1280 x 720 screen, moved to the screen there is as a 2D layer would move it: scaled to fit
/// and centred.
Vector2 PointAt(Line line, size_t index) {
    // On a 1920 x 1440 screen the ratios are 1.5 and 2, and the smaller one counts. The point 0, 0
    // then lands at 960 - 640 * 1.5 = 0 and 720 - 360 * 1.5 = 180, past the bare band.
    const Vector2 reference = engine::Screen::kDefaultSize;
    const Vector2 screen = engine::Screen::Size();
    const Vector2 ratio = screen / reference;
    const Vector2 point(line.Number(index), line.Number(index + 1));
    return screen * 0.5f + (point - reference * 0.5f) * std::min(ratio.x, ratio.y);
}

// Waiting

void WaitForScene(Walk& walk, Line line) {
    // The name in the list is enough here. Whether the scene has finished loading is not asked,
    // unlike in TapUntil.
    walk.WaitUntilNo([&] {
        std::vector<std::string> loaded;
        for (const auto& scene : engine::SceneManager::Get().Scenes()) loaded.push_back(scene->Name());
        if (std::ranges::count(loaded, line.arguments[0]) > 0) return std::string();
        return fmt::format("the scenes are still {}", fmt::join(loaded, ", "));
    });
}

// Empty once a node matches, so that WaitUntilNo can take the result as it is.
std::string MissingNode(const std::string& name) {
    return Walk::FindNodes(name).empty() ? "no active node is called " + name : "";
}

void WaitForNode(Walk& walk, Line line) {
    walk.WaitUntilNo([&] { return MissingNode(line.arguments[0]); });
}

// Every node of that name has to go. The message gives the path of the first one left.
void WaitUntilGone(Walk& walk, Line line) {
    walk.WaitUntilNo([&] {
        const std::vector<Ref<SceneNode>> nodes = Walk::FindNodes(line.arguments[0]);
        return nodes.empty() ? "" : nodes.front()->Path() + " is still active";
    });
}

// Touching

/// Where a finger would reach the node, unless it is a disabled control.
std::optional<Vector2> ReachOf(const SceneNode& node) {
    // Only a control on the node itself can refuse. A node without one goes straight to the search
    // for a touch point.
    const auto control = node.GetComponent<engine::Selectable>();
    if (control && !control->IsInteractable()) return std::nullopt;
    return engine::EventSystem::FindTouchPoint(node);
}

/// Where a finger would reach the first node of that name that it can reach.
std::optional<Vector2> TouchPointOf(const std::string& name) {
    for (const Ref<SceneNode>& node : Walk::FindNodes(name)) {
        if (const auto point = ReachOf(*node)) return point;
    }
    return std::nullopt;
}

// The point has to be found in two checks running, less than kRestingPixels apart, so that a tap
// does not land where a sliding node was a frame ago. Even a resting node therefore costs one
// frame. A check that finds no point clears the last one, and the comparison starts over.
Vector2 WaitForTouchPoint(Walk& walk, const std::string& name) {
    std::optional<Vector2> point;
    walk.WaitUntilNo([&]() -> std::string {
        // Keeps the last check's point in `before`. With a node at 100, 140 and then 141 pixels,
        // the first check has nothing to compare with, the second sees 40 pixels, and the third
        // sees 1 and ends the wait.
        const std::optional<Vector2> before = std::exchange(point, TouchPointOf(name));
        if (point)
            return before && glm::distance(*before, *point) < kRestingPixels ? "" : name + " still moves";
        return Walk::FindNodes(name).empty() ? MissingNode(name) : name + " is hidden, covered or disabled";
    });
    // Has a value, because the wait returns only after a check that found a point and throws
    // otherwise.
    return *point;
}

void Tap(Walk& walk, Vector2 point) {
    InputFeed::Tap(point);
    walk.Frames(3);  // Down, up, and one without a finger.
}

// A fraction of the count is cut off, and a count below one taps nothing.
void TapRepeatedly(Walk& walk, Line line) {
    for (int tap = 0; tap < static_cast<int>(line.Number(0)); ++tap) {
        // Three arguments are COUNT X Y, two are COUNT NODE. A node is waited for and located
        // again before each tap, so it may move or vanish for a while in between.
        const bool atPoint = line.arguments.size() == 3;
        Tap(walk, atPoint ? PointAt(line, 1) : WaitForTouchPoint(walk, line.arguments[1]));
    }
}

// The taps are made inside the condition. Each check that misses the goal taps every listed name
// that can be reached now, three frames apiece, and skips the others. Those frames count towards
// the time limit too.
void TapUntil(Walk& walk, Line line) {
    const std::string& goal = line.arguments[0];
    walk.WaitUntilNo([&]() -> std::string {
        const auto scene = engine::SceneManager::Get().FindScene(goal);
        // A scene of that name takes precedence: while it is still loading, an active node with
        // the same name does not end the wait.
        if (scene ? scene->IsLoaded() : !Walk::FindNodes(goal).empty()) return "";
        for (size_t i = 1; i < line.arguments.size(); ++i) {
            if (const auto point = TouchPointOf(line.arguments[i])) Tap(walk, *point);
        }
        return "no scene or active node is called " + goal;
    });
}

/// Four numbers for each finger.
void Swipe(Walk& walk, Line line) {
    const int fingers = static_cast<int>(line.arguments.size() / 4);
    for (int frame = 0; frame <= kSwipeFrames; ++frame) {
        for (int finger = 0; finger < fingers; ++finger) {
            // For a finger going from x 100 to x 500 of the reference screen, frame 4 is 4 / 8 of
            // the way, at x 300. The cast matters, as a division of integers would give 0 until
            // the last frame.
            const Vector2 point = engine::Lerp(PointAt(line, finger * 4), PointAt(line, finger * 4 + 2),
                                               static_cast<float>(frame) / kSwipeFrames);
            (frame == 0 ? InputFeed::FingerDown : InputFeed::FingerMove)(finger, point);
        }
        // Runs after all fingers have been placed, so that they move in the same frame.
        walk.Frames();
    }
    for (int finger = 0; finger < fingers; ++finger) InputFeed::FingerUp(finger);
    walk.Frames(2);
}

// Keys

Key KeyCalled(const std::string& name) {
    // Case does not matter, and a lone digit finds its key too: "7" matches a member called
    // Digit7.
    const std::string wanted = engine::ToLower(name);
    for (const engine::EnumInfo::Member& key : engine::EnumOf<Key>().members) {
        const std::string known = engine::ToLower(key.name);
        // Leaves out the members that are no keys, such as Count itself.
        const bool isKey = key.value > 0 && key.value < static_cast<int>(Key::Count);
        if (isKey && (known == wanted || known == "digit" + wanted)) return static_cast<Key>(key.value);
    }
    throw std::runtime_error("there is no key called " + name);
}

/// "LeftShift+S" holds the keys together, the first ones from the frame before.
void PressKey(Walk& walk, Line line) {
    // All names are looked up before the first key goes down, so an unknown one throws with no key
    // held.
    std::vector<Key> keys;
    for (const std::string_view name : engine::Split(line.arguments[0], '+')) {
        keys.push_back(KeyCalled(std::string(name)));
    }
    // One frame for each key. For "LeftShift+S" without a time, the shift is down for two frames
    // and S for one.
    for (const Key key : keys) {
        InputFeed::KeyDown(key);
        walk.Frames();
    }
    // Comes on top of the frame in which the last key went down.
    if (line.arguments.size() > 1) walk.Wait(line.Number(1));
    for (const Key key : keys) InputFeed::KeyUp(key);
    walk.Frames();
}

void TypeText(Walk& walk, Line line) {
    // The words are joined with one space each, so wider gaps have to be quoted.
    InputFeed::Type(line.Joined(0));
    walk.Frames();
}

// The camera

/// A word with a full stop in it is a file, any other the code of a printed card; "-" is a bare half.
void Show(Walk& walk, Line line) {
    std::vector<std::filesystem::path> pictures;
    for (const std::string& word : line.arguments) {
        // The entry is added before the word is looked at, so a "-" leaves an empty path in its
        // place and the other half keeps its position.
        std::filesystem::path& picture = pictures.emplace_back();
        if (word == "-") continue;
        // A file is looked for beside the script that names it, not in the working directory.
        picture = word.find('.') == word.npos ? engine::CameraDeck::PictureOf(word) : line.folder / word;
        if (!is_regular_file(picture)) throw std::runtime_error("there is no picture " + picture.string());
    }
    engine::CameraDeck::Get().Show(std::move(pictures));
    walk.Frames(2);  // One asks for the picture, and it arrives in the next.
}

// Random play

/// A screen that stays this long with nothing to touch, or unchanged whatever is touched, cannot be left.
constexpr double kUntouchableSeconds = 90.0;
constexpr double kUnchangedSeconds = 600.0;
// Steps quoted in the message of a failed run.
constexpr size_t kHistoryShown = 12;

/// The keys that the application reads: the cabinet's switches, the deck's hands and the text field's.
/// The developer's keys (world speed, screenshots) are left out.
constexpr const char* kPlayedKeys[] = {"S",      "Z",      "X",        "F",      "C",      "V",
                                       "Up",     "Down",   "Left",     "Right",  "Home",   "Return",
                                       "Delete", "PageUp", "PageDown", "Insert", "Escape", "Backspace",
                                       "Q",      "W",      "E",        "I",      "O",      "P"};

/// The nodes with a control for touches that a finger can reach, and where.
std::vector<Vector2> TouchTargets() {
    std::vector<Vector2> targets;
    if (!engine::EventSystem::Current()) return targets;
    // An empty name matches every active node.
    for (const Ref<SceneNode>& node : Walk::FindNodes("")) {
        const auto handlers = node->GetComponents<engine::PressHandler>();
        const auto listens = [](const auto& handler) {
            // A cast to a reference throws std::bad_cast, so whatever implements PressHandler must
            // also be a Component.
            return dynamic_cast<engine::Component&>(*handler).IsActiveAndEnabled();
        };
        // One enabled handler is enough. A node without handlers is skipped here as well.
        if (std::ranges::none_of(handlers, listens)) continue;
        if (const auto point = ReachOf(*node)) targets.push_back(*point);
    }
    return targets;
}

// Problem compares this text from step to step to see whether the game gets anywhere. Scenes still
// loading are left out, so the end of loading counts as a change.
std::string LoadedScenes() {
    std::vector<std::string> names;
    for (const auto& scene : engine::SceneManager::Get().Scenes()) {
        if (scene->IsLoaded()) names.push_back(scene->Name());
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

/// Makes up the steps of random play and keeps them in `monkey.walk`, which replays them.
class Monkey {
public:
    Monkey(Walk& walk, const std::filesystem::path& folder)
        : m_Walk(walk),
          m_Folder(folder),
          m_Random(walk.Seed()),
          m_History(walk.Folder() / "monkey.walk"),
          m_ErrorsSeen(walk.Errors().size()) {
        m_History << fmt::format(
            "# Random play with --seed {}. Played as a walk with that seed, this replays it.\n", walk.Seed());
        // With an error code, a folder that is not there gives an empty loop instead of an
        // exception. m_Codes then stays empty and Step shows no cards.
        std::error_code missing;
        // Only the folder is wanted, so the code asked for need not exist.
        const std::filesystem::path prints = engine::CameraDeck::PictureOf("-").parent_path();
        for (const auto& file : std::filesystem::directory_iterator(prints, missing)) {
            if (file.path().extension() == ".png") m_Codes.push_back(file.path().stem().string());
        }
        // A directory is listed in no fixed order, and without sorting the same seed could pick
        // other cards elsewhere.
        std::ranges::sort(m_Codes);
    }

    /// One touch, swipe, key or picture, and a pause.
    void Step() {
        // The upper bound is not included, as the indexing below relies on, so this is 0 to 99. By
        // the limits below, 60 rolls tap, 4 tap repeatedly, 10 swipe, 5 swipe with two fingers, 8
        // press a key, 2 type and 11 show pictures.
        const int roll = m_Random.Range(0, 100);
        const std::vector<Vector2> targets = TouchTargets();
        const auto point = [&] {
            // One touch in five goes anywhere, even when there are targets.
            if (targets.empty() || m_Random.Range(0, 5) == 0) return fmt::format("{} {}", X(), Y());
            const Vector2 target = targets[m_Random.Range(0, static_cast<int>(targets.size()))];
            return fmt::format("{} {}", target.x, target.y);
        };
        if (roll < 60) {
            Play("tap " + point());
        } else if (roll < 64) {
            Play(fmt::format("taps {} {}", m_Random.Range(5, 31), point()));
        } else if (roll < 74) {
            Play(fmt::format("swipe {} {} {} {}", X(), Y(), X(), Y()));
        } else if (roll < 79) {
            Play(m_Random.Range(0, 2)
                     ? Outwards()
                     : fmt::format("swipe {} {} {} {} {} {} {} {}", X(), Y(), X(), Y(), X(), Y(), X(), Y()));
        } else if (roll < 87) {
            const char* key = kPlayedKeys[m_Random.Range(0, static_cast<int>(std::size(kPlayedKeys)))];
            // One key in four is held, for 0.05 to 1.45 s.
            Play(m_Random.Range(0, 4) ? fmt::format("key {}", key)
                                      : fmt::format("key {} {}", key, Seconds(1, 30)));
        } else if (roll < 89) {
            // The quotes keep "Z 9" one argument, both in Play and when the file is read as a
            // walk.
            Play(fmt::format("type {}", m_Random.Range(0, 2) ? "abc" : "\"Z 9\""));
        } else {
            // Nothing, a card, no card, or two halves of which one may be bare.
            const int kind = m_Codes.empty() ? 0 : m_Random.Range(0, 4);
            // Without codes the kind is 0, so Code never has to pick from an empty list. In the
            // last form each half is bare one time in five.
            Play(kind == 0   ? "show"
                 : kind == 1 ? "show " + Code()
                 : kind == 2 ? "show OR0000"
                             : fmt::format("show {} {}", m_Random.Range(0, 5) ? Code() : "-",
                                           m_Random.Range(0, 5) ? Code() : "-"));
            // Two cards are often followed by the belt's swipe.
            if (kind == 3 && m_Random.Range(0, 2)) {
                Play("wait " + Seconds(4, 20));
                Play(Outwards());
            }
        }
        // Seven pauses in eight last 0.05 to 0.7 s, the others 0.75 to 2.95 s.
        Play("wait " + (m_Random.Range(0, 8) ? Seconds(1, 15) : Seconds(15, 60)));
    }

    /// The reason why the run fails now, or nothing.
    std::string Problem() {
        const std::vector<std::string> errors = m_Walk.Errors();
        // Goes on where the last call stopped, so each error is looked at once. Errors from before
        // the random play are skipped, as the constructor starts the index behind them.
        for (; m_ErrorsSeen < errors.size(); ++m_ErrorsSeen) {
            const std::string& error = errors[m_ErrorsSeen];
            // Other error lines do not end the random play, but they stay in the walk's lists.
            if (error.starts_with("Exception in") || error.starts_with("Unknown exception in")) return error;
        }

        const double now = engine::FrameClock::UnscaledElapsed();
        const std::string scenes = LoadedScenes();
        // A change of scenes restarts both clocks, and so does the first call, when m_Since is
        // still empty.
        if (scenes != m_Scenes || !m_Since) {
            m_Scenes = scenes;
            m_Since = now;
            m_TouchedSince = now;
        }
        // One reachable target restarts this clock but not m_Since, so a screen that only leads
        // back to itself still fails in the end.
        if (!TouchTargets().empty()) m_TouchedSince = now;
        if (now - m_TouchedSince > kUntouchableSeconds) {
            return fmt::format("for {} s nothing could be touched in {}", kUntouchableSeconds, scenes);
        }
        if (now - *m_Since > kUnchangedSeconds) {
            return fmt::format("for {} s of random play the scenes stayed {}", kUnchangedSeconds, scenes);
        }
        return "";
    }

    std::string Recent() const { return fmt::format("{}", fmt::join(m_Recent, "\n  ")); }

private:
    int X() { return m_Random.Range(0, 1280); }
    int Y() { return m_Random.Range(0, 720); }
    /// A whole number of frames, between these counts of twentieths.
    std::string Seconds(int from, int to) { return fmt::format("{:.2f}", m_Random.Range(from, to) * 0.05); }
    /// Two fingers that part from the middle, as the belt wants.
    std::string Outwards() {
        // One height for both fingers, so they part sideways. The left one ends at 51 or more and
        // the right one at 1228 or less, both within the 1280 of the screen.
        const int y = Y();
        const int left = m_Random.Range(500, 640);
        const int right = m_Random.Range(640, 780);
        return fmt::format("swipe {} {} {} {} {} {} {} {}", left, y, left - m_Random.Range(150, 450), y,
                           right, y, right + m_Random.Range(150, 450), y);
    }
    std::string Code() { return m_Codes[m_Random.Range(0, static_cast<int>(m_Codes.size()))]; }

    void Play(const std::string& text) {
        // std::endl flushes, so if the step brings the process down, the file still ends with that
        // step.
        m_History << text << std::endl;
        m_Recent.push_back(text);
        if (m_Recent.size() > kHistoryShown) m_Recent.pop_front();

        ScriptLine line{.where = fmt::format("monkey.walk:{}", ++m_Lines), .folder = m_Folder};
        std::istringstream words(text);
        words >> line.command;
        // std::quoted reads a bare word as well as a quoted one, so both kinds of argument come
        // through.
        for (std::string word; words >> std::quoted(word);) line.arguments.push_back(word);
        // Runs the step directly, not through Walk::Play, so an exception is reported under the
        // script's own `monkey` line.
        CommandFor(line).run(m_Walk, line);
    }

    Walk& m_Walk;
    std::filesystem::path m_Folder;
    engine::Random m_Random;
    std::ofstream m_History;
    size_t m_ErrorsSeen;
    std::deque<std::string> m_Recent;
    std::vector<std::string> m_Codes;
    int m_Lines = 1;
    std::string m_Scenes;
    // Empty until the first call of Problem.
    std::optional<double> m_Since;
    double m_TouchedSince = 0.0;
};

/// Random steps for that many minutes of game time, which fail on an exception, or on a screen that cannot be
/// left.
void PlayRandomly(Walk& walk, Line line) {
    Monkey monkey(walk, line.folder);
    const double end = engine::FrameClock::UnscaledElapsed() + line.Number(0) * 60;
    // Looked at between steps only, so the last step may run past the end.
    while (engine::FrameClock::UnscaledElapsed() < end) {
        monkey.Step();
        if (const std::string problem = monkey.Problem(); !problem.empty()) {
            throw std::runtime_error(
                fmt::format("{}, after these steps of seed {} (all are in monkey.walk):\n  {}", problem,
                            walk.Seed(), monkey.Recent()));
        }
    }
}

// Expecting

bool Matches(const std::string& text, const std::string& pattern) {
    // The plain comparison comes first because a text may contain pattern characters: "[1/3]" as a
    // pattern stands for a single character and would not match itself. Without flags, `*` also
    // runs across slashes.
    return text == pattern || fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

// The pattern has to fit one label as a whole. The labels under a node are compared one by one and
// not joined.
void ExpectText(Walk& walk, Line line) {
    const std::string pattern = line.Joined(1);
    walk.WaitUntilNo([&] {
        std::vector<std::string> texts;
        for (const Ref<SceneNode>& node : Walk::FindNodes(line.arguments[0])) {
            for (const auto& label : node->GetComponentsInChildren<engine::Label>()) {
                // A disabled label can neither match nor appear in the message.
                if (!label->Enabled()) continue;
                if (Matches(texts.emplace_back(label->PlainText()), pattern)) return std::string();
            }
        }
        if (texts.empty()) return "no label is shown at " + line.arguments[0];
        return fmt::format("{} shows \"{}\"", line.arguments[0], fmt::join(texts, "\", \""));
    });
}

void ExpectPicture(Walk& walk, Line line) {
    walk.WaitUntilNo([&]() -> std::string {
        for (const Ref<SceneNode>& node : Walk::FindNodes(line.arguments[0])) {
            const auto image = node->GetComponent<engine::Image>();
            // Passes over nodes that show nothing. The first one with a picture decides, and later
            // nodes of the name are not looked at.
            if (!image || !image->Enabled() || !image->GetSprite()) continue;
            const std::string& name = image->GetSprite()->Name();
            return Matches(name, line.arguments[1]) ? "" : line.arguments[0] + " shows " + name;
        }
        return "no picture is shown at " + line.arguments[0];
    });
}

/// The first cell of the result, from the player's database.
std::string QueryValue(const std::string& query) {
    const std::string file = engine::Folders::Current().persistent + "/ScanCardList.db";
    sqlite3* opened = nullptr;
    // Read-only, so a database that is not there is an error and is not created.
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is owned before the result
    // is checked, so it is closed on that path too, and sqlite3_errmsg below can still use it.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);

    std::optional<std::string> value;
    const auto keepFirst = [](void* target, int, char** cells, char**) {
        auto& first = *static_cast<std::optional<std::string>*>(target);
        // SQLite passes an SQL NULL as a null pointer.
        if (!first) first = cells[0] ? cells[0] : "NULL";
        // Anything but 0 would stop sqlite3_exec with an error, so later rows are let through and
        // ignored.
        return 0;
    };
    if (result != SQLITE_OK || sqlite3_exec(opened, query.c_str(), keepFirst, &value, nullptr) != SQLITE_OK) {
        // WaitUntilNo does not catch this, so a failing query ends the command at once, while a
        // wrong value is asked for again.
        throw std::runtime_error(fmt::format("{}: {}", file, sqlite3_errmsg(opened)));
    }
    return value.value_or("no row");
}

void ExpectSql(Walk& walk, Line line) {
    walk.WaitUntilNo([&] {
        // The last word is the value and the rest is the query: `SELECT COUNT(*) FROM t 3` expects
        // 3. A value with spaces needs quotes.
        const std::string value = QueryValue(line.Joined(0, 1));
        return value == line.arguments.back() ? "" : "the query gives " + value;
    });
}

void ExpectError(Walk& walk, Line line) {
    // Also finds errors logged before this line was reached. All lines with the text are taken off
    // the unexpected ones.
    walk.WaitUntilNo([&] { return walk.TakeErrors(line.Joined(0)) ? "" : "no error line has said that"; });
}

// Forms that share a name are told apart by their number of arguments alone, and the first that
// fits is taken. The functions index their arguments unchecked, relying on the count that the
// usage promises.
const Command kCommands[] = {
    {"wait SECONDS", [](Walk& walk, Line line) { walk.Wait(line.Number(0)); }},
    {"wait-scene NAME", WaitForScene},
    {"wait-for NODE", WaitForNode},
    {"wait-gone NODE", WaitUntilGone},
    {"wait-touchable NODE", [](Walk& walk, Line line) { WaitForTouchPoint(walk, line.arguments[0]); }},
    {"timeout SECONDS", [](Walk& walk, Line line) { walk.SetTimeout(line.Number(0)); }},
    {"tap NODE", [](Walk& walk, Line line) { Tap(walk, WaitForTouchPoint(walk, line.arguments[0])); }},
    {"tap X Y", [](Walk& walk, Line line) { Tap(walk, PointAt(line, 0)); }},
    {"taps COUNT NODE", TapRepeatedly},
    {"taps COUNT X Y", TapRepeatedly},
    {"tap-until GOAL NODE...", TapUntil},
    {"swipe X1 Y1 X2 Y2", Swipe},
    {"swipe X1 Y1 X2 Y2 X3 Y3 X4 Y4", Swipe},
    {"key NAME [SECONDS]", PressKey},
    {"type TEXT...", TypeText},
    {"show [PICTURE] [PICTURE]", Show},
    {"shot NAME", [](Walk& walk, Line line) { walk.Shoot(line.arguments[0]); }},
    {"expect-text NODE TEXT...", ExpectText},
    {"expect-picture NODE NAME", ExpectPicture},
    {"expect-sql QUERY... VALUE", ExpectSql},
    {"expect-error TEXT...", ExpectError},
    {"memory NAME", [](Walk& walk, Line line) { walk.RecordMemory(line.arguments[0]); }},
    {"monkey MINUTES", PlayRandomly},
};

// Each argument in a usage follows one space. `key NAME [SECONDS]` has two, one of them optional,
// and takes 1 or 2; `tap-until GOAL NODE...` takes 2 or more.
bool TakesCount(std::string_view usage, size_t count) {
    const size_t all = std::ranges::count(usage, ' ');
    const size_t optional = std::ranges::count(usage, '[');
    return count >= all - optional && (count <= all || usage.find("...") != usage.npos);
}

}  // namespace

const Command& CommandFor(const ScriptLine& line) {
    std::vector<std::string_view> forms;
    for (const Command& command : kCommands) {
        // Compares the whole name up to the first space, so "tap" does not find "taps".
        if (command.usage.substr(0, command.usage.find(' ')) != line.command) continue;
        if (TakesCount(command.usage, line.arguments.size())) return command;
        // The name is right but the count is not, so the message can list the forms there are.
        forms.push_back(command.usage);
    }
    throw std::runtime_error(forms.empty()
                                 ? fmt::format("{}: unknown command {}", line.where, line.command)
                                 : fmt::format("{}: expected {}", line.where, fmt::join(forms, ", or ")));
}

}  // namespace tools
