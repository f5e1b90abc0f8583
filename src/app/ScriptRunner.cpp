/*
 * Plays parsed steps in order against a ScriptHost and stops at the first one that fails. Run
 * passes them to RunStep, where an empty string means success and other text is the problem, which
 * Run prefixes with script name and line. Taps and holds aimed at an object first go through
 * FingerPoint, which refuses what a finger could not reach, and then meet `tap-at` in PressPoint.
 * Time passes only through the host's frames, so a script's waits count frames and not the wall
 * clock.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/ScriptHost.h"
#include "app/ScriptMonkey.h"
#include "app/ScriptPaths.h"
#include "app/ScriptTargets.h"
#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"

namespace app {

ScriptRunner::ScriptRunner(std::string name, std::vector<ScriptStep> parsedSteps)
    : scriptName(std::move(name)), steps(std::move(parsedSteps)) {}

// Rounds up, so a wait is not cut short: 0.51 s at 1/60 s is 30.6 frames and becomes 31. Zero or
// negative input gives 0, which also keeps the division away from a zero frame time.
int ScriptRunner::FramesFor(float seconds, float frameSeconds) {
    if (seconds <= 0.0f || frameSeconds <= 0.0f) return 0;
    // The small slack keeps 0.5 s at 1/60 s from becoming 31 frames by rounding.
    return static_cast<int>(std::ceil(seconds / frameSeconds - 1e-3f));
}

ScriptRunner::Outcome ScriptRunner::Run(ScriptHost& host) {
    Outcome outcome;
    for (const auto& step : steps) {
        // The game may quit in the middle of a script; the remaining steps are then skipped and
        // this is not an error.
        if (host.QuitRequested()) break;
        const auto problem = RunStep(step, host);
        if (!problem.empty()) {
            outcome.error = fmt::format("{}:{}: {}", scriptName, step.line, problem);
            return outcome;
        }
        // Leaves the loop instead of returning, so that the quit flag below is still filled in.
        if (quitStep) break;
    }
    outcome.quit = quitStep || host.QuitRequested();
    return outcome;
}

// Lists the steps that act on the app as a player would. Waiting, printing and `resume` stay
// allowed during a pause; without `resume` a script could not get out of it. A new input step has
// to be added here, since the default lets it through while paused.
bool ScriptRunner::RequiresRunningApp(ScriptStepKind kind) {
    switch (kind) {
        case ScriptStepKind::Tap:
        case ScriptStepKind::TapAt:
        case ScriptStepKind::Cell:
        case ScriptStepKind::Digit:
        case ScriptStepKind::Hold:
        case ScriptStepKind::Play:
        case ScriptStepKind::Back:
        case ScriptStepKind::Type:
        case ScriptStepKind::Key:
        case ScriptStepKind::Monkey:
            return true;
        default:
            return false;
    }
}

// Does one step and returns its problem, or an empty string. It relies on the parser for the size
// and range of step.numbers.
std::string ScriptRunner::RunStep(const ScriptStep& step, ScriptHost& host) {
    if (RequiresRunningApp(step.kind) && host.IsPaused())
        return "the app is paused: no input reaches it until `resume`";

    switch (step.kind) {
        case ScriptStepKind::Tap: {
            auto* object = host.FindObject(step.text);
            if (!object) return "no object at path '" + step.text + "'";
            return TapObject(object, "'" + step.text + "'", host);
        }
        case ScriptStepKind::TapAt:
            return TapPoint(step.x, step.y, host);
        case ScriptStepKind::Cell: {
            const int row = step.numbers[0];
            const int column = step.numbers[1];
            const auto& targets = host.Targets();
            // A registered lookup replaces the path search entirely: if it finds nothing, the path
            // is not tried as well.
            auto* object = targets.cell ? targets.cell(row, column)
                                        : host.FindObject(ScriptPaths::CellPath(row, column));
            const auto what = fmt::format("board cell {} {}", row, column);
            if (!object) return "no " + what + " (is a game open?)";
            return TapObject(object, what, host);
        }
        case ScriptStepKind::Digit: {
            const int digit = step.numbers[0];
            const auto what = fmt::format("number pad key {}", digit);
            auto* object = DigitKey(digit, host);
            if (!object) return "no " + what + " (is a game open?)";
            return TapObject(object, what, host);
        }
        case ScriptStepKind::Hold:
            return HoldDigit(step, host);
        case ScriptStepKind::Play:
            host.RequestPlay(step.text, step.numbers.empty() ? 0 : step.numbers[0]);
            return RunFrames(1, host);
        case ScriptStepKind::Objects:
            return PrintObjects(host);
        case ScriptStepKind::Back:
            host.BackKey();
            // A frame follows the input, so the next step meets the scene after it has run once.
            return RunFrames(1, host);
        case ScriptStepKind::Type:
            host.TypeText(step.text);
            return RunFrames(1, host);
        case ScriptStepKind::Key:
            host.EditKey(step.text);
            return RunFrames(1, host);
        case ScriptStepKind::Kill:
            host.Kill();
            return {};
        case ScriptStepKind::Ads:
            // A missing handler and one that answers false end the same way; the first test keeps
            // an unset one from being called.
            if (!host.Targets().adsFill || !host.Targets().adsFill(step.text))
                return "the game has no local ad service to tell '" + step.text + "'";
            return RunFrames(1, host);
        case ScriptStepKind::Wait:
            // Works during a pause as well, when the host only moves its clock: `pause`, `wait
            // 60`, `resume` is a minute in the background.
            return RunFrames(FramesFor(step.seconds, host.FrameSeconds()), host);
        case ScriptStepKind::Frames:
            return RunFrames(step.numbers[0], host);
        case ScriptStepKind::Pause:
            // A second `pause` is reported, because the script has then lost track of the app's
            // state.
            if (host.IsPaused()) return "the app is already paused";
            host.Pause();
            return {};
        case ScriptStepKind::Resume:
            if (!host.IsPaused()) return "the app is not paused";
            host.Resume();
            return {};
        case ScriptStepKind::Screenshot:
            if (!host.Screenshot(step.text)) return "could not write the screenshot '" + step.text + "'";
            return {};
        case ScriptStepKind::State:
            host.Print(host.StateLine());
            return {};
        case ScriptStepKind::Quit:
            // Only marks the wish to stop; Run checks the flag as soon as this step returns.
            quitStep = true;
            return {};
        case ScriptStepKind::Monkey: {
            // Each `monkey` step gets a fresh generator, so its rolls depend on its own seed and
            // not on earlier monkey steps.
            ScriptMonkey monkey(static_cast<unsigned>(step.numbers[1]));
            host.Print(monkey.Run(step.numbers[0], host).Summary());
            return {};
        }
    }
    return "unsupported step";
}

// Tells whether a hit counts as reaching the target: the hit may be the target, something inside
// it, or something that holds it. With a label inside a button, aiming at either one and hitting
// the other is accepted.
bool ScriptRunner::IsSameOrInside(const engine::SceneObject* hit, const engine::SceneObject* target) {
    for (auto* at = hit; at; at = at->Parent())
        if (at == target) return true;
    // A tap on a label reaches the button that holds it, as a finger would.
    for (auto* at = target->Parent(); at && at->Parent(); at = at->Parent())
        if (at == hit) return true;
    return false;
}

// Shared by `digit` and `hold`, so both find the same key. As with cells, a registered lookup
// takes the place of the path.
engine::SceneObject* ScriptRunner::DigitKey(int digit, ScriptHost& host) {
    const auto& targets = host.Targets();
    return targets.digitKey ? targets.digitKey(digit) : host.FindObject(ScriptPaths::DigitPath(digit));
}

// Finds where to press the object, or says why a finger could not. The checks run from the object
// itself to what lies over it, so the message names the first obstacle. `centre` is meant for use
// only when the returned text is empty.
std::string ScriptRunner::FingerPoint(engine::SceneObject* object, const std::string& what, ScriptHost& host,
                                      engine::Vec2& centre) {
    if (!object->ActiveInHierarchy()) return what + " is not active";
    centre = host.ReferenceRect(*object).Center();
    const auto where = fmt::format("({:.0f}, {:.0f})", centre.x, centre.y);
    if (!host.CanvasRect().Contains(centre)) return what + " has its centre off the screen at " + where;
    auto* hit = host.HitTest(centre);
    if (!hit) return what + " does not take taps at its centre " + where;
    if (!IsSameOrInside(hit, object)) return what + " is covered by '" + hit->Path() + "' at " + where;
    // Being on top is not enough: a plain picture can be hit and still have nothing on it or above
    // it that takes a tap.
    if (!host.ReactsToTap(centre)) return what + " does not react to a tap";
    return {};
}

std::string ScriptRunner::TapObject(engine::SceneObject* object, const std::string& what, ScriptHost& host) {
    engine::Vec2 centre;
    if (auto problem = FingerPoint(object, what, host, centre); !problem.empty()) return problem;
    return TapPoint(centre.x, centre.y, host);
}

std::string ScriptRunner::HoldDigit(const ScriptStep& step, ScriptHost& host) {
    const int digit = step.numbers[0];
    const auto what = fmt::format("number pad key {}", digit);
    auto* object = DigitKey(digit, host);
    if (!object) return "no " + what + " (is a game open?)";
    engine::Vec2 centre;
    if (auto problem = FingerPoint(object, what, host, centre); !problem.empty()) return problem;
    // Never shorter than a tap: a hold of 0 seconds is a press of one frame.
    return PressPoint(centre, std::max(1, FramesFor(step.seconds, host.FrameSeconds())), host, step.text);
}

std::string ScriptRunner::TapPoint(float x, float y, ScriptHost& host) {
    // A real finger stays down for at least a frame; buttons see the press
    // before the release, as they do on a phone.
    return PressPoint({x, y}, 1, host);
}

// The one place where the runner puts the pointer down and lifts it. "hold 5 0.5 a.png" at 1/60 s
// runs 30 frames with the finger down, takes the picture, lifts, and runs one more frame.
std::string ScriptRunner::PressPoint(engine::Vec2 point, int framesDown, ScriptHost& host,
                                     const std::string& screenshotBeforeLift) {
    host.PointerDown(point);
    if (auto problem = RunFrames(framesDown, host); !problem.empty()) return problem;
    // Taken before the lift, so the picture shows the key while it is still held.
    if (!screenshotBeforeLift.empty() && !host.Screenshot(screenshotBeforeLift))
        return "could not write the screenshot '" + screenshotBeforeLift + "'";
    host.PointerUp(point);
    return RunFrames(1, host);
}

// Stops early once the game asks to quit, which Run notices before the next step. The result is
// always empty; it lets callers end with `return RunFrames(...)`.
std::string ScriptRunner::RunFrames(int frames, ScriptHost& host) {
    for (int i = 0; i < frames && !host.QuitRequested(); ++i) host.RunFrame();
    return {};
}

std::string ScriptRunner::PrintObjects(ScriptHost& host) {
    for (const auto& tappable : host.TappableObjects()) {
        const auto& r = tappable.rect;
        // Prints path, x, y, width and height, rounded to whole units. The numbers come last
        // because a path may hold blanks.
        host.Print(fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f}", tappable.path, r.x, r.y, r.width, r.height));
    }
    return {};
}

}  // namespace app
