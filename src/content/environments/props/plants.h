// Things that grow. Each is rooted at the origin; those that take a Random differ from call to call.
#pragma once

#include "base/random.h"
#include "content/modelling/props.h"

namespace Content {

// A pointed leaf, folded a little along its rib, that reaches from the origin along +z.
Shape Leaf(float length, float width);

// A dry bamboo leaf lying on y = 0, fine enough to be seen from close by.
Props FallenLeaf(Base::Random& random);

// A twig along +z with a hand of leaves at its end.
Shape BambooSpray(Base::Random& random);
// A culm that bears `sprays` of leaves at about the height of the eye.
Props Bamboo(Base::Random& random, int sprays);
Props GrassTuft(Base::Random& random, float height, Base::Color color);
Props Fern(Base::Random& random);

// Five petals, facing up, one unit across.
Shape PlumBlossom(Base::Color petals);
// A crooked bough one unit long that grows along +y and forks `forks` times, mostly within the xy plane.
Props PlumBough(Base::Random& random, int forks, float blossomSize, Base::Color petals);

// A cut sprig of it that lies on y = 0 and reaches about half a unit along +z.
Props PlumSprig(Base::Random& random, Base::Color petals);

// About three units tall, and leaning towards +x.
Props Pine(Base::Random& random, bool snowy);
Props Bonsai(Base::Random& random);  // A little pine in a pot.
Props Willow(Base::Random& random);

Shape LotusBloom(Base::Color heart, Base::Color tips);
Props LotusFlower(float height);
// `veins` sets its detail too: four will do from afar.
Props LotusLeaf(Base::Random& random, float radius, float height, int veins);

}  // namespace Content
