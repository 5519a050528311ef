// The map's projection both ways: the forward projection that puts an added
// city on the map is the exact inverse of the one the night shading reads
// each pixel through, and matches where the place file marks its places.
#include <gtest/gtest.h>

#include <cmath>

#include "windowlogic/mapprojection.h"

using windowlogic::LatitudeOfMapY;
using windowlogic::LongitudeOfMapX;
using windowlogic::MapShowsLatitude;
using windowlogic::MapXOfLongitude;
using windowlogic::MapYOfLatitude;

namespace {

TEST(MapProjection, EdgesAndScale) {
    struct Case {
        const char* what;
        double longitude;
        double x;
    };
    const Case cases[] = {
        {"172.5 W is the left edge", -172.5, 0},
        {"25 pixels to each 15 degrees", -157.5, 25},
        {"Greenwich", 0, 287.5},
        {"the date line from the east", 180, 587.5},
        {"the date line from the west", -180, 587.5},
        {"just west of the left edge wraps to the right", -175, 600 - 2.5 * 600 / 360},
        {"a longitude given past 180 wraps", 190, 2.5 * 600 / 360},
        {"a whole turn more is the same point", 360 + 10, (10 + 172.5) * 600 / 360},
    };
    for (const Case& c : cases) EXPECT_NEAR(MapXOfLongitude(c.longitude), c.x, 1e-9) << c.what;

    EXPECT_DOUBLE_EQ(MapYOfLatitude(84), 0);
    EXPECT_DOUBLE_EQ(MapYOfLatitude(-66), 300);
    EXPECT_DOUBLE_EQ(MapYOfLatitude(0), 168);
    EXPECT_TRUE(MapShowsLatitude(84));
    EXPECT_TRUE(MapShowsLatitude(-66));
    EXPECT_FALSE(MapShowsLatitude(84.01));   // Svalbard's far north is off the top
    EXPECT_FALSE(MapShowsLatitude(-66.01));  // and Antarctica's coast below the bottom
    EXPECT_FALSE(MapShowsLatitude(std::nan("")));
}

TEST(MapProjection, EachWayUndoesTheOther) {
    // Every map x the night shading reads at 1x and 2x, and a spread of y.
    for (double x = 0.25; x < 600; x += 0.5) {
        EXPECT_NEAR(MapXOfLongitude(LongitudeOfMapX(x)), x, 1e-9) << x;
    }
    for (double y = 0; y <= 300; y += 0.25) {
        EXPECT_NEAR(MapYOfLatitude(LatitudeOfMapY(y)), y, 1e-9) << y;
    }
    // And from the world: the longitude comes back the same, modulo a turn.
    for (double longitude = -180; longitude <= 180; longitude += 0.1) {
        const double back = LongitudeOfMapX(MapXOfLongitude(longitude));
        EXPECT_NEAR(std::remainder(back - longitude, 360), 0, 1e-9) << longitude;
    }
    for (double latitude = -66; latitude <= 84; latitude += 0.1) {
        EXPECT_NEAR(LatitudeOfMapY(MapYOfLatitude(latitude)), latitude, 1e-9) << latitude;
    }
}

TEST(MapProjection, LandsWhereThePlaceFileMarksItsPlaces) {
    // Marker points of the place file, and the places' coordinates.
    struct Case {
        const char* place;
        double latitude, longitude;
        double x, y;
    };
    const Case cases[] = {
        {"Reykjavik", 64.1355, -21.8954, 251, 39},
        {"Tokyo", 35.6895, 139.6917, 520, 96},
        {"Auckland", -36.8485, 174.7633, 578, 241},
        {"Honolulu", 21.3069, -157.8583, 24, 125},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MapXOfLongitude(c.longitude), c.x, 2) << c.place;
        EXPECT_NEAR(MapYOfLatitude(c.latitude), c.y, 2) << c.place;
    }
}

}  // namespace
