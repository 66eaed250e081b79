#pragma once

namespace Orvane::State {

// Makes known the relay codecs of `Modifier` and `Modifiers`, which build on those of the core.
void RegisterItemCodecs();

} // namespace Orvane::State
