#pragma once

#include <optional>
#include <string>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/store/event_source.h"
#include "core/time/time_provider_interface.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/text.h"
#include "platform/relay/records/network_object_id.h"
#include "platform/scene/component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/layout/sliding_place.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Battle {

class UnitWidgetFootprint;

// The settings of chat, read as the one entry of the section "chat".
struct ChatVisualEntry {
    int MaxMessagesQueue = 50;
    // The misspelling is the configuration's key.
    float ReapeatMessageDelay = 1;
    float UnitMessageShowDuration = 4;
    int MaxMessageLength = 120;

    ORVANE_FIELDS(MaxMessagesQueue, ReapeatMessageDelay, UnitMessageShowDuration, MaxMessageLength)
};

struct ChatVisualRegistry final : Configuration::ConfigRegistry<Core::ConfigId, ChatVisualEntry> {};

struct UnitMessageState {
    // What a player wrote: shown literally, never as markup.
    std::string Text;
    DateTime Time;

    bool operator==(const UnitMessageState&) const = default;
};

// The last line that each unit said in the battle.
struct UnitsMessageState final : IMutableState {
    OrderedMap<Relay::NetworkObjectId, UnitMessageState> LastMessages;
};

struct UnitLastChatMessageChangedEvent : EventSource<UnitsMessageState> {
    Relay::NetworkObjectId Id;
    UnitMessageState Message;

    void ApplyTo(UnitsMessageState& state) const { state.LastMessages.Set(Id, Message); }
};

struct UnitMessageCurrentState {
    std::string MessageText;
    float ShowDuration = 0;
    // The time of the message, so that the same words said again show again.
    std::int64_t Revision = 0;
    Handle<Core::ITimeProvider> TimeProvider;
};

struct UnitMessageInternalState {
    bool IsActive = false;
    DateTime DisableTime;
};

// The speech bubble over a unit, shown for a while after each message.
class UnitMessageUIComponent final : public UI::UIComponent<UnitMessageCurrentState, UnitMessageInternalState> {
public:
    // Whether a message is up, seen or held.
    bool IsShowing() const { return internalState.IsActive; }
    // A bubble that its holder keeps unseen for want of room waits: its show time does not run while it is held, so
    // that it is shown for the whole of it once let go.
    void Hold(bool held);
    bool IsHeld() const { return heldSince.has_value(); }
    // Points the bubble's tail at `speaker`, the box on the screen of what tells who speaks (a name, a bar, a figure):
    // from the edge of the bubble that faces it, across from it as far as the bubble reaches, so that a line held
    // away from its speaker, as at the top of the screen while the speaker stands beyond it, is still read as theirs.
    // Where the box lies beside the bubble, or nearer it than the tail is long, or there is none, no tail is shown.
    void PointAt(std::optional<Rect> speaker);
    // In pixels of the screen, how far the tail reaches out of the bubble, with a little room beyond; 0 without one.
    float TailLength() const;

private:
    void OnCreate() override { Hide(); }
    void OnDisabled() override { Hide(); }
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;

    void Hide();

    Handle<Canvas::Text> messageText;
    Handle<UI::ViewToggler> viewToggler;
    // Just out of the bubble's box, under and over it: one points down, the other up.
    Handle<SceneObject> tailDown;
    Handle<SceneObject> tailUp;

    std::optional<DateTime> heldSince;

    ORVANE_FIELDS(messageText, viewToggler, tailDown, tailUp)
};

struct UnitMessageRootCurrentState {
    Snapshot<UnitsMessageState> UnitsMessageState;
};

struct UnitMessageRootInternalState {
    const ChatVisualEntry* ChatVisualEntry = nullptr;
};

// Feeds the bubble of one unit, found by the relay object that its group defines.
class UnitMessageRootUIComponent final
    : public UI::RootUIComponent<UnitMessageRootCurrentState, UnitMessageRootInternalState> {
    void OnDefined() override;
    void OnStateChanges() override;

    Need<Relay::NetworkObjectId> networkObjectId;
    Need<Core::ITimeProvider> timeProvider;
    Need<ChatVisualRegistry> chatVisualRegistry;
    Handle<UnitMessageUIComponent> messageComponent;

    ORVANE_FIELDS(networkObjectId, timeProvider, chatVisualRegistry, messageComponent)
};

// Keeps a unit's speech bubble, or the flash of its new level, readable beside the screen's notes and panels
// (UI::LabelKeepOut): while the words would lie under one, their holder slides down out from under it, and past the bar
// and name of its own widget and the figure of the player's own unit if they are then in the way; where that leaves no
// room down to the foot of the screen, it comes to lie on the bar, and then on the figure, rather than stay under the
// panel. Never up, where the words would leave the screen, and they come back over the unit once nothing is in their
// way. It keeps off the shown words of `keepsOff` as well, such as the flash of a new level where the player's own
// line would lie on it: it rises over them where that leaves it under nothing else and whole on the screen, and else
// slides down past them with the rest, never to come to lie on them.
class UnitMessageClearance final : public Component {
    void OnLateFrame() override;
    float RiseOver(const Rect& resting, const Rect& words) const;

    void Slide(Canvas::RectTransform& holder, float wanted);

    std::vector<Handle<SceneObject>> parts;
    float gap = 8;
    std::vector<Handle<SceneObject>> keepsOff;
    // The bubble among the parts, whose tail points at the bar and name of its unit wherever the bubble goes.
    Handle<UnitMessageUIComponent> call;

    UI::SlidingPlace place;
    std::vector<Rect> panels;
    Handle<UnitWidgetFootprint> footprint;

    ORVANE_FIELDS(parts, gap, keepsOff, call)
};

// Forgets what units said when its scene object goes.
class ClearUnitMessageStateController final : public ObjectComponent {
    void OnDisabled() override;

    Need<IStore> store;

    ORVANE_FIELDS(store)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitMessageUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitMessageRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitMessageClearance)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::ClearUnitMessageStateController)

ORVANE_DESCRIBED_ONCE(Orvane::Battle::ChatVisualRegistry::Entry)
