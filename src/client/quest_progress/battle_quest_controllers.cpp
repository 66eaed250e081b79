/*
 * Turns battle events and player steering into quest progress through the inherited AddProgress.
 * Damage, block and heal amounts are cut to whole points per event. Movement is polled instead: a
 * frame tick is registered on activation, reads the stick, and is removed on deactivation.
 */
#include "client/quest_progress/battle_quest_controllers.h"

#include "platform/base/math/scalar.h"

namespace Orvane::Client::QuestProgress {

void DealDamageQuestProgressController::OnDamage(const Battle::DamageQuestsProgressEvent& event) {
    const std::pair<Rules::WeaponType, float> sums[]{{Rules::WeaponType::Unarmed, event.UnarmedDamageFromPlayer},
                                                     {Rules::WeaponType::Melee, event.MeleeDamageFromPlayer},
                                                     {Rules::WeaponType::Range, event.RangeDamageFromPlayer}};
    for (const auto& [weaponType, sum] : sums) {
        // The weapon types in the table differ, so at most one row matches: for a Melee quest,
        // 12.9 melee damage adds 12 and the other sums are ignored.
        if (sum > 0 && weaponType == QuestParameters.WeaponType) {
            AddProgress(TruncateToInt(sum));
        }
    }
}

void BlockDamageByArmorQuestProgressController::OnDamage(const Battle::DamageQuestsProgressEvent& event) {
    AddProgress(TruncateToInt(event.BlockedByArmorDamage));
}

void HealQuestProgressController::OnHeal(const Battle::HealQuestsProgressEvent& event) {
    AddProgress(TruncateToInt(event.HealFromPlayerBySkill));
}

MoveQuestProgressController::MoveQuestProgressController(Ref<Services::IQuestService> questService,
                                                         Ref<State::QuestsState> questsState,
                                                         Ref<State::PlayerLocationState> playerLocation,
                                                         Handle<Common::FrameTickController> tickController)
    : LocatedQuestProgressController(std::move(questService), std::move(questsState), std::move(playerLocation)),
      tickController(std::move(tickController)) {}

void MoveQuestProgressController::OnActivated() {
    // A repeated activation keeps the handler already registered, so a frame of movement isn't
    // counted twice.
    if (tick || !tickController) {
        return;
    }
    tick = std::make_shared<const Action>(this, &MoveQuestProgressController::OnTick);
    tickController->AddTick(tick);
}

void MoveQuestProgressController::OnDeactivated() {
    if (tick && tickController) {
        tickController->RemoveTick(tick);
    }
    // OnActivated returns early while tick is set, so without this reset a later activation would
    // register nothing.
    tick = nullptr;
}

void MoveQuestProgressController::OnTick() {
    if (!inputActions || !IsAtLocation(QuestParameters.LocationId)) {
        return;
    }
    const Vector2 intent = inputActions->MoveIntent();
    // How far the stick is pushed doesn't matter: (0.3, -0.4) gives 0.25 and adds 1, as a full
    // push does.
    if (intent.x * intent.x + intent.y * intent.y > 0) {
        AddProgress(1);
    }
}

} // namespace Orvane::Client::QuestProgress
