// Rocks, hills and the sky.
#pragma once

#include "base/random.h"
#include "content/environments/props/surfaces.h"
#include "content/modelling/props.h"
#include "content/modelling/sheet.h"

namespace Content {

// `count` things strewn between two distances from the table, each turned at random, on ground of that lie.
// None is put where `keepClear` says so.
struct Strewing {
    int count;
    glm::vec2 distances;
    Lie lie;
    std::function<bool(glm::vec2 at)> keepClear = [](glm::vec2) { return false; };
};
Props Strew(Base::Random& random, const Strewing& strewing, const std::function<Props()>& make);

// Half sunk in y = 0, and grown over with `cover` where it faces up.
Props Boulder(Base::Random& random, glm::vec3 radii, Base::Color stone, Base::Color cover);

// A soft heap on y = 0.
Props SnowCap(glm::vec3 radii);

// A ring of hills all round the table, seen only as an outline that rises out of mist.
struct Hills {
    float distance;
    float foot;    // The height at which they stand.
    float height;  // Of the tallest.
    int count;     // Of summits, roughly.
    Base::Color color;
};
Props Skyline(const Hills& hills, const Climate& climate);

// A ring of mountains that rise out of a sea of clouds. One towers over the rest.
struct Peaks {
    float distance;
    float foot;
    float height;
    float tallestBearing;
};
Sheet SnowyPeaks(const Peaks& peaks);
Sheet SeaOfClouds(float level);

Props SunDisc(const Climate& climate);
Sheet SkyDome(const Climate& climate);

}  // namespace Content
