// The pictures that the result banners are made of.
#pragma once

#include "base/maths.h"
#include "platform/ui/sprite.h"

namespace Content {

// A wooden piece seen from above, with its shadow, and a letter carved where its character would be.
Platform::SpriteRef LetterPieceSprite(char32_t letter, Base::Color paint);

// These are white, to be tinted.
Platform::SpriteRef RibbonSprite();  // Opaque along its middle, and clear at both ends.
Platform::SpriteRef GlowSprite();
Platform::SpriteRef SunburstSprite();
Platform::SpriteRef RippleSprite();
Platform::SpriteRef PetalSprite();

}  // namespace Content
