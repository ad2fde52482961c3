#pragma once

#include "bake/world/course.hpp"

namespace quarne::bake {

/// The numbers are the map's ids of the bodies of water.
enum class WaterBody { Sea = 1, Lake, River };

struct Shore {
    WaterBody Body = WaterBody::Sea;
    float Distance = 0;  ///< Metres inland; negative on the water.
    Place Flow;          ///< Metres per second.
};

/// The shape of the land, in metres above the water.
class Relief {
public:
    Relief();

    float HeightAt(Place place) const;
    Shore NearestShore(Place place) const;
    float DistanceToRoad(Place place) const { return road.From(place).Distance; }

private:
    float NaturalHeightAt(Place place) const;

    Course river;
    Course road;
};

}  // namespace quarne::bake
