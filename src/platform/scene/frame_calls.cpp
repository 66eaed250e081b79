#include "platform/scene/frame_calls.h"

#include "platform/base/log.h"
#include "platform/base/process_state.h"

namespace Orvane::Detail {

namespace {

FrameCalls& Calls() {
    return ProcessState::Get<FrameCalls>();
}

} // namespace

void FrameCalls::Enlist(Component& component) {
    FrameCalls& calls = Calls();
    if (!(component.unwantedHooks & Component::FirstFrame)) {
        calls.firstFrame.Add(component);
        return;
    }
    calls.fixedStep.Add(component);
    calls.frame.Add(component);
    calls.lateFrame.Add(component);
}

void FrameCalls::RunFixedStep() {
    Calls().Run(Calls().fixedStep);
}

void FrameCalls::RunFrame() {
    Calls().Run(Calls().frame);
}

void FrameCalls::RunLateFrame() {
    Calls().Run(Calls().lateFrame);
}

// Those that a first frame switches on have theirs in the same pass.
void FrameCalls::RunFirstFrames() {
    for (std::size_t index = 0; index < firstFrame.Members.size(); ++index) {
        const Ref<Component> component = firstFrame.Members[index].Lock();
        if (!component) {
            continue;
        }
        component->listedHooks &= ~Component::FirstFrame;
        if (component->isSwitchedOn) {
            component->unwantedHooks |= Component::FirstFrame;
            Enlist(*component);
            firstFrame.Call(*component);
        }
    }
    firstFrame.Members.clear();
}

// Those that join during the pass wait for the next one. Each member lies elsewhere in memory, so the pass asks for
// those a few places ahead while it calls this one, rather than waiting for each in turn.
void FrameCalls::Run(List& list) {
    constexpr std::size_t ahead = 8;
    RunFirstFrames();
    for (std::size_t index = 0, count = list.Members.size(); index < count; ++index) {
        if (index + ahead < count) {
            list.Members[index + ahead].Prefetch();
        }
        if (Component* component = list.Members[index].Get(); component && component->isSwitchedOn) {
            list.Call(*component);
        }
    }
    list.Sweep();
}

void FrameCalls::List::Add(Component& component) {
    if (!((component.listedHooks | component.unwantedHooks) & Hook)) {
        component.listedHooks |= Hook;
        Members.emplace_back(&component);
    }
}

void FrameCalls::List::Call(Component& component) const {
    Log::Guarded([&] { (component.*Method)(); });
}

void FrameCalls::List::Sweep() {
    std::erase_if(Members, [this](const Handle<Component>& member) {
        if (member && member->isSwitchedOn && !(member->unwantedHooks & Hook)) {
            return false;
        }
        if (member) {
            member->listedHooks &= ~Hook;
        }
        return true;
    });
}

} // namespace Orvane::Detail
