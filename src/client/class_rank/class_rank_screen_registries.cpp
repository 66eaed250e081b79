/*
 * Provides the description that the header announces with ORVANE_DESCRIBED_ONCE, and includes the
 * definitions of types for which the header makes do with forward declarations.
 */
#include "client/class_rank/class_rank_screen_registries.h"

#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/types/type_of.h"
#include "rules/class_rank/class_rank_experience_service.h"
#include "rules/classes/class_config_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/stats/stat_registry.h"

ORVANE_DESCRIBE_HERE(Orvane::Client::ClassRank::ClassRankScreenRegistries)
