/*
 * Builds the table that ties each quest type to its controller class and parameters record, all
 * from the one list AllControllers. ByQuestType and Register expand the same list, so a class
 * added there is both found by its quest type and constructible by the container. The lookups
 * below read the table, which is built on first use.
 */
#include "client/quest_progress/quests_client_utils.h"

#include "client/death/life_status_controllers.h"
#include "client/quest_progress/battle_quest_controllers.h"
#include "client/quest_progress/item_quest_controllers.h"
#include "client/quest_progress/location_quest_controllers.h"
#include "client/quest_progress/progression_quest_controllers.h"
#include "core/container/constructor.h"
#include "platform/base/exception.h"

namespace Orvane::Client::QuestProgress::QuestsClientUtils {
namespace {

// Each listed class needs a Parameters alias, as QuestProgressControllerBase gives, whose record
// has a static ForQuestType. A class without them does not compile here.
template <class... Controllers>
struct ControllerList {
    // The fold makes one Add for each class, from left to right. For MoveQuestProgressController,
    // the key is the ForQuestType of its Parameters, and the value pairs the controller's own type
    // with that record's type.
    static OrderedMap<Rules::QuestType, QuestControllerType> ByQuestType() {
        OrderedMap<Rules::QuestType, QuestControllerType> types;
        (types.Add(Controllers::Parameters::ForQuestType,
                   {ConstructibleType<Controllers>(), TypeOf<typename Controllers::Parameters>()}),
         ...);
        return types;
    }

    static void Register(Module& module) { AddConstructible<Controllers...>(module); }
};

// In the order of the quest types.
using AllControllers = ControllerList<
    KillUnitQuestProgressController, CollectItemQuestProgressController, OpenContainerQuestProgressController,
    RepairEquipmentQuestProgressController, DealDamageQuestProgressController, UseEquipmentQuestProgressController,
    UseItemQuestProgressController, CraftFromInventoryQuestProgressController, MineQuestProgressController,
    UpgradeEquipmentQuestProgressController, UpgradeNpcShopQuestProgressController,
    AddElementalEffectQuestProgressController, GetReputationLevelQuestProgressController,
    CraftFromEquipmentQuestProgressController, InteractNpcQuestProgressController,
    BlockDamageByArmorQuestProgressController, HealQuestProgressController, ExchangeItemsQuestProgressController,
    VisitLocationQuestProgressController, CompleteLocationQuestProgressController,
    InteractTerminalQuestProgressController, MoveQuestProgressController, InteractUnitContainerQuestProgressController,
    InteractFinalLocationChestQuestProgressController, StartFastPartySearchQuestProgressController,
    FuseRecipeQuestProgressController, GainItemLevelQuestProgressController, GetSumClassRankQuestProgressController,
    SpendEnergyKeysQuestProgressController, CastSkillQuestProgressController, GainItemExperienceQuestProgressController,
    SpendCurrencyQuestProgressController, SpendRepairEnergyQuestProgressController,
    ObtainClassExperienceQuestProgressController, EnterAtBattlePassNewDayQuestProgressController,
    GetAnyClassesRankQuestProgressController, WearItemsWithRankQuestProgressController,
    KillUnitPackQuestProgressController, GetLocationRankQuestProgressController, EnterZoneQuestProgressController,
    SpendItemsQuestProgressController, ShowDialogueQuestProgressController,
    ItemTypedLevelUpgradeQuestProgressController, InteractQuestObjectController,
    GetSumClassLevelQuestProgressController, ItemTierUpgradeQuestProgressController>;

} // namespace

const OrderedMap<Rules::QuestType, QuestControllerType>& GetControllerTypesByQuestType() {
    // A local static is built by the first call, even with several threads calling, and the same
    // object is returned afterwards, so the reference kept by the factory stays valid. If building
    // throws, the next call tries again.
    static const auto types = AllControllers::ByQuestType();
    return types;
}

// Gives the caller a fresh vector, so changing it leaves the table as it was.
std::vector<Type> GetQuestControllerTypes() {
    std::vector<Type> controllers;
    for (const auto& [questType, types] : GetControllerTypesByQuestType()) {
        controllers.push_back(types.Controller);
    }
    return controllers;
}

// The table is keyed by quest type, so finding a controller takes a walk through it. The type must
// be the listed class itself: a shared base such as LocatedQuestProgressController matches no
// entry and throws.
Type GetParametersType(Type controllerType) {
    for (const auto& [questType, types] : GetControllerTypesByQuestType()) {
        if (types.Controller == controllerType) {
            return types.Parameters;
        }
    }
    throw ArgumentException("{0} is no quest progress controller", controllerType);
}

void RegisterQuestControllerTypes(Module& module) {
    AllControllers::Register(module);
}

} // namespace Orvane::Client::QuestProgress::QuestsClientUtils
