/*
 * Makes a sprite of a whole texture, reading the name before the reference is moved.
 */
#include "platform/render/sprite.h"

namespace Orvane::Render {

Sprite::Sprite(Ref<Render::Texture> texture)
    : Name(texture->Name), Texture(std::move(texture)), Size(Texture->Width(), Texture->Height()) {}

} // namespace Orvane::Render
