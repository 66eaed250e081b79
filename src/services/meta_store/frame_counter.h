/*
 * Counts the frames that its component has been told of, which lets the event queue see whether an
 * event's frame is over.
 */
#pragma once

#include "platform/scene/component.h"

namespace Orvane::Services {

class IFrameCounter : public virtual Object {
public:
    virtual int GetCurrentFrame() const = 0;
};

class FrameCounter final : public Component, public IFrameCounter {
public:
    int GetCurrentFrame() const override { return frameCount; }

private:
    void OnFrame() override { ++frameCount; }

    int frameCount = 0;
};

} // namespace Orvane::Services
