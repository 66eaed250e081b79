#pragma once

namespace Orvane::Device {

// From now on the display neither dims nor locks while the client is in front.
void KeepScreenAwake();

} // namespace Orvane::Device
