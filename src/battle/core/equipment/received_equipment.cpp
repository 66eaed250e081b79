#include "battle/core/equipment/received_equipment.h"

#include "platform/base/log.h"
#include "rules/classes/class_config_registry.h"
#include "rules/items/armor_registry.h"

namespace Orvane::Battle {
namespace {

template <class Registry>
bool AcceptId(const Ecs::EntityManager& entities, typename Registry::Id id) {
    if (id.Value == 0 || entities.Singleton<Registry>().ContainsKey(id)) {
        return true;
    }
    Log::Warning("Ignored a received value with the unknown {0}", id);
    return false;
}

} // namespace

bool AcceptReceived(const Ecs::EntityManager& entities, const Rules::ActiveClass& activeClass) {
    return AcceptId<Rules::ClassConfigRegistry>(entities, activeClass.Id);
}

bool AcceptReceived(const Ecs::EntityManager& entities, const Rules::ArmorPreset& preset) {
    return std::ranges::all_of(std::array{preset.Helmet.Id, preset.Boots.Id, preset.Pants.Id, preset.Body.Id},
                               [&](Core::ArmorId id) { return AcceptId<Rules::ArmorRegistry>(entities, id); });
}

} // namespace Orvane::Battle
