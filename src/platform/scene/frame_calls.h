#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Orvane::Detail {

// The components that get the hooks of a frame, in the order they were switched on.
class FrameCalls {
public:
    static void Enlist(Component& component);

    static void RunFixedStep();
    static void RunFrame();
    static void RunLateFrame();

private:
    struct List {
        void Add(Component& component);
        void Call(Component& component) const;
        void Sweep();

        Component::FrameHook Hook;
        void (Component::*Method)();
        std::vector<Handle<Component>> Members = {};
    };

    void RunFirstFrames();
    void Run(List& list);

    List firstFrame{Component::FirstFrame, &Component::OnFirstFrame};
    List fixedStep{Component::FixedStep, &Component::OnFixedStep};
    List frame{Component::Frame, &Component::OnFrame};
    List lateFrame{Component::LateFrame, &Component::OnLateFrame};
};

} // namespace Orvane::Detail
