#include "rules/goods_packs/components/class_components.h"

#include "core/collections/collection_extensions.h"
#include "rules/classes/class_utils.h"

namespace Orvane::Rules {

void GoodsPackClassExperiencePremiumUnpackingComponent::AddToResult(Core::GoodsPackConfigId id,
                                                                    GoodsPackUnpackingResult& result) {
    result.ClassExperiencePremiumMinutes += packs->GetOrDefault(id).Minutes;
}

void GoodsPackClassExperiencePremiumUnpackingComponent::Unpack(GoodsPackUnpackingResult& result,
                                                               const GoodsPackDecorations&,
                                                               const DateTime& currentTime) {
    if (result.ClassExperiencePremiumMinutes < 1) {
        return;
    }
    const DateTime now = currentTime.AddSeconds(playerTime->SecondsOffset);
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
        ClassUtils::OpenPlayerClass(*store, unlock.ClassId, *classes);
        if (unlock.ClassLevel != 0) {
            store->Dispatch(
                State::PlayerClassLevelChangedEvent{.ClassId = unlock.ClassId, .LevelDelta = unlock.ClassLevel});
        }
    }
}

void GoodsPackExperienceUnpackingComponent::AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) {
    result.ClassLevelExperience += packs->GetOrDefault(id).Value;
}

void GoodsPackExperienceUnpackingComponent::Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&,
                                                   const DateTime& currentTime) {
    if (result.ClassLevelExperience < 1) {
        return;
    }
    const Core::ClassId classId = classState->CurrentClassId;
    const ClassLevelExperienceEntry& table = ClassUtils::GetLevelConfigByClass(*levels, classId, *classes);
    const DateTime now = currentTime.AddSeconds(playerTime->SecondsOffset);
    store->Dispatch(ClassUtils::GetClassLevelExperienceEvents(*classState, *progress, classId,
                                                              result.ClassLevelExperience, table, now));
}

} // namespace Orvane::Rules
