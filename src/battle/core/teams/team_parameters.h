#pragma once

namespace Orvane::Battle {

struct TeamParameters {
    static constexpr int PlayersPve = 0;
    static constexpr int DefaultEnemy = -1;

    // A player in PvP mode is a team of one, numbered by the low bits of its member id.
    int TeamId = 0;
    // A computer-controlled companion of the players.
    bool IsAlly = false;
    bool IsTrap = false;

    bool operator==(const TeamParameters&) const = default;
};

struct PvPMode {
    bool IsActive = false;

    bool operator==(const PvPMode&) const = default;
};

} // namespace Orvane::Battle
