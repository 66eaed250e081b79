/*
 * Turns a container's kind and whether it is active into an interaction stage: First while active,
 * and once spent Second for a box but Disabled for both mine kinds.
 */
#include "battle/render/objects/mine_objects.h"

namespace Orvane::Battle::MineClientUtils {

Model::InteractionStage GetMineStage(bool isActive, Rules::LootContainers::ContainerType kind) {
    using Rules::LootContainers::ContainerType;
    switch (kind) {
    case ContainerType::Box:
        return isActive ? Model::InteractionStage::First : Model::InteractionStage::Second;
    case ContainerType::Mine:
    case ContainerType::StorageMine:
        return isActive ? Model::InteractionStage::First : Model::InteractionStage::Disabled;
    }
    // A kind outside the cases above counts as disabled, even if active.
    return Model::InteractionStage::Disabled;
}

} // namespace Orvane::Battle::MineClientUtils
