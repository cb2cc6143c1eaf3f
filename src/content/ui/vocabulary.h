// The words that screens are written in. Texts are given by term, and are coloured for parchment unless they
// say otherwise; icons by the name of their file.
#pragma once

#include "content/ui/node.h"
#include "content/ui/sprites.h"
#include "platform/ui/text.h"

namespace Content::Ui {

// --- Containers

// A canvas whose shorter side is SHORT_SIDE long, in landscape and in portrait.
Node ScreenCanvas(int sortingOrder, std::vector<Node> children = {});
// The part of the screen that no notch hides. Its parent must cover the screen.
Node Safe(std::vector<Node> children);
Node Group(std::vector<Node> children = {});
Node Column(std::vector<Node> children);
Node Row(std::vector<Node> children);
Node Gap(float length);
// Dims and blurs what is behind it, and stops the pointer.
Node Backdrop(float darkness = 0.55f);
// A framed sheet of parchment in the middle of its parent: a column, as tall as what it holds.
Node Card(std::vector<Node> children);

// --- Texts

Node Title(std::string term);
Node Label(std::string term);
Node Body(std::string term);
Node Caption(std::string term);
// Not translated: numbers and names.
Node Literal(std::string text, float size = LABEL_SIZE,
             Platform::Typeface typeface = Platform::Typeface::Bold);
// Chinese characters as ornament.
Node Brush(std::string characters, float size);

// --- Pictures

// Fills its rectangle; plain colour without a sprite.
Node Picture(Platform::SpriteRef sprite, Base::Color color = Base::WHITE);
Node Icon(const std::string& name, float size = ICON_SIZE);
// Turns for ever, by an animator of its own.
Node Spinner(float size = ICON_SIZE);
// A gold line with a diamond in its middle.
Node Rule();
// A cinnabar seal with one brush character.
Node Seal(std::string character, float size);
// A seal astride the top edge of the card that holds it.
Node Crest(std::string character);

// --- Surfaces. A layout or children may be added to each.

enum class Tone {
    Paper,      // On a card.
    Parchment,  // On a backdrop.
    Cinnabar,   // The one thing that the player most likely wants.
    Ink,        // Over the scene.
};

Node Surface(Tone tone, float radius = CORNER_RADIUS);
// The colour of what is written on it.
Base::Color ColorOn(Tone tone);
// Lets the node answer a press at once, and tick when it is clicked, by a Button and a SoundPlayer.
Node Pressable(const Node& node);

// --- Buttons. Their parts are "Icon" and "Label".

// Named after the term. Outside a column, give them a width or a flex.
Node TextButton(std::string term, Tone tone = Tone::Paper);
Node IconButton(const std::string& icon, std::string term, Tone tone = Tone::Paper);
// Named after the icon.
Node RoundButton(const std::string& icon, Tone tone = Tone::Ink, float size = BUTTON_SIZE);
// A Platform::Toggle named after `onIcon`, and off to begin with.
Node RoundToggle(const std::string& offIcon, const std::string& onIcon, float size = BUTTON_SIZE);

}  // namespace Content::Ui
