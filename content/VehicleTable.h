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

// One record of Vehicles.json, in garage order: the package's defaults with the record's tuning over them.
struct VehicleRecord {
    std::string Name;
    int Price = 0;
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
