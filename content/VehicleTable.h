#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "packages/vehicle/CarSetup.h"
#include "packages/vehicle/Chassis.h"

namespace engine {
class Runtime;
}

namespace content {

// The body shapes the builder can draw.
enum class VehicleBody { Van, Pickup, BoxTruck, Bus, TowTruck };

// The garage's five rating bars, 0 to 5 each (a value outside is clamped, with a warning).
struct VehicleRatings {
    float Speed = 0.0f, Brakes = 0.0f, Power = 0.0f, Acceleration = 0.0f, Nos = 0.0f;
};

// One record of Vehicles.json, in garage order: the package's defaults with the record's tuning over them.
struct VehicleRecord {
    std::string Name;
    // Coins; 0 is owned from the start. The first vehicle is always free (a fresh player must own
    // one) and no price is below 0: the reader mends either with a warning.
    int Price = 0;
    // What it is for, shown under the name ("Van - city deliveries").
    std::string DriveTerrain;
    VehicleRatings Ratings;
    VehicleBody Body = VehicleBody::Van;
    engine::Color Paint = engine::Color::White();
    engine::Color Trim{0.15f, 0.15f, 0.17f, 1.0f};
    vehicle::ChassisSpec Chassis;
    vehicle::CarSetup Setup;
};

inline constexpr const char* kVehicleTableResource = "Vehicles";

// Reads resources/Vehicles.json; a record whose tuning the package refuses (CarSetup::Problem) keeps
// the package's setup, with a warning naming it.
std::vector<VehicleRecord> LoadVehicleTable(engine::Runtime& runtime);
std::vector<VehicleRecord> ParseVehicleTable(const std::string& text, engine::Runtime& runtime);

}  // namespace content
