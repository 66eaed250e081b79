#pragma once

namespace Orvane::Render {

// Teaches the content to read pictures, sprites, materials and models; docs/rendering.md describes the files.
void AddContentLoaders();

} // namespace Orvane::Render
