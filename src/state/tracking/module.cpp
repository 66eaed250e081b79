/*
 * Registers three independent tracking states, for quests, reputation and diaries, each followed
 * by its own events and with a GUID literal per type. Reputation has two events, because its
 * target and its switch change separately.
 */
#include "state/tracking/module.h"

#include "platform/base/types/registry.h"
#include "state/tracking/tracking_states.h"

namespace Orvane::State {

void RegisterTrackingStateTypes(Module& module) {
    module.Add<QuestTrackingState>("CAD0504E-4FB0-4B27-9D57-0DCE3E1A4DBF");
    module.Add<TargetQuestChangedEvent>("146961F7-B97D-46D0-9785-D54DB485DE73");

    module.Add<ReputationTrackingState>("25135B93-ECFB-4707-A6CF-4BF56CC3736D");
    module.Add<TargetFractionChangedEvent>("E0DD3823-48D9-49D2-924A-AEE0C7528815");
    module.Add<FractionTrackingActiveEvent>("B848BC98-1A0D-4B4F-8915-99D9C922A859");

    module.Add<DiariesTrackingState>("79BD7D23-BC38-47FD-9890-5076B07FEC33");
    module.Add<DiaryTrackingIdChangedEvent>("87507A71-80A5-4939-84DF-A5EDD0593887");
}

} // namespace Orvane::State
