#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/render/camera_rig.h"

namespace Orvane::Model {

// The class that a player without one is looking at in the class selection. Made afresh each time that scene starts.
struct ClassSelectionState final : IMutableState {
    Core::ClassId SelectedClassId; // 0 while the details of no class are open
    Handle<Render::CameraRig> FocusCamera;
};

struct ClassSelectionSelectedClassChangedEvent : EventSource<ClassSelectionState> {
    Core::ClassId ClassId;

    void ApplyTo(ClassSelectionState& state) const { state.SelectedClassId = ClassId; }
};

} // namespace Orvane::Model
