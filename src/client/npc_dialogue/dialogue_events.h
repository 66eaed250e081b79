#pragma once

#include "core/container/data.h"

namespace Orvane::Client::NpcDialogue {

// Played as text is typed out.
struct TextAppearSoundEvent : SingletonEvent<TextAppearSoundEvent> {};

} // namespace Orvane::Client::NpcDialogue
