/*
 * Defines equality and hashing for HealthChangeRequest so that it can serve as a key. Both cover
 * the same fields and treat NaN alike, so a field added to one must be added to the other.
 */
#include "battle/core/life/health_change.h"

#include <cmath>
#include <tuple>

namespace Orvane::Battle {
namespace {

bool IsSame(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

template <class... Values>
std::size_t HashOf(const Values&... values) {
    // The order of the values counts: two values give hash(a) * 31 + hash(b), wrapping on
    // overflow.
    std::size_t hash = 0;
    ((hash = hash * 31 + std::hash<Values>()(values)), ...);
    return hash;
}

// Every NaN is equal here, so all of them must hash alike.
double WithoutNaN(double value) {
    return std::isnan(value) ? 0 : value;
}

// The tuple holds references, so it must not outlive the request.
auto ExactFields(const HealthChangeRequest& request) {
    return std::tie(request.HealthChangeType, request.InterruptAction, request.IgnoreEnergyShield, request.Source,
                    request.CustomIndicatorId, request.SourceObjectId, request.SourceTeamId);
}

} // namespace

bool HealthChangeRequest::operator==(const HealthChangeRequest& other) const {
    return IsSame(Delta, other.Delta) && IsSame(TimeStamp, other.TimeStamp) && ExactFields(*this) == ExactFields(other);
}

std::size_t HealthChangeRequest::GetHashCode() const {
    return HashOf(HashOf(WithoutNaN(Delta), HealthChangeType, InterruptAction, IgnoreEnergyShield),
                  HashOf(Source, CustomIndicatorId, SourceObjectId, SourceTeamId, WithoutNaN(TimeStamp)));
}

} // namespace Orvane::Battle
