/*
 * Works out which notifier sections are lit, animates their glow and clears sections once they are
 * seen. The provider first flattens the configured parent links into a set of ancestors for each
 * section, then copies the attributes of every stored section to itself and those ancestors; its
 * queries read only that result. The section controller compares the active screen and
 * notification with the configured pair for each lit section and removes the matches through
 * NotifiersUtil, whose helpers dispatch only when there is something to remove.
 */
#include "client/notifiers/notifiers.h"

#include <cmath>

#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace Orvane::Client::Notifiers {

using Core::NotifierSectionId;

namespace NotifiersUtil {

// True for a section that is present even if it holds no attributes.
bool HasNotifier(const State::ActiveNotifiersState& state, NotifierSectionId id) {
    return state.Notifiers.Find(id) != nullptr;
}

bool HasNotifier(const State::ActiveNotifiersState& state, NotifierSectionId id, std::int64_t attribute) {
    const OrderedSet<std::int64_t>* section = state.Notifiers.Find(id);
    return section && section->Contains(attribute);
}

void RemoveNotifier(IStore& store, const State::ActiveNotifiersState& state, NotifierSectionId id,
                    std::int64_t attribute) {
    if (HasNotifier(state, id, attribute)) {
        store.Dispatch(State::NotifierRemovedEvent::Of(id, attribute));
    }
}

void RemoveNotifier(IStore& store, const State::ActiveNotifiersState& state, NotifierSectionId id) {
    if (HasNotifier(state, id)) {
        store.Dispatch(State::NotifierRemovedEvent::Of(id));
    }
}

} // namespace NotifiersUtil

void ActiveNotifiersProvider::Init() {
    // The refresh reads the parents map, so the map has to be built first.
    CollectParentsMap();
    RefreshActiveNotifiersAttributes();
}

bool ActiveNotifiersProvider::IsNotifierActive(NotifierSectionId id) const {
    return activeNotifiersToAttributes.contains(id);
}

bool ActiveNotifiersProvider::IsNotifierActive(NotifierSectionId id, std::int64_t attribute) const {
    const auto found = activeNotifiersToAttributes.find(id);
    return found != activeNotifiersToAttributes.end() && found->second.contains(attribute);
}

// Asks for all of the attributes. An empty span is true for any active section, whereas
// IsAnyNotifierActive with an empty set is false.
bool ActiveNotifiersProvider::IsNotifierActive(NotifierSectionId id, std::span<const std::int64_t> attributes) const {
    const auto found = activeNotifiersToAttributes.find(id);
    if (found == activeNotifiersToAttributes.end()) {
        return false;
    }
    for (const std::int64_t attribute : attributes) {
        if (!found->second.contains(attribute)) {
            return false;
        }
    }
    return true;
}

bool ActiveNotifiersProvider::IsAnyNotifierActive(NotifierSectionId id,
                                                  const OrderedSet<std::int64_t>& attributes) const {
    const auto found = activeNotifiersToAttributes.find(id);
    if (found == activeNotifiersToAttributes.end()) {
        return false;
    }
    for (const std::int64_t attribute : attributes) {
        if (found->second.contains(attribute)) {
            return true;
        }
    }
    return false;
}

void ActiveNotifiersProvider::CollectParentsMap() {
    parentsMap.Clear();
    for (const auto& [id, entry] : *notifierSectionsRegistry) {
        CollectParents(id, &entry, NotifierSectionId{});
    }
}

// A section that names the section it was reached from is a cycle of two: that edge is left out.
const OrderedSet<NotifierSectionId>& ActiveNotifiersProvider::CollectParents(NotifierSectionId id,
                                                                             const Rules::NotifierSectionsEntry* entry,
                                                                             NotifierSectionId previousId) {
    // The map doubles as a memo: a section reached earlier as somebody's parent is not walked
    // again.
    if (const OrderedSet<NotifierSectionId>* known = parentsMap.Find(id)) {
        return *known;
    }
    OrderedSet<NotifierSectionId> parents;
    if (entry) {
        for (const NotifierSectionId parent : entry->Parents) {
            if (parent == previousId) {
                Log::Warning("Notifier {0} and {1} has cycled inheritance!", id.Value, previousId.Value);
                continue;
            }
            parents.Add(parent);
            // Adds the ancestors of the parent too, so the set is complete: if A has parent B and
            // B has parent C, A gets B and C.
            parents.AddRange(CollectParents(parent, notifierSectionsRegistry->TryGet(parent), id).ToList());
        }
    }
    return parentsMap.Set(id, std::move(parents));
}

// A stored section that the configuration does not know has no ancestors: it lights itself alone.
void ActiveNotifiersProvider::RefreshActiveNotifiersAttributes() {
    // Rebuilt from nothing, since a dot that was put out must also leave the ancestors, where
    // attributes of several sections are merged. If one child holds 7 and another 7 and 8, their
    // parent holds 7 and 8.
    activeNotifiersToAttributes.clear();
    for (const auto& [section, attributes] : activeNotifiers->Notifiers) {
        AddNotifier(section, attributes);
        const OrderedSet<NotifierSectionId>* ancestors = parentsMap.Find(section);
        if (!ancestors) {
            continue;
        }
        for (const NotifierSectionId ancestor : *ancestors) {
            AddNotifier(ancestor, attributes);
        }
    }
}

void ActiveNotifiersProvider::AddNotifier(NotifierSectionId id, const OrderedSet<std::int64_t>& attributes) {
    // The lookup creates the entry even when there are no attributes to add, which is what makes a
    // section lit without attributes count as active.
    Attributes& active = activeNotifiersToAttributes[id];
    for (const std::int64_t attribute : attributes) {
        active.insert(attribute);
    }
}

void NotifierAnimationController::OnLateFrame() {
    // A duration of 0 would make the remainder and the division below meaningless.
    if (duration <= 0) {
        return;
    }
    // Taken from the common clock, so glows of equal duration pulse in step. At time 5.5 with a
    // duration of 2 the remainder is 1.5 and the progress 0.75.
    const float time = std::fmod(Clock::Time(), duration);
    const float progress = time / duration;
    if (glowRect) {
        glowRect->SetLocalScale(Vector3(sizeCurve.Evaluate(progress)));
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(alphaCurve.Evaluate(progress));
    }
}

void SectionNotifiersController::OnFrame() {
    if (!dirty) {
        return;
    }
    // Cleared before the work, so that a change marked during the removals is kept for the next
    // frame.
    dirty = false;
    SetSectionNotificationViewedIfNeeded(screenState->ActiveScreen, notificationState->ActiveNotification);
}

void SectionNotifiersController::SetSectionNotificationViewedIfNeeded(Rules::ScreenType screen,
                                                                      Rules::NotificationType notification) {
    const State::ActiveNotifiersState& state = *notifiersState;
    if (state.Notifiers.Count() == 0) {
        return;
    }
    std::vector<NotifierSectionId> viewed;
    for (const auto& [section, attributes] : state.Notifiers) {
        const Rules::RemoveNotifierOnScreenStateEntry* entry = removeNotifierOnScreenStateRegistry->TryGet(section);
        // Screen and notification must both match; a section without an entry is not cleared here.
        if (entry && entry->Screen == screen && entry->Notification == notification) {
            viewed.push_back(section);
        }
    }
    // Removal waits until the walk is over, because the dispatch may change the map that the loop
    // above reads.
    for (const NotifierSectionId section : viewed) {
        NotifiersUtil::RemoveNotifier(*store, state, section);
    }
}

} // namespace Orvane::Client::Notifiers
