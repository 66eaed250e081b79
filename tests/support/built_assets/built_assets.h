#pragma once

namespace Orvane::Testing {

// Mounts the sample game's assets, with the models and sounds that the asset build makes. Unlike the built content,
// they do not wait for the rest of the client; the test registers the modules that it needs.
void MountBuiltAssets();

} // namespace Orvane::Testing
