#pragma once

#include "core/declarations.h"
#include "platform/base/math/rect.h"
#include "platform/base/object.h"

namespace Orvane::Model {

// A mark over a thing of the location that shows while the thing is a target of the tracked quest.
class IInWorldQuestIconProvider : public virtual Object {
public:
    // The group of the thing that the mark stands for.
    virtual Handle<GroupComponent> IconGroup() const = 0;
    virtual void SetVisible(bool visible) = 0;
    // The box on the screen, in pixels from the bottom left corner, of the mark where it stands while it is shown;
    // empty while it is hidden or behind the main camera.
    virtual Rect ShownBox() const = 0;
};

} // namespace Orvane::Model
