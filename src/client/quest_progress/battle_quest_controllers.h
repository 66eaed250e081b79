#pragma once

#include "battle/client/input/input_devices.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "client/common/frame_tick_controller.h"
#include "client/quest_progress/quest_progress_controller_base.h"
#include "rules/quests/world_quest_parameters.h"

// The quests that count what the player does in a fight, from the per-frame sums of the battle.
namespace Orvane::Client::QuestProgress {

// Adds the sum of the frame's damage dealt with the quest's one kind of weapon.
class DealDamageQuestProgressController final : public QuestProgressControllerBase<Rules::DealDamageQuestParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnDamage(const Battle::DamageQuestsProgressEvent& event);

    ORVANE_HANDLERS(OnDamage)
};

class BlockDamageByArmorQuestProgressController final
    : public QuestProgressControllerBase<Rules::BlockDamageByArmorQuestParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnDamage(const Battle::DamageQuestsProgressEvent& event);

    ORVANE_HANDLERS(OnDamage)
};

class HealQuestProgressController final : public QuestProgressControllerBase<Rules::HealQuestParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnHeal(const Battle::HealQuestsProgressEvent& event);

    ORVANE_HANDLERS(OnHeal)
};

class CastSkillQuestProgressController final : public QuestProgressControllerBase<Rules::CastSkillQuestParameters> {
public:
    using QuestProgressControllerBase::QuestProgressControllerBase;

private:
    void OnSkillCast(const Battle::PlayerSkillCastCompleteEvent&) { AddProgress(1); }

    ORVANE_HANDLERS(OnSkillCast)
};

// One a frame while the player steers in the quest's location. The stick comes with the battle's HUD, after the quests
// of the scene have their controllers, and goes with it, so it is taken whenever it is there.
class MoveQuestProgressController final : public LocatedQuestProgressController<Rules::MoveQuestParameters> {
public:
    MoveQuestProgressController(Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
                                Ref<State::PlayerLocationState> playerLocation,
                                Handle<Common::FrameTickController> tickController);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnTick();

    Handle<Common::FrameTickController> tickController;
    Optional<Battle::IPlayerInputActions> inputActions;
    Common::FrameTickController::Handler tick;

    ORVANE_FIELDS(inputActions)
};

} // namespace Orvane::Client::QuestProgress
