/*
 * Turns the class rewards of goods packs into store events in two steps. AddToResult reads one
 * pack by id and adds its premium minutes, class unlocks or experience to the shared result, and
 * Unpack later sends what has been gathered there. Premium and experience are plain sums, so
 * several packs end up in one grant. Both also consult GiftGrants, which keeps a gift given
 * earlier from adding to the sum again.
 */
#include "rules/goods_packs/components/class_components.h"

#include "core/collections/collection_extensions.h"
#include "rules/classes/class_utils.h"
#include "rules/goods_packs/gift_grants.h"

namespace Orvane::Rules {

void GoodsPackClassExperiencePremiumUnpackingComponent::AddToResult(Core::GoodsPackConfigId id,
                                                                    GoodsPackUnpackingResult& result) {
    // A pack with 0 minutes leaves before AddLasting, so this component does not record it as a
    // lasting gift.
    const int minutes = packs->GetOrDefault(id).Minutes;
    if (minutes == 0 || GiftGrants::WasGivenBefore(result, *store, id)) {
        return;
    }
    result.ClassExperiencePremiumMinutes += minutes;
    // Recording the gift here is what lets the currency component's UnpackGifts send an event for
    // it, even when it holds no currency.
    GiftGrants::AddLasting(result, id);
}

void GoodsPackClassExperiencePremiumUnpackingComponent::Unpack(GoodsPackUnpackingResult& result,
                                                               const GoodsPackDecorations&,
                                                               const DateTime& currentTime) {
    if (result.ClassExperiencePremiumMinutes < 1) {
        return;
    }
    // The player's offset has to be applied before the comparison and the sum below, since both
    // work with this shifted time.
    const DateTime now = currentTime.AddSeconds(playerTime->SecondsOffset);
    // Time is added to the end of a running premium, so none of it is lost. With 60 minutes
    // gathered at 12:00, a premium that ends at 12:30 moves to 13:30, while an inactive one ends
    // at 13:00.
    const DateTime start =
        ClassUtils::IsExperiencePremiumActive(*classState, now) ? classState->ExperiencePremiumEndTime : now;
    store->Dispatch(State::PlayerClassExperiencePremiumEndTimeChangedEvent{
        .EndTime = start.AddMinutes(result.ClassExperiencePremiumMinutes)});
}

void GoodsPackClassUnpackingComponent::AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) {
    if (const auto& entry = packs->GetOrDefault(id); entry.Unlock) {
        Core::AddRange(result.UnlockClasses, entry.UnlockParameters);
    }
}

void GoodsPackClassUnpackingComponent::Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&,
                                              const DateTime&) {
    for (const ClassUnlockParameters& unlock : result.UnlockClasses) {
        // The class is opened before its levels are added, because ClassLevel is a delta on top of
        // the opened class. A level of 0 opens the class and sends no level event.
        ClassUtils::OpenPlayerClass(*store, unlock.ClassId, *classes);
        if (unlock.ClassLevel != 0) {
            store->Dispatch(
                State::PlayerClassLevelChangedEvent{.ClassId = unlock.ClassId, .LevelDelta = unlock.ClassLevel});
        }
    }
}

void GoodsPackExperienceUnpackingComponent::AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) {
    const int experience = packs->GetOrDefault(id).Value;
    if (experience == 0 || GiftGrants::WasGivenBefore(result, *store, id)) {
        return;
    }
    result.ClassLevelExperience += experience;
    GiftGrants::AddLasting(result, id);
}

void GoodsPackExperienceUnpackingComponent::Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&,
                                                   const DateTime& currentTime) {
    if (result.ClassLevelExperience < 1) {
        return;
    }
    // The class is read at unpacking time, not when the packs were gathered, and the whole sum
    // goes to that one class with its own level table.
    const Core::ClassId classId = classState->CurrentClassId;
    const ClassLevelExperienceEntry& table = ClassUtils::GetLevelConfigByClass(*levels, classId, *classes);
    const DateTime now = currentTime.AddSeconds(playerTime->SecondsOffset);
    store->Dispatch(ClassUtils::GetClassLevelExperienceEvents(*classState, *progress, classId,
                                                              result.ClassLevelExperience, table, now));
}

} // namespace Orvane::Rules
