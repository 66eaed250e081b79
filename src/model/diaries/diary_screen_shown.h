#pragma once

#include <string>

#include "core/container/data.h"

namespace Orvane::Model {

// Sent into the static group when the diary screen is opened, with where it was opened from.
struct DiaryScreenShown : Event {
    static DiaryScreenShown WithSource(std::string source) { return {.Source = std::move(source)}; }

    std::string Source;
};

} // namespace Orvane::Model
