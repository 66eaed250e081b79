#pragma once

namespace Orvane::Model {

// Which of the two weapons is in hand, as screens keep it.
struct PresetIndexState {
    int Value = 0;

    bool operator==(const PresetIndexState&) const = default;
};

} // namespace Orvane::Model
