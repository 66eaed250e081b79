#pragma once

#include "core/container/data.h"

namespace Orvane::Battle {

// Defined where this client computes the shared world. It is to scene components what IsCalculatingAllowed is to
// systems.
class SpawnAllowed final : public Data {};

} // namespace Orvane::Battle
