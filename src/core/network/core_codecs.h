#pragma once

namespace Orvane::Core {

// Makes known the relay codecs of the ids that travel, of GUIDs and of `EmptyEvent`.
void RegisterCoreCodecs();

} // namespace Orvane::Core
