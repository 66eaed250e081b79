/*
 * Keeps the notification dots of the sections in line with ActiveNotifiersState and lets them be
 * cleared. When that state changes, the provider refreshes its lookup, and a widget that follows a
 * section asks the provider as it renders instead of reading the state itself. A dot owned by a
 * screen gets a plain flag from that screen. The controller runs the other way: changes of screen
 * or notification only mark it dirty, which leaves the work to its frame step.
 */
#pragma once

#include <span>
#include <unordered_map>
#include <unordered_set>

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/math/curve.h"
#include "platform/canvas/canvas_group.h"
#include "rules/client_core/notifier_sections_registry.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Notifiers {

namespace NotifiersUtil {

bool HasNotifier(const State::ActiveNotifiersState& state, Core::NotifierSectionId id);
bool HasNotifier(const State::ActiveNotifiersState& state, Core::NotifierSectionId id, std::int64_t attribute);
// The state comes in as const, so the removal has to go through the store.
void RemoveNotifier(IStore& store, const State::ActiveNotifiersState& state, Core::NotifierSectionId id,
                    std::int64_t attribute);
// The whole section.
void RemoveNotifier(IStore& store, const State::ActiveNotifiersState& state, Core::NotifierSectionId id);

} // namespace NotifiersUtil

// Answers which dots are lit, with the section tree applied: a section is lit while any section below it is, and
// holds the attributes of them all.
class ActiveNotifiersProvider final : public AutoDefineComponent {
public:
    bool IsNotifierActive(Core::NotifierSectionId id) const;
    bool IsNotifierActive(Core::NotifierSectionId id, std::int64_t attribute) const;
    // All of them; with none, whether the section is lit.
    bool IsNotifierActive(Core::NotifierSectionId id, std::span<const std::int64_t> attributes) const;
    bool IsAnyNotifierActive(Core::NotifierSectionId id, const OrderedSet<std::int64_t>& attributes) const;

private:
    using Attributes = std::unordered_set<std::int64_t>;

    void Init() override;
    // The refresh takes no argument: it works from the members, not from what the event says has
    // changed.
    void OnActiveNotifiersChanged(const StateChanged<State::ActiveNotifiersState>&) {
        RefreshActiveNotifiersAttributes();
    }

    void CollectParentsMap();
    // Hands back a reference, so the set has to be one that outlives the call, not a local of it.
    const OrderedSet<Core::NotifierSectionId>& CollectParents(Core::NotifierSectionId id,
                                                              const Rules::NotifierSectionsEntry* entry,
                                                              Core::NotifierSectionId previousId);
    void RefreshActiveNotifiersAttributes();
    void AddNotifier(Core::NotifierSectionId id, const OrderedSet<std::int64_t>& attributes);

    Need<Rules::NotifierSectionsRegistry> notifierSectionsRegistry;
    Need<State::ActiveNotifiersState> activeNotifiers;

    // Maps a section to a set, not to a single parent, so a section may have several above it.
    OrderedMap<Core::NotifierSectionId, OrderedSet<Core::NotifierSectionId>> parentsMap;
    // A key may stand with an empty set: a section lit without attributes is not the same as one
    // that is absent.
    std::unordered_map<Core::NotifierSectionId, Attributes> activeNotifiersToAttributes;

    // Lists only the fields supplied from outside; the two maps are worked out by the class
    // itself.
    ORVANE_FIELDS(notifierSectionsRegistry, activeNotifiers)
    ORVANE_HANDLERS(OnActiveNotifiersChanged)
};

// Off by default, so a dot rendered before its screen has set anything stays hidden.
struct NotifierCurrentState {
    bool IsActive = false;
};

// A dot that its screen switches.
class NotifierUIComponent final : public UI::UIComponent<NotifierCurrentState> {
    // Sets the visibility both ways, so the same call also hides a dot that has gone out.
    void OnRender() override { toggler->SetVisible(currentState.IsActive); }

    Handle<UI::ViewToggler> toggler;

    ORVANE_FIELDS(toggler)
};

// The dot's answer comes from the provider, not from these snapshots.
struct SectionNotifierCurrentState {
    Snapshot<State::ActiveNotifiersState> Notifiers;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
};

// A dot that follows one section by itself.
class SectionNotifierRootUIComponent final : public UI::RootUIComponent<SectionNotifierCurrentState> {
    // Asks by section alone, so whatever lights a section below lights this dot too, whichever
    // attributes it has.
    void OnRender() override { toggler->SetVisible(provider->IsNotifierActive(section)); }

    Need<ActiveNotifiersProvider> provider;
    Core::NotifierSectionId section;
    Handle<UI::ViewToggler> toggler;

    ORVANE_FIELDS(provider, section, toggler)
};

// The glow of the dots. All of a scene pulse in step.
class NotifierAnimationController final : public Component {
    void OnLateFrame() override;

    Handle<Transform> glowRect;
    Handle<Canvas::CanvasGroup> canvasGroup;
    float duration = 1;
    Curve sizeCurve;
    Curve alphaCurve;

    ORVANE_FIELDS(glowRect, canvasGroup, duration, sizeCurve, alphaCurve)
};

// Turns a section's dot off when the player looks at the screen configured for it.
class SectionNotifiersController final : public ObjectComponent {
    // Several changes between two frames fold into the one flag, however many events arrive.
    void OnScreenChanged(const StateChanged<Model::ScreenState>&) { dirty = true; }
    void OnNotificationChanged(const StateChanged<Model::NotificationState>&) { dirty = true; }
    void OnFrame() override;
    void SetSectionNotificationViewedIfNeeded(Rules::ScreenType screen, Rules::NotificationType notification);

    Need<IStore> store;
    Need<State::ActiveNotifiersState> notifiersState;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Need<Rules::RemoveNotifierOnScreenStateRegistry> removeNotifierOnScreenStateRegistry;

    // Set by both handlers and false at the start, so no work is marked as due before a first
    // change arrives.
    bool dirty = false;

    ORVANE_FIELDS(store, notifiersState, screenState, notificationState, removeNotifierOnScreenStateRegistry)
    ORVANE_HANDLERS(OnScreenChanged, OnNotificationChanged)
};

} // namespace Orvane::Client::Notifiers
