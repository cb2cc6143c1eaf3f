// The menu's icons, which are all drawn as chess pieces seen from above.
#pragma once

#include "menu/data/menu_icon_resources.h"

namespace Content {

inline constexpr float MEDALLION_SIZE = 108;

App::Data::MenuIconResources MenuIcons();

// A piece with an icon in place of its character.
Platform::SpriteRef IconMedallion(const std::string& icon, bool lit = true);
// A tick on cinnabar: chosen, or solved.
Platform::SpriteRef TickSprite();

}  // namespace Content
