#pragma once

#include "platform/render/sprite.h"

namespace Orvane::Render {

// Makes a sprite of a picture. A small one goes onto a page that it shares with those loaded around the same time, so
// that a screen full of icons needs few textures. A page goes with the last of its sprites.
Ref<Sprite> PackSprite(Bitmap picture);

} // namespace Orvane::Render
