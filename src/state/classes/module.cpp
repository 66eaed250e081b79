/*
 * Adds the player class types to the module in three groups: the class state, its progress and its
 * stats. Each group names the state first and then its events. States and events have a
 * written-out GUID, no two alike, while the load handlers are added without one.
 */
#include "state/classes/module.h"

#include "platform/base/types/registry.h"
#include "state/classes/load_handlers.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"

namespace Orvane::State {

void RegisterClassStateTypes(Module& module) {
    module.Add<PlayerClassState>("D35D1E7A-6B26-4A14-93E4-E8C24B59942A");
    module.Add<PlayerClassChangedEvent>("3880E63A-2B55-419B-849C-2472528C258C");
    module.Add<PlayerClassOpenedEvent>("CFB8C5F5-2AD4-4686-8629-96AB22C4F41A");
    module.Add<PlayerClassRankChangedEvent>("7C770414-E8AB-4F5B-893A-87F2B52EF2B1");
    module.Add<PlayerClassLevelChangedEvent>("EA8C7AF3-BFCD-48AF-B5EC-DCFC348E516F");
    module.Add<PlayerSelectedClassSkillChangedEvent>("97A52E3C-AE1C-49F4-B838-C3B46CB8B119");
    module.Add<PlayerClassExperiencePremiumEndTimeChangedEvent>("D12849F0-DF39-444A-9DEF-6D6C321E56C1");
    // Derives from `MetaStateLoadHandler<PlayerClassState>`, so it belongs with the state at the
    // top of this group.
    module.Add<PlayerClassLoadHandler>();

    module.Add<PlayerClassProgressState>("790AFD54-E11D-4915-8D76-B2F65FEEBAA9");
    module.Add<PlayerClassRankExperienceChangedEvent>("C5FB4E07-F661-4ABE-984A-EA577F15C7DC");
    module.Add<PlayerClassLevelExperienceChangedEvent>("6DE6C849-2631-46A6-8740-B85BF94CAFCE");
    module.Add<PlayerClassProgressLoadHandler>();

    // This group has no load handler: `load_handlers.h` defines them for the class and progress
    // states only.
    module.Add<PlayerClassStatsState>("7CBF2355-98FF-49EC-B683-5D2C2EFC7896");
    module.Add<PlayerClassStatLevelChangedEvent>("7690D019-6D5E-4003-9B9B-D2EF2403CA19");
    module.Add<PlayerClassStatsLevelResetEvent>("8E128A12-1B46-4B0E-9D3C-21A5E965B519");
}

} // namespace Orvane::State
