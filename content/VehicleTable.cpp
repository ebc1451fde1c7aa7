/*
 * Turns the text of the Vehicles resource into records in file order. LoadVehicleTable fetches the
 * text, ParseVehicleTable finds the list, and ReadVehicle lays each entry's values over the
 * defaults of a fresh VehicleRecord. Values that can't be used are mended or replaced by defaults
 * with a warning, so a bad chassis or setup doesn't cost the vehicle its place in the list.
 */
#include "content/VehicleTable.h"


#include <nlohmann/json.hpp>

#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"

namespace content {

using nlohmann::json;

namespace {

constexpr float kMaxRating = 5.0f;
// Must stay in the order of VehicleBody, because a name's index is cast straight to the enum:
// "bus" is index 3, which is VehicleBody::Bus. A new body needs an entry at the same place in
// both.
constexpr const char* kBodyNames[] = {"van", "pickup", "box truck", "bus", "tow truck"};

VehicleRecord ReadVehicle(const json& object, const std::string& where, engine::Log& log) {
    VehicleRecord v;
    engine::JsonFieldReader r(object, where, log);
    r.String("Name", v.Name, true);
    r.Int("Price", v.Price, true);
    std::string body;
    r.String("Body", body, true);
    bool known = false;
    // The match is exact, including case, so "Van" is not known. With no match v.Body keeps its
    // default, Van, as the warning says.
    for (size_t i = 0; i < std::size(kBodyNames); ++i)
        if (body == kBodyNames[i]) {
            v.Body = static_cast<VehicleBody>(i);
            known = true;
        }
    if (!known) log.Warning(where + ".Body '" + body + "' is not a known body; drawn as a van");
    r.String("DriveTerrain", v.DriveTerrain);
    // A price of -50 is logged and becomes 0, so later code can count on no record having a
    // negative price.
    if (v.Price < 0) {
        log.Warning(where + ".Price " + std::to_string(v.Price) + " is below 0; the vehicle is free");
        v.Price = 0;
    }
    // Ratings that are absent, or not an object, leave all five bars at 0 without a warning.
    if (auto ratings = object.find("Ratings"); ratings != object.end() && ratings->is_object()) {
        engine::JsonFieldReader bars(*ratings, where + ".Ratings", log);
        bars.Clamped("Speed", v.Ratings.Speed, 0.0f, kMaxRating, "");
        bars.Clamped("Brakes", v.Ratings.Brakes, 0.0f, kMaxRating, "");
        bars.Clamped("Power", v.Ratings.Power, 0.0f, kMaxRating, "");
        bars.Clamped("Acceleration", v.Ratings.Acceleration, 0.0f, kMaxRating, "");
        bars.Clamped("Nos", v.Ratings.Nos, 0.0f, kMaxRating, "");
    }
    r.Colour("Paint", v.Paint);
    r.Colour("Trim", v.Trim);

    // Chassis: only what differs from the package's defaults.
    if (auto c = object.find("Chassis"); c != object.end() && c->is_object()) {
        // These go straight into v.Chassis over its defaults; the check near the end of the
        // function puts the defaults back if the result is unusable.
        engine::JsonFieldReader chassis(*c, where + ".Chassis", log);
        chassis.Float("mass", v.Chassis.mass);
        chassis.Vec3("bodySize", v.Chassis.bodySize);
        chassis.Vec3("centerOfMass", v.Chassis.centerOfMass);
        chassis.Float("wheelRadius", v.Chassis.wheelRadius);
        chassis.Float("suspensionDistance", v.Chassis.suspensionDistance);
        chassis.Float("track", v.Chassis.track);
        chassis.Float("wheelBase", v.Chassis.wheelBase);
        chassis.Float("wheelDrop", v.Chassis.wheelDrop);
    }
    // Tuned in a local copy, so that v.Setup still holds the package's defaults if the finished
    // setup is refused.
    vehicle::CarSetup setup;
    if (auto s = object.find("Setup"); s != object.end() && s->is_object()) {
        engine::JsonFieldReader tuning(*s, where + ".Setup", log);
        tuning.Float("maxSpeed", setup.maxSpeed);
        tuning.Float("maxReverseSpeed", setup.maxReverseSpeed);
        tuning.Float("lowSpeedSteerAngle", setup.lowSpeedSteerAngle);
        tuning.Float("highSpeedSteerAngle", setup.highSpeedSteerAngle);
        tuning.Float("brakeTorque", setup.brakeTorque);
        tuning.Float("finalDrive", setup.finalDrive);
        tuning.Float("airDrag", setup.airDrag);
        // Not a CarSetup field: a multiplier over the whole torque curve, so that a record can
        // make an engine stronger without listing its points.
        float torqueScale = 1.0f;
        tuning.Float("torqueScale", torqueScale);
        // A scale of 0 or less is ignored and the curve stays as it was. With 1.5, a point of 400
        // becomes 600 while the rest of the point is unchanged. The points are changed in a copy
        // and a new curve is built from them.
        if (torqueScale > 0.0f && torqueScale != 1.0f) {
            std::vector<vehicle::TorqueCurve::Point> points = setup.torqueCurve.Points();
            for (vehicle::TorqueCurve::Point& p : points) p.torque *= torqueScale;
            setup.torqueCurve = vehicle::TorqueCurve(points);
        }
    }
    // Judged only after all tuning is in, since it is the combined setup that counts. One problem
    // drops the record's whole Setup, not just the field at fault.
    if (std::string problem = setup.Problem(); !problem.empty())
        log.Warning(where + ".Setup cannot drive a car (" + problem + "); using the package's setup");
    else
        v.Setup = setup;
    // Written as !(mass > 0) so that a NaN mass fails as well. As with the setup, one bad value
    // resets the entire chassis, including fields that were fine.
    if (!(v.Chassis.mass > 0.0f) || v.Chassis.wheelRadius <= 0.0f || v.Chassis.bodySize.x <= 0.0f ||
        v.Chassis.bodySize.y <= 0.0f || v.Chassis.bodySize.z <= 0.0f) {
        log.Warning(where + ".Chassis has a size or mass of 0 or less; using the package's chassis");
        v.Chassis = vehicle::ChassisSpec{};
    }
    return v;
}

}  // namespace

std::vector<VehicleRecord> ParseVehicleTable(const std::string& text, engine::Runtime& runtime) {
    engine::Log& log = runtime.GetLog();
    std::vector<VehicleRecord> out;
    json root = json::parse(text, nullptr, false);
    // find is used only on an object; otherwise end() stands for "no list". The test below
    // compares with end() before it looks at the element, so the iterator is never followed when
    // there is nothing there.
    auto list = root.is_object() ? root.find("Vehicles") : root.end();
    if (root.is_discarded() || !root.is_object() || list == root.end() || !list->is_array()) {
        log.Error(std::string(kVehicleTableResource) + ".json has no list of Vehicles; the level scene has no vehicles");
        return out;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string where = std::string(kVehicleTableResource) + ".Vehicles[" + std::to_string(i) + "]";
        if ((*list)[i].is_object())
            out.push_back(ReadVehicle((*list)[i], where, log));
        else
            log.Warning(where + " is not an object; skipped");
    }
    // ReadVehicle has already raised negative prices to 0, so what is caught here is a positive
    // one: 500 on the first kept record becomes 0. An empty list is left alone.
    if (!out.empty() && out.front().Price != 0) {
        log.Warning(std::string(kVehicleTableResource) + ".Vehicles[0].Price " + std::to_string(out.front().Price) +
                    ": the first vehicle is the one every player starts with; it is free");
        out.front().Price = 0;
    }
    return out;
}

std::vector<VehicleRecord> LoadVehicleTable(engine::Runtime& runtime) {
    std::optional<std::string> text = runtime.GetAssets().LoadText(kVehicleTableResource);
    if (!text) {
        runtime.GetLog().Error(std::string(kVehicleTableResource) +
                               ".json not found among the resources; the level scene has no vehicles");
        return {};
    }
    return ParseVehicleTable(*text, runtime);
}

}  // namespace content
