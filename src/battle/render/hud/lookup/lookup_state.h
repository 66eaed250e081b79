#pragma once

#include "battle/render/hud/lookup/lookup.h"
#include "core/store/event_source.h"

namespace Orvane::Battle {

// A store state that holds a copy of a lookup value. Its update systems refresh the copy after each pass that moved the
// revision, and its authoring tells the store once per frame; no event changes it.
template <Lookup TLookup>
class LookupState : public IMutableState {
public:
    using LookupType = TLookup;

    const TLookup& Value() const { return lookupCache; }
    TLookup& LookupRef() { return lookupCache; }

    void Update(const TLookup& newLookup) {
        if (lookupCache.Revision != newLookup.Revision) {
            lookupCache = newLookup;
        }
    }

protected:
    TLookup lookupCache;
};

// Announces that the lookup of a TState moved. Applying it changes nothing; it raises the state's revision.
template <class TState>
struct LookupUpdatedEvent : EventSource<TState> {
    void ApplyTo(TState&) const {}
};

} // namespace Orvane::Battle
