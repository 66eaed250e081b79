#pragma once

#include "battle/locations/scene/location_groups.h"
#include "battle/render/units/body/unit_bones.h"
#include "core/container/object_component.h"
#include "model/quests/quest_target.h"
#include "rules/quests/item_quest_parameters.h"
#include "rules/quests/world_quest_parameters.h"

namespace Orvane::Battle {
class Dead;
class IInteractionStageProvider;
class MineAvailableProvider;
class UnitIdProvider;
class UnitNavigation;
class UnitPackPersistentIdProvider;
} // namespace Orvane::Battle

namespace Orvane::Client::Crafting {
class EquipmentConfigProvider;
}

namespace Orvane::Configuration {
struct GeneratorConfigRegistry;
struct ItemRegistry;
} // namespace Orvane::Configuration

namespace Orvane::Rules {
struct RecipeRegistry;
struct UnitConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::Rules {
class IPlayerItems;
}

namespace Orvane::Client::Npc {
class NpcIdProvider;
}

namespace Orvane::Model {
class EquipmentStateProvider;
class IContainerGeneratorProvider;
class IInteractableObjectIdProvider;
class LocationStateProvider;
class QuestObjectIdProvider;
class QuestObjectInteracted;
} // namespace Orvane::Model

namespace Orvane::Client::Quests {

// A thing of the location that serves quests of one kind, whose parameters are TParameters. It joins the location's
// targets while it is on, and stays in its own thing's group.
template <class TParameters>
class QuestTargetBase : public AutoDefineComponentInGroup<Battle::LocationGroup>, public Model::IQuestTarget {
public:
    Vector3 Position() const override { return GetTransform().Position(); }
    GroupComponent& Group() const override { return ObjectComponent::Group(); }
    bool IsTargetExists() const override { return IsAlive(); }
    void SetTargetActive(bool) override {}
    Rules::QuestType QuestType() const final { return TParameters::ForQuestType; }
    // A quest of this kind that names no parameters asks for any thing of the kind: it reads as the defaults.
    bool IsSuitableFor(const AnyOf<Rules::IQuestParameters>& parameters) const final {
        if (!parameters) {
            static const TParameters defaults{};
            return IsSuitableFor(defaults);
        }
        const TParameters* own = parameters.As<TParameters>();
        return own && IsSuitableFor(*own);
    }

protected:
    virtual bool IsSuitableFor(const TParameters& parameters) const = 0;
};

// Where a unit stands: its body's root, which walks, while the unit's own object stays where the unit came in.
Vector3 UnitPosition(const Optional<Battle::IUnitBonesProvider>& bones, const Transform& own);

// A unit that a kill quest counts, while it lives.
class KillUnitQuestTarget final : public QuestTargetBase<Rules::KillUnitQuestParameters> {
public:
    Vector3 Position() const override { return UnitPosition(bones, GetTransform()); }

private:
    bool IsSuitableFor(const Rules::KillUnitQuestParameters& parameters) const override;

    Need<Battle::UnitIdProvider> unitIdProvider;
    Need<Rules::UnitConfigRegistry> unitConfigRegistry;
    Optional<Battle::Dead> dead;
    Optional<Battle::IUnitBonesProvider> bones;

    ORVANE_FIELDS(unitIdProvider, unitConfigRegistry, dead, bones)
};

// A quest object that has not been used yet. While it is a target of the tracked quest it can be used.
class InteractQuestObjectQuestTarget final : public QuestTargetBase<Rules::InteractQuestObjectQuestParameters> {
public:
    void SetTargetActive(bool active) override;

private:
    bool IsSuitableFor(const Rules::InteractQuestObjectQuestParameters& parameters) const override;

    Need<Model::QuestObjectIdProvider> questObjectIdProvider;
    Optional<Model::QuestObjectInteracted> questObjectInteracted;
    bool isActiveQuestTarget = false;

    ORVANE_FIELDS(questObjectIdProvider, questObjectInteracted)
};

// A unit of the pack that a quest counts, while it lives.
class KillUnitPackQuestTarget final : public QuestTargetBase<Rules::KillUnitPackQuestParameters> {
public:
    Vector3 Position() const override { return UnitPosition(bones, GetTransform()); }

private:
    bool IsSuitableFor(const Rules::KillUnitPackQuestParameters& parameters) const override;

    Need<Battle::UnitPackPersistentIdProvider> unitPackPersistentIdProvider;
    Optional<Battle::Dead> dead;
    Optional<Battle::IUnitBonesProvider> bones;

    ORVANE_FIELDS(unitPackPersistentIdProvider, dead, bones)
};

// A vein of a generator that a mine quest counts, while it still holds its ore.
class MineQuestTarget final : public QuestTargetBase<Rules::MineQuestParameters> {
    bool IsSuitableFor(const Rules::MineQuestParameters& parameters) const override;

    Need<Battle::IInteractionStageProvider> currentInteractionStage;
    Need<Battle::MineAvailableProvider> mineAvailableProvider;
    Need<Model::IContainerGeneratorProvider> containerGeneratorProvider;

    ORVANE_FIELDS(currentInteractionStage, mineAvailableProvider, containerGeneratorProvider)
};

// A vein that gives an item that a collect quest asks for, while it still holds it: the first item of its generator.
class CollectItemQuestTarget final : public QuestTargetBase<Rules::CollectItemParameters> {
    void Init() override;
    bool IsSuitableFor(const Rules::CollectItemParameters& parameters) const override;

    Need<Battle::IInteractionStageProvider> currentInteractionStage;
    Need<Battle::MineAvailableProvider> mineAvailableProvider;
    Need<Model::IContainerGeneratorProvider> containerGeneratorProvider;
    Need<Configuration::GeneratorConfigRegistry> generatorConfigRegistry;
    Core::ItemId itemId;

    ORVANE_FIELDS(currentInteractionStage, mineAvailableProvider, containerGeneratorProvider, generatorConfigRegistry)
};

// Whether the location remembers the container as opened.
bool IsContainerOpened(const Model::LocationStateProvider& location, const Model::IInteractableObjectIdProvider& id);

// A box of the location, until it is opened.
class OpenContainerQuestTarget final : public QuestTargetBase<Rules::OpenContainerQuestParameters> {
    bool IsSuitableFor(const Rules::OpenContainerQuestParameters& parameters) const override;

    Need<Model::LocationStateProvider> location;
    Need<Model::IInteractableObjectIdProvider> containerId;

    ORVANE_FIELDS(location, containerId)
};

// What a fallen unit leaves to be searched, until it is opened. It is found where the unit lies.
class InteractUnitContainerQuestTarget final : public QuestTargetBase<Rules::InteractUnitContainerQuestParameters> {
public:
    Vector3 Position() const override;

private:
    bool IsSuitableFor(const Rules::InteractUnitContainerQuestParameters& parameters) const override;

    Need<Model::IInteractableObjectIdProvider> containerId;
    Need<Model::LocationStateProvider> location;
    Optional<Battle::UnitIdProvider> unitIdProvider;
    Optional<Battle::UnitNavigation> navigation;

    ORVANE_FIELDS(containerId, location, unitIdProvider, navigation)
};

// The final chest of the location, until it is opened.
class InteractFinalLocationChestQuestTarget final
    : public QuestTargetBase<Rules::InteractFinalLocationChestQuestParameters> {
    bool IsSuitableFor(const Rules::InteractFinalLocationChestQuestParameters& parameters) const override;

    Need<Model::LocationStateProvider> location;
    Need<Model::IInteractableObjectIdProvider> containerId;

    ORVANE_FIELDS(location, containerId)
};

// A room's terminal while it can be used: any terminal for a quest that names none.
class TerminalQuestTarget final : public QuestTargetBase<Rules::InteractTerminalQuestParameters> {
    bool IsSuitableFor(const Rules::InteractTerminalQuestParameters& parameters) const override;

    Need<Battle::IInteractionStageProvider> currentInteractionStage;
    Need<Core::RoomTerminalId> terminalId;

    ORVANE_FIELDS(currentInteractionStage, terminalId)
};

// A crafting station that serves quests of one kind, read from the station's kind and its stored state.
template <class TParameters>
class StationQuestTargetBase : public QuestTargetBase<TParameters> {
protected:
    Core::EquipmentId StationKind() const;
    bool IsRepaired() const;

    Need<Crafting::EquipmentConfigProvider> equipmentConfigProvider;
    Need<Model::EquipmentStateProvider> equipmentStateProvider;

    ORVANE_FIELDS(equipmentConfigProvider, equipmentStateProvider)
};

// A crafting station still broken, of the kind the quest names; any kind when it names none.
class RepairEquipmentQuestTarget final : public StationQuestTargetBase<Rules::RepairEquipmentQuestParameters> {
    bool IsSuitableFor(const Rules::RepairEquipmentQuestParameters& parameters) const override;
};

// A mended crafting station of the kind the quest names, which can be raised a tier.
class UpgradeEquipmentQuestTarget final : public StationQuestTargetBase<Rules::UpgradeEquipmentParameters> {
    bool IsSuitableFor(const Rules::UpgradeEquipmentParameters& parameters) const override;
};

// A mended crafting station that can make, at its tier or a lower one, an item that the quest accepts.
class CraftFromEquipmentQuestTarget final : public StationQuestTargetBase<Rules::CraftFromEquipmentQuestParameters> {
    bool IsSuitableFor(const Rules::CraftFromEquipmentQuestParameters& parameters) const override;

    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;

    ORVANE_FIELDS(recipeRegistry, itemRegistry)
};

// A character that serves quests of one kind. While it is a target of the tracked quest it is told so, and glows.
template <class TParameters>
class NpcQuestTargetBase : public QuestTargetBase<TParameters> {
public:
    void SetTargetActive(bool active) override {
        if (active == isActive) {
            return;
        }
        isActive = active;
        this->Send(Model::QuestTargetActive::WithValue(active));
    }

protected:
    Core::NpcId NpcId() const;

    Need<Npc::NpcIdProvider> npcIdProvider;
    bool isActive = false;

    ORVANE_FIELDS(npcIdProvider)
};

// A character that a quest asks the player to talk to; any character when the quest names none.
class InteractNpcQuestTarget final : public NpcQuestTargetBase<Rules::InteractNpcQuestParameters> {
    bool IsSuitableFor(const Rules::InteractNpcQuestParameters& parameters) const override;
};

// A character whose dialogue a quest asks to see.
class ShowDialogQuestTarget final : public NpcQuestTargetBase<Rules::ShowDialogueQuestParameters> {
    bool IsSuitableFor(const Rules::ShowDialogueQuestParameters& parameters) const override;
};

// A character that takes the items a quest asks for, while the player holds them all.
class SpendItemsQuestTarget final : public NpcQuestTargetBase<Rules::SpendItemsQuestParameters> {
    bool IsSuitableFor(const Rules::SpendItemsQuestParameters& parameters) const override;

    Need<Rules::IPlayerItems> playerItems;

    ORVANE_FIELDS(playerItems)
};

// A zone that a quest asks the player to walk into; the zone's spawner gives it its id.
class ZoneQuestTarget final : public QuestTargetBase<Rules::EnterZoneQuestParameters> {
public:
    Core::QuestObjectId ZoneId() const { return zoneId; }
    void SetZoneId(Core::QuestObjectId id) { zoneId = id; }

private:
    bool IsSuitableFor(const Rules::EnterZoneQuestParameters& parameters) const override {
        return parameters.ZoneId == zoneId;
    }

    Core::QuestObjectId zoneId;
};

} // namespace Orvane::Client::Quests
