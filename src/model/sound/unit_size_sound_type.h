#pragma once

#include <cstdint>

#include "platform/base/object.h"
#include "platform/base/types/fields.h"

namespace Orvane::Model {

// How big a unit sounds: its steps, hits and effects pick their sound by it.
enum class UnitSizeSoundType : std::int32_t { Big = 0, Medium = 1, Small = 2 };
ORVANE_ENUM(UnitSizeSoundType, Big, Medium, Small)

// On unit entities.
struct UnitSizeSoundTypeData {
    UnitSizeSoundType SoundType = UnitSizeSoundType::Big;
};

// Answered in a unit's group by the component that knows its size.
class IUnitSoundTypeProvider : public virtual Object {
public:
    virtual UnitSizeSoundType SoundType() const = 0;
};

} // namespace Orvane::Model
