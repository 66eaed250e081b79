#pragma once

#include "platform/render/material.h"
#include "platform/render/texture.h"

// What a particle looks like when nothing else is said: white, and fading towards its rim.
namespace Orvane::Animation::SoftDot {

const Ref<Render::Texture>& Texture();
const Ref<Render::Material>& Material(bool glows);

} // namespace Orvane::Animation::SoftDot
