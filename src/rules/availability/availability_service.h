#pragma once

#include "configuration/core/availability_rules.h"
#include "platform/base/object.h"
#include "platform/base/time/date_time.h"
#include "platform/base/types/type.h"

namespace Orvane::Rules {

// Decides whether something is offered to the player. Nothing is cached: ask again when the state or the time changed.
class IAvailabilityService : public virtual Object {
public:
    virtual bool IsAvailable(const Configuration::AvailabilityRules& rules, const DateTime& currentTime) const = 0;
};

// Tests one kind of condition. An id that has no condition of that kind passes.
class IAvailabilityFilter : public virtual Object {
public:
    virtual bool Filter(Core::AvailabilityId id, const DateTime& currentTime) const = 0;
};

class AvailabilityService final : public IAvailabilityService {
public:
    explicit AvailabilityService(std::vector<Ref<IAvailabilityFilter>> filters) : filters(std::move(filters)) {}

    bool IsAvailable(const Configuration::AvailabilityRules& rules, const DateTime& currentTime) const override;
    bool IsAvailable(Core::AvailabilityId id, const DateTime& currentTime) const;

private:
    std::vector<Ref<IAvailabilityFilter>> filters;
};

namespace AvailabilityServiceBuilder {

// Every filter that a module has registered with AddConstructible.
std::vector<Type> FilterTypes();

} // namespace AvailabilityServiceBuilder
} // namespace Orvane::Rules
