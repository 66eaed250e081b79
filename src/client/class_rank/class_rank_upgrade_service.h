#pragma once

#include "client/class_rank/class_upgrade_utils.h"
#include "core/container/injected.h"
#include "core/ids/ids.h"
#include "model/class_rank/class_rank_upgrade_service_interface.h"

namespace Orvane::inline Tessark {
class GroupComponent;
}

namespace Orvane::Configuration {
class ILocalizationProvider;
}

namespace Orvane::Client::ClassRank {

// The texts with which the rank screen refuses a pick or a donation.
struct ClassRankUpgradeMessages {
    Core::UILocalizationId MaxIgniteSlotsSelected;
    Core::UILocalizationId EquippedItemCannotBeSelected;
    Core::UILocalizationId LockedItemCannotBeSelected;
    Core::UILocalizationId MaxRank;
    Core::UILocalizationId NotEnoughResources;

    bool operator==(const ClassRankUpgradeMessages&) const = default;
};

// Keeps the picks of the rank screen consistent and gives them to the class that the class screens show. Nothing of
// it goes to a backend: the stored events that a donation dispatches travel with the others.
class ClassRankUpgradeService final : public Model::IClassRankUpgradeService {
public:
    // No more picks than this, although the screen shows fewer.
    static constexpr std::size_t MaxPicks = 8;

    explicit ClassRankUpgradeService(ClassRankUpgradeMessages messages) : messages(messages) {}

    void SelectFuseItem(const Rules::TargetItem& target) override;
    void RemoveIgniteSlotByIndex(int index) override;
    void ResetState() override;
    void UpgradeClassRank() override;

    const ClassRankUpgradeDelta& LastDelta() const { return delta; }

private:
    void RefreshDelta();
    bool TrySelectStack(const Rules::TargetItem& target);
    // Whether every pick is still held as it was picked.
    bool ArePicksHeld(const Model::ClassRankUpgradeState& selection);
    void ShowMessage(Core::UILocalizationId id);
    Core::ClassId SelectedClass();

    Need<IStore> store;
    Need<Rules::IClassRankExperienceService> experience;
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::ClassConfigRegistry> classes;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<State::PlayerClassState> playerClassState;
    Need<State::PlayerClassProgressState> playerClassProgressState;
    Need<GroupComponent> group;
    ClassRankUpgradeMessages messages;
    ClassRankUpgradeDelta delta;

    ORVANE_FIELDS(store, experience, playerItems, classes, localizationProvider, playerClassState,
                  playerClassProgressState, group)
};

} // namespace Orvane::Client::ClassRank
