// The world map's projection, both ways, in one place: the night shading
// reads each pixel's position through it, and an added city's marker is put
// on the map through it.
//
// Map pixels of the 600 x 329 picture; latitude north and longitude east,
// degrees. Longitude 172.5 W is the left edge, 25 pixels to each 15 degrees;
// latitude 84 N is the top and 66 S row 300:
//   x = ((longitude + 172.5) mod 360) * 600 / 360      [0:600)
//   y = (84 - latitude) * 300 / 150                    rows 0-299: 84 N to 66 S
#pragma once

#include <cmath>

namespace windowlogic {

inline constexpr int kMapWidth = 600;   // map pixels
inline constexpr int kWorldRows = 300;  // map pixels; rows 300-328 are the label strip
inline constexpr double kWestEdgeLongitude = -172.5;  // degrees east at x 0
inline constexpr double kTopLatitude = 84;            // degrees north at y 0
inline constexpr double kBottomLatitude = -66;        // degrees north at y 300

// Longitude east of a map x (any x, wrapping round the world), degrees.
inline double LongitudeOfMapX(double x) { return x * 360.0 / kMapWidth + kWestEdgeLongitude; }
// Latitude north of a map y, degrees.
inline double LatitudeOfMapY(double y) { return kTopLatitude - y * (kTopLatitude - kBottomLatitude) / kWorldRows; }

// Map x of a longitude east (any, wrapping round the world) [0:600).
inline double MapXOfLongitude(double longitude) {
    double east = std::fmod(longitude - kWestEdgeLongitude, 360.0);
    if (east < 0) east += 360;
    const double x = east * kMapWidth / 360.0;
    return x < kMapWidth ? x : 0;  // a hair under 360 degrees rounds up to the right edge, which is the left
}
// Map y of a latitude north; outside [0:300] for a latitude beyond the map's.
inline double MapYOfLatitude(double latitude) {
    return (kTopLatitude - latitude) * kWorldRows / (kTopLatitude - kBottomLatitude);
}
// The map shows the latitude: 66 S to 84 N, both included.
inline bool MapShowsLatitude(double latitude) { return latitude >= kBottomLatitude && latitude <= kTopLatitude; }

}  // namespace windowlogic
