/*
 * Turns lines of text into commands on a game session and gives one JSON answer for each. Run
 * reads lines and hands them to Answer, which sends them through Execute to the handler found by
 * the first word; `state` takes a shorter way, written as text straight into the answer. Handlers
 * play the game by stepping the session themselves, so a command has finished its frames when its
 * answer appears. The quit flag, the last reported log line and the cached parts of the state
 * carry over from one command to the next.
 */
#include "app/Driver.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/GameCommands.h"
#include "platform/automation/FieldJson.h"
#include "platform/automation/ObjectAddress.h"
#include "platform/automation/PathPattern.h"
#include "platform/core/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

namespace schoolday::app {

using nlohmann::json;

// Errors travel as ordinary answers with `ok` false, so a mistyped command does not end the run.
json Driver::Fail(std::string message) { return {{"ok", false}, {"error", std::move(message)}}; }
json Driver::Ok() { return {{"ok", true}}; }

namespace {

// The whole word must be the number: "1.5s" stops at the s and is refused. The finite test keeps
// infinity and NaN out of the time limits, where a comparison with NaN would be false and let it
// through.
bool ParseNumber(const std::string& text, double& out) {
    const auto [end, ec] = platform::FromChars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// "12.5" stops at the point and "-3" fails the sign test; a number too large for a long is refused
// through the error code.
bool ParseCount(const std::string& text, long& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

// Large enough for any day; small enough that a typo cannot hang a test run.
constexpr long kMaxFramesPerCommand = 60L * 60 * 60;
}  // namespace

Driver::Driver(GameSession& session) : session_(session) {
    commands_ = {
        {"frames", &Driver::Frames}, {"wait", &Driver::Wait},   {"waitfor", &Driver::WaitFor},
        {"click", &Driver::Click},   {"state", &Driver::State}, {"find", &Driver::Find},
        {"get", &Driver::Get},       {"quit", &Driver::Quit},       {"buttons", &Driver::Buttons},
    };
    // Comes after the assignment above, which replaces the whole table and would drop commands
    // registered earlier.
    RegisterGameCommands(*this);
}

// Words between runs of white space, as a stream's `>>` reads them.
Driver::Args Driver::Words(std::string_view line) {
    Args words;
    // A char may be negative for bytes beyond ASCII, and isspace is undefined for negative values
    // other than EOF, hence the cast.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 0; i < line.size();) {
        while (i < line.size() && space(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !space(line[i])) ++i;
        // White space at the end of the line leaves i equal to start, so no empty word is added.
        // There is no quoting: an argument cannot contain a space.
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) session_.Step();
}

json Driver::Execute(std::string_view line) {
    // Commands see, and play, the whole scene.
    session_.FinishBuilding();
    // Every path of the scene is far shorter; refusing longer lines bounds
    // the work a single command can ask for.
    if (line.size() > kMaxLineBytes)
        return Fail("command line too long (" + std::to_string(line.size()) + " bytes; at most " +
                    std::to_string(kMaxLineBytes) + ")");
    const Args words = Words(line);
    if (words.empty()) return Fail("empty command");
    auto it = commands_.find(words.front());
    if (it == commands_.end()) return Fail("unknown command '" + words.front() + "'");
    // The handler gets the words after the command's name, so args.size() counts arguments alone.
    return it->second(*this, Args(words.begin() + 1, words.end()));
}

// The answer lives in a buffer that the next call clears, so callers must use or copy it before
// then.
const std::string& Driver::Answer(std::string_view line) {
    answer_.clear();
    bool isState = false;
    // An overlong line is not split here; it goes to Execute, which refuses it.
    if (line.size() <= kMaxLineBytes) {
        const Args words = Words(line);
        isState = !words.empty() && words.front() == "state";
    }
    if (isState) {
        // As Execute would: the answer is of the whole scene.
        session_.FinishBuilding();
        // Writing the text directly spares the parsing and printing again that State needs to
        // return a json value.
        WriteState(answer_);
    } else {
        AppendJson(answer_, Execute(line));
    }
    return answer_;
}

void Driver::Run(std::istream& in, std::ostream& out, const std::function<void()>& afterEach) {
    // The quit flag is tested before reading, so lines after `quit` stay unread in the stream.
    for (std::string line; !quit_ && std::getline(in, line);) {
        // An empty line is no command and gets no answer; one of spaces or
        // tabs is a mistyped command and gets an error like any other.
        if (line.empty() || line == "\r") continue;
        // Flushed at once, since a program driving the game through a pipe may wait for this
        // answer before it sends its next line.
        out << Answer(line) << '\n' << std::flush;
        if (afterEach) afterEach();
    }
}

json Driver::Frames(const Args& args) {
    long count = 0;
    if (args.size() != 1 || !ParseCount(args[0], count) || count > kMaxFramesPerCommand)
        return Fail("usage: frames N (0 to " + std::to_string(kMaxFramesPerCommand) + ")");
    // The limit of 216000 frames checked above fits an int.
    Step(static_cast<int>(count));
    json answer = Ok();
    answer["frames"] = count;
    return answer;
}

json Driver::Wait(const Args& args) {
    double seconds = 0;
    if (args.size() != 1 || !ParseNumber(args[0], seconds) || seconds < 0 ||
        seconds * 60 > static_cast<double>(kMaxFramesPerCommand))
        return Fail("usage: wait SECONDS (at most one hour)");
    const platform::Clock& clock = session_.Runtime().Time();
    // Measured in unscaled time, so a game slowed or paused by its time scale does not stretch the
    // wait.
    const double until = clock.UnscaledTime() + seconds;
    long frames = 0;
    // The tiny allowance absorbs rounding in the summed frame times. At 60 steps a second, `wait
    // 0.5` takes 30 frames; a sum just short of 0.5 would otherwise cost a 31st.
    while (clock.UnscaledTime() + 1e-9 < until) {
        Step();
        ++frames;
    }
    json answer = Ok();
    answer["frames"] = frames;
    return answer;
}

json Driver::WaitFor(const Args& args) {
    double seconds = 0;
    if (args.size() != 2 || !ParseNumber(args[1], seconds) || seconds < 0 ||
        seconds * 60 > static_cast<double>(kMaxFramesPerCommand))
        return Fail("usage: waitfor PATTERN SECONDS");
    const platform::Clock& clock = session_.Runtime().Time();
    const double until = clock.UnscaledTime() + seconds;
    std::vector<platform::AddressedObject> objects;
    // Built once, outside the loop, because the search below runs again after each frame.
    const platform::PathPattern pattern(args[0]);
    long frames = 0;
    while (true) {
        objects.clear();
        // Passing true restricts the search to active objects; Find passes false and reports
        // inactive ones as well.
        platform::CollectMatchingSceneAddresses(World(), pattern, true, objects);
        if (!objects.empty()) {
            json answer = Ok();
            answer["path"] = objects.front().address;
            answer["frames"] = frames;
            return answer;
        }
        // The deadline is tested after the search, so the last frame played is still looked at,
        // and `waitfor X 0` looks once without playing a frame.
        if (clock.UnscaledTime() + 1e-9 >= until) break;
        Step();
        ++frames;
    }
    return Fail("timed out after " + args[1] + " s waiting for an active object matching '" + args[0] + "'");
}

json Driver::Click(const Args& args) {
    if (args.size() != 1) return Fail("usage: click PATH");
    platform::GameObject* object = World().Find(args[0]);
    if (!object) return Fail("cannot click '" + args[0] + "': unknown path");
    auto* widget = object->GetComponent<platform::Widget>();
    if (!widget) return Fail("cannot click '" + args[0] + "': not a widget");
    platform::UiSystem& ui = session_.Runtime().Ui();
    if (std::string why = ui.WhyNotClickable(World(), *object); !why.empty())
        return Fail("cannot click '" + args[0] + "': " + why);
    // Worked out before any frame is played, so press and release land on the same point even if
    // the widget moves in between.
    const glm::vec2 point = ui.ScreenRectOf(*widget).Centre();
    platform::InputState& input = session_.Runtime().Input();
    // Press in one frame and release in the next, as a player's click is.
    input.PointerPress(point);
    Step();
    input.PointerRelease(point);
    // The release needs a frame of its own to be played, so a click always moves the game on by
    // two frames.
    Step();
    json answer = Ok();
    answer["at"] = json::array({point.x, point.y});
    return answer;
}

// Reached when `state` comes through Execute rather than Answer. It uses up the new log lines just
// the same.
json Driver::State(const Args&) {
    std::string text;
    WriteState(text);
    return json::parse(text);
}

void Driver::WriteState(std::string& out) {
    platform::Runtime& runtime = session_.Runtime();
    const platform::Clock& clock = runtime.Time();
    // Parts are kept between answers: WriteUnless gives a text to fill only when the part must be
    // written again, judged by the hash of its inputs. Whatever a part depends on must therefore
    // be in its hash, or the answer goes stale.
    state_.Begin();
    if (std::string* text = state_.WriteUnless("ok", 0)) *text = "true";
    if (std::string* text = state_.WriteUnless("timeScale", InputsHash().Add(clock.TimeScale()).Value()))
        AppendJson(*text, clock.TimeScale());
    state_.Write("frame") = std::to_string(clock.FrameCount());
    state_.Put("time", clock.UnscaledTime());

    const platform::KeyValueStore& store = runtime.Store();
    // The store's address joins its revision, so that two stores at the same revision are not
    // taken for one.
    if (std::string* text = state_.WriteUnless("store", InputsHash().Add(&store).Add(store.Revision()).Value())) {
        json values = json::object();
        for (const auto& [key, value] : store.All()) {
            if (value.kind == platform::StoredValue::Kind::Int)
                values[key] = value.intValue;
            else
                values[key] = value.floatValue;
        }
        AppendJson(*text, values);
    }

    // The screens on show change only with the scene's tree; walking the
    // whole scene at every answer cost many frames.
    if (std::string* text = state_.WriteUnless("screens", InputsHash().Add(World().ShapeVersion()).Value())) {
        std::vector<platform::AddressedObject> objects;
        platform::CollectActiveSceneAddresses(
            World(), [](const platform::GameObject& o) { return o.GetComponent<platform::Canvas>() != nullptr; },
            objects);
        json screens = json::array();
        for (auto& [object, address] : objects) screens.push_back(std::move(address));
        AppendJson(*text, screens);
    }

    // Each answer carries the log lines since the previous one. The newest number is read before
    // the reporters run, so a line they log appears in the next answer.
    const std::uint64_t newest = runtime.Logger().LastSeq();
    if (newest == lastLogSeq_) {
        if (std::string* text = state_.WriteUnless("log", 0)) *text = "[]";
    } else {
        json log = json::array();
        for (const auto& line : runtime.Logger().Since(lastLogSeq_))
            log.push_back({{"level", std::string(platform::Log::LevelName(line.level))}, {"text", line.text}});
        lastLogSeq_ = newest;
        state_.Put("log", log);
    }
    // Reporters add their parts last, before the answer is put together.
    for (auto& reporter : reporters_) reporter(*this, state_);
    state_.AppendAnswer(out);
}

json Driver::Find(const Args& args) {
    if (args.size() != 1) return Fail("usage: find PATTERN");
    std::vector<platform::AddressedObject> objects;
    const platform::PathPattern pattern(args[0]);
    platform::CollectMatchingSceneAddresses(World(), pattern, false, objects);
    json matches = json::array();
    for (const auto& [object, address] : objects)
        matches.push_back({{"path", address}, {"active", object->ActiveInHierarchy()}, {"tag", object->Tag()}});
    // No match is still a success with an empty list, unlike `get`, which fails on an unknown
    // path.
    json answer = Ok();
    answer["matches"] = std::move(matches);
    return answer;
}

json Driver::Get(const Args& args) {
    if (args.size() != 1) return Fail("usage: get PATH");
    platform::GameObject* object = World().Find(args[0]);
    if (!object) return Fail("unknown path '" + args[0] + "'");
    json answer = Ok();
    answer["path"] = platform::AddressOf(*object);
    // `active` takes the parents into account, `activeSelf` only the object's own switch, so the
    // two differ under an inactive parent.
    answer["active"] = object->ActiveInHierarchy();
    answer["activeSelf"] = object->ActiveSelf();
    answer["tag"] = object->Tag();
    answer["transform"] = platform::TransformToJson(*object);
    answer["components"] = platform::ComponentsToJson(*object);
    return answer;
}

json Driver::Buttons(const Args& args) {
    if (!args.empty()) return Fail("usage: buttons");
    platform::UiSystem& ui = session_.Runtime().Ui();
    std::vector<platform::Widget*> widgets;
    ui.WidgetsInDrawOrder(World(), widgets);
    json buttons = json::array();
    for (platform::Widget* widget : widgets) {
        // The cast also accepts classes derived from Button; other widgets are left out, though
        // they can still cover a button.
        if (!dynamic_cast<platform::Button*>(widget)) continue;
        const platform::Rect rect = ui.ScreenRectOf(*widget);
        const std::string why = ui.WhyNotClickable(World(), widget->GetGameObject());
        // `covered` is tested at the centre, the point Click presses, so a button overlapped only
        // at its edge does not count as covered.
        json button = {{"path", platform::AddressOf(widget->GetGameObject())},
                       {"rect", json::array({rect.min.x, rect.min.y, rect.max.x, rect.max.y})},
                       {"clickable", why.empty()},
                       {"covered", ui.Covered(World(), *widget, rect.Centre())}};
        if (!why.empty()) button["why"] = why;
        buttons.push_back(std::move(button));
    }
    const glm::vec2 screen = ui.ScreenSize();
    json answer = Ok();
    answer["screen"] = json::array({screen.x, screen.y});
    answer["buttons"] = std::move(buttons);
    return answer;
}

json Driver::Quit(const Args&) {
    // Only sets the flag; this answer is still written, and Run stops before reading another line.
    quit_ = true;
    return Ok();
}

}  // namespace schoolday::app
