#pragma once

#include <functional>
#include <optional>

namespace Orvane::Battle {

// A cooldown from Start to End, in seconds of battle or server time. The default one is none.
struct CooldownState {
    CooldownState() = default;
    CooldownState(double start, double end) : HasValue(true), Start(start), End(end) {}

    bool operator==(const CooldownState&) const = default;
    std::size_t Hash() const { return (std::hash<double>()(Start) * 31 + std::hash<double>()(End)) * 31 + HasValue; }

    bool HasValue = false;
    double Start = 0;
    double End = 0;
};

namespace CooldownStateExtensions {

inline bool IsCooldown(const std::optional<CooldownState>& state, double now) {
    return state && now < state->End;
}

inline float GetDuration(const std::optional<CooldownState>& state) {
    return state ? static_cast<float>(state->End - state->Start) : 0.0f;
}

// The share that is left: 1 at the start, 0 at the end.
inline float GetProgress(const std::optional<CooldownState>& state, double now) {
    return state ? static_cast<float>(state->End - now) / GetDuration(state) : 1.0f;
}

} // namespace CooldownStateExtensions

} // namespace Orvane::Battle
