#include "battle/client/final_chest/self_final_container.h"

#include "platform/scene/lifecycle.h"

namespace Orvane::Battle {

void SelfFinalContainer::OnFirstFrame() {
    if (playerInGameState->Id != container->OwnerId) {
        return;
    }
    // The chest's group has its container's id, which the chest's object was given with it.
    Value = ChestGroup().GetId();
    ContainerGradeId = container->FinalContainerGradeId;
    Entity = container->Entity;
    StaticGroup::Instance()->Define(Ref<SelfFinalContainer>(this));
    isDefined = true;
}

void SelfFinalContainer::OnDestroyed() {
    if (isDefined && !Lifecycle::IsQuitting()) {
        StaticGroup::Instance()->Undefine(Ref<SelfFinalContainer>(this));
    }
    ObjectComponent::OnDestroyed();
}

} // namespace Orvane::Battle
