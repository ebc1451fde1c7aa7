#pragma once

#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

class Scene;
class SceneObject;
class Transform;

enum class PrimitiveType { Cube, Plane, Quad, Cylinder, Sphere, Capsule, Ramp };

// Procedural meshes with the reference engine's sizes, each centred on the origin:
//   Cube      1 x 1 x 1
//   Plane     10 x 10 on XZ facing +Y, `subdivisions` quads a side
//   Quad      1 x 1 on XY facing -Z (toward a camera looking down +Z)
//   Cylinder  radius 0.5, height 2 along Y, capped
//   Sphere    radius 0.5
//   Capsule   radius 0.5, height 2 along Y
//   Ramp      a wedge in the unit cube: a slope rising toward +Z from the front bottom edge to the back top
//   edge
// Every face is wound clockwise seen from outside, with outward normals.
class Primitives {
  public:
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Plane(int subdivisions = 10);
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Cylinder(int segments = 24);
    static std::shared_ptr<Mesh> Sphere(int longitude = 24, int latitude = 16);
    static std::shared_ptr<Mesh> Capsule(int longitude = 24, int latitude = 16);
    static std::shared_ptr<Mesh> Ramp();
    static std::shared_ptr<Mesh> Build(PrimitiveType type);

    // A new object with a MeshFilter and a MeshRenderer showing the primitive in the runtime's default
    // white "Standard" material. The mesh is shared by every primitive of that type in the runtime.
    static SceneObject* Create(Scene& scene, PrimitiveType type, std::string name = {},
                               Transform* parent = nullptr);
};

}  // namespace engine
