#include "walk/Commands.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <sqlite3.h>

#include <algorithm>

#include "engine/base/Enum.h"
#include "engine/base/Text.h"
#include "engine/device/CameraDeck.h"
#include "engine/device/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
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
constexpr int kSwipeFrames = 8;

Vector2 PointAt(Line line, size_t index) {
    return {line.Number(index), line.Number(index + 1)};
}

// Waiting

void WaitForScene(Walk& walk, Line line) {
    walk.WaitUntilNo([&] {
        std::vector<std::string> loaded;
        for (const auto& scene : engine::SceneManager::Get().Scenes()) loaded.push_back(scene->Name());
        if (std::ranges::count(loaded, line.arguments[0]) > 0) return std::string();
        return fmt::format("the scenes are still {}", fmt::join(loaded, ", "));
    });
}

std::string MissingNode(const std::string& name) {
    return Walk::FindNodes(name).empty() ? "no active node is called " + name : "";
}

void WaitForNode(Walk& walk, Line line) {
    walk.WaitUntilNo([&] { return MissingNode(line.arguments[0]); });
}

void WaitUntilGone(Walk& walk, Line line) {
    walk.WaitUntilNo([&] {
        const std::vector<Ref<SceneNode>> nodes = Walk::FindNodes(line.arguments[0]);
        return nodes.empty() ? "" : nodes.front()->Path() + " is still active";
    });
}

// Touching

/// Where a finger would reach the first node of that name that it can reach.
std::optional<Vector2> TouchPointOf(const std::string& name) {
    for (const Ref<SceneNode>& node : Walk::FindNodes(name)) {
        const auto control = node->GetComponent<engine::Selectable>();
        if (control && !control->IsInteractable()) continue;
        if (const auto point = engine::EventSystem::FindTouchPoint(*node)) return point;
    }
    return std::nullopt;
}

Vector2 WaitForTouchPoint(Walk& walk, const std::string& name) {
    std::optional<Vector2> point;
    walk.WaitUntilNo([&]() -> std::string {
        const std::optional<Vector2> before = std::exchange(point, TouchPointOf(name));
        if (point)
            return before && glm::distance(*before, *point) < kRestingPixels ? "" : name + " still moves";
        return Walk::FindNodes(name).empty() ? MissingNode(name) : name + " is hidden, covered or disabled";
    });
    return *point;
}

void Tap(Walk& walk, Vector2 point) {
    InputFeed::Tap(point);
    walk.Frames(3);  // Down, up, and one without a finger.
}

void TapRepeatedly(Walk& walk, Line line) {
    for (int tap = 0; tap < static_cast<int>(line.Number(0)); ++tap) {
        const bool atPoint = line.arguments.size() == 3;
        Tap(walk, atPoint ? PointAt(line, 1) : WaitForTouchPoint(walk, line.arguments[1]));
    }
}

void TapUntil(Walk& walk, Line line) {
    const std::string& goal = line.arguments[0];
    walk.WaitUntilNo([&]() -> std::string {
        const auto scene = engine::SceneManager::Get().FindScene(goal);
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
            const Vector2 point = engine::Lerp(PointAt(line, finger * 4), PointAt(line, finger * 4 + 2),
                                               static_cast<float>(frame) / kSwipeFrames);
            (frame == 0 ? InputFeed::FingerDown : InputFeed::FingerMove)(finger, point);
        }
        walk.Frames();
    }
    for (int finger = 0; finger < fingers; ++finger) InputFeed::FingerUp(finger);
    walk.Frames(2);
}

// Keys

Key KeyCalled(const std::string& name) {
    const std::string wanted = engine::ToLower(name);
    for (const engine::EnumInfo::Member& key : engine::EnumOf<Key>().members) {
        const std::string known = engine::ToLower(key.name);
        const bool isKey = key.value > 0 && key.value < static_cast<int>(Key::Count);
        if (isKey && (known == wanted || known == "digit" + wanted)) return static_cast<Key>(key.value);
    }
    throw std::runtime_error("there is no key called " + name);
}

/// "LeftShift+S" holds the keys together, the first ones from the frame before.
void PressKey(Walk& walk, Line line) {
    std::vector<Key> keys;
    for (const std::string_view name : engine::Split(line.arguments[0], '+')) {
        keys.push_back(KeyCalled(std::string(name)));
    }
    for (const Key key : keys) {
        InputFeed::KeyDown(key);
        walk.Frames();
    }
    if (line.arguments.size() > 1) walk.Wait(line.Number(1));
    for (const Key key : keys) InputFeed::KeyUp(key);
    walk.Frames();
}

void TypeText(Walk& walk, Line line) {
    InputFeed::Type(line.Joined(0));
    walk.Frames();
}

// The camera

/// A word with a full stop in it is a file, any other the code of a printed card; "-" is a bare half.
void Show(Walk& walk, Line line) {
    std::vector<std::filesystem::path> pictures;
    for (const std::string& word : line.arguments) {
        std::filesystem::path& picture = pictures.emplace_back();
        if (word == "-") continue;
        picture = word.find('.') == word.npos ? engine::CameraDeck::PictureOf(word) : line.folder / word;
        if (!is_regular_file(picture)) throw std::runtime_error("there is no picture " + picture.string());
    }
    engine::CameraDeck::Get().Show(std::move(pictures));
    walk.Frames(2);  // One asks for the picture, and it arrives in the next.
}

// Expecting

bool Matches(const std::string& text, const std::string& pattern) {
    return text == pattern || fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

void ExpectText(Walk& walk, Line line) {
    const std::string pattern = line.Joined(1);
    walk.WaitUntilNo([&] {
        std::vector<std::string> texts;
        for (const Ref<SceneNode>& node : Walk::FindNodes(line.arguments[0])) {
            for (const auto& label : node->GetComponentsInChildren<engine::Label>()) {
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
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);

    std::optional<std::string> value;
    const auto keepFirst = [](void* target, int, char** cells, char**) {
        auto& first = *static_cast<std::optional<std::string>*>(target);
        if (!first) first = cells[0] ? cells[0] : "NULL";
        return 0;
    };
    if (result != SQLITE_OK || sqlite3_exec(opened, query.c_str(), keepFirst, &value, nullptr) != SQLITE_OK) {
        throw std::runtime_error(fmt::format("{}: {}", file, sqlite3_errmsg(opened)));
    }
    return value.value_or("no row");
}

void ExpectSql(Walk& walk, Line line) {
    walk.WaitUntilNo([&] {
        const std::string value = QueryValue(line.Joined(0, 1));
        return value == line.arguments.back() ? "" : "the query gives " + value;
    });
}

void ExpectError(Walk& walk, Line line) {
    walk.WaitUntilNo([&] { return walk.TakeErrors(line.Joined(0)) ? "" : "no error line has said that"; });
}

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
};

bool TakesCount(std::string_view usage, size_t count) {
    const size_t all = std::ranges::count(usage, ' ');
    const size_t optional = std::ranges::count(usage, '[');
    return count >= all - optional && (count <= all || usage.find("...") != usage.npos);
}

}  // namespace

const Command& CommandFor(const ScriptLine& line) {
    std::vector<std::string_view> forms;
    for (const Command& command : kCommands) {
        if (command.usage.substr(0, command.usage.find(' ')) != line.command) continue;
        if (TakesCount(command.usage, line.arguments.size())) return command;
        forms.push_back(command.usage);
    }
    throw std::runtime_error(forms.empty()
                                 ? fmt::format("{}: unknown command {}", line.where, line.command)
                                 : fmt::format("{}: expected {}", line.where, fmt::join(forms, ", or ")));
}

}  // namespace tools
