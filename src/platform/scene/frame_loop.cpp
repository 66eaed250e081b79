/*
 * Runs a frame as an ordered list of named phases, each holding a signal that its subscribers hang
 * on. Subscribe adds to a phase that exists, and InsertSystemAfter puts a new one into the list.
 * RunFrame works on a copy of the list, which also serves as the mark that a frame is in progress.
 */
#include "platform/scene/frame_loop.h"

#include <algorithm>

#include "platform/base/async/main_thread_dispatcher.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/base/closing_scope.h"
#include "platform/base/exception.h"
#include "platform/base/process_state.h"
#include "platform/scene/destruction.h"
#include "platform/scene/frame_calls.h"

namespace Orvane {

namespace {

struct PhaseEntry final : Object {
    PhaseEntry(std::string_view name, Action update) : Name(name) { Actions.Subscribe(std::move(update)); }

    std::string Name;
    Signal<> Actions;
};

void EndFrame() {
    // Resumed code may destroy things, so the flush comes second and still catches them in this
    // frame.
    ResumeEndOfFrameWaits();
    Detail::Destruction::Flush();
}

struct Loop {
    auto Find(std::string_view name) {
        return std::ranges::find_if(Phases, [&](const auto& phase) { return phase->Name == name; });
    }

    // The order here is the order of execution.
    std::vector<Ref<PhaseEntry>> Phases{
        MakeRef<PhaseEntry>(Phase::EarlyUpdate, nullptr),
        MakeRef<PhaseEntry>(Phase::Dispatcher, MainThreadDispatcher::Drain),
        MakeRef<PhaseEntry>(Phase::FixedStep, Detail::FrameCalls::RunFixedStep),
        MakeRef<PhaseEntry>(Phase::Update, Detail::FrameCalls::RunFrame),
        MakeRef<PhaseEntry>(Phase::Waits, ResumeFrameWaits),
        MakeRef<PhaseEntry>(Phase::Animation, nullptr),
        MakeRef<PhaseEntry>(Phase::LateUpdate, Detail::FrameCalls::RunLateFrame),
        MakeRef<PhaseEntry>(Phase::Destruction, Detail::Destruction::Flush),
        MakeRef<PhaseEntry>(Phase::Render, nullptr),
        MakeRef<PhaseEntry>(Phase::EndOfFrame, EndFrame),
    };
    // The phases of the frame that is running; empty between frames.
    std::vector<Ref<PhaseEntry>> Running;
};

Loop& TheLoop() {
    return ProcessState::Get<Loop>();
}

} // namespace

Subscription FrameLoop::Subscribe(std::string_view phase, Action action) {
    const auto found = TheLoop().Find(phase);
    if (found == TheLoop().Phases.end()) {
        throw KeyNotFoundException("A frame has no phase {0}", phase);
    }
    return (*found)->Actions.Subscribe(std::move(action));
}

bool FrameLoop::InsertSystemAfter(std::string_view existing, std::string_view phase, Action update) {
    Loop& loop = TheLoop();
    const auto found = loop.Find(existing);
    if (found == loop.Phases.end()) {
        return false;
    }
    // Inserting after the last phase works too, as found + 1 is then the end. Of two phases
    // inserted after the same one, the later call's phase runs first: inserting A and then B after
    // Update gives Update, B, A.
    loop.Phases.insert(found + 1, MakeRef<PhaseEntry>(phase, std::move(update)));
    return true;
}

void FrameLoop::RunFrame() {
    Loop& loop = TheLoop();
    if (!loop.Running.empty()) {
        throw InvalidOperationException("A frame cannot run inside another");
    }
    // The copy holds references to the same entries. An insertion during the frame can therefore
    // move the elements of Phases without upsetting the loop below, and its phase waits for the
    // next frame, whereas a new subscription goes to the entry that both lists share.
    loop.Running = loop.Phases;
    // Clears the mark even when something below throws; otherwise every later frame would be
    // refused as nested.
    const ClosingScope finish([&] { loop.Running.clear(); });

    Clock::BeginFrame();
    for (const auto& phase : loop.Running) {
        if (phase->Name != Phase::FixedStep) {
            phase->Actions.EmitGuarded();
            continue;
        }
        // With two steps due, all subscribers run for the first step and then all run again for
        // the second.
        while (Clock::TakeFixedStep()) {
            phase->Actions.EmitGuarded();
        }
    }
}

} // namespace Orvane
