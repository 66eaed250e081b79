#pragma once

#include "platform/render/model.h"

namespace Orvane::Render {

// The format is right-handed and its colours are linear; x is mirrored and colours become sRGB on the way in.
// `file` names the model in errors, and its buffers and images are looked for beside it.
Ref<Model> ReadGltf(std::string_view bytes, const std::filesystem::path& file);

} // namespace Orvane::Render
