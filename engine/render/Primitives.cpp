/*
 * Builds the primitive meshes and puts them into scenes as ready objects. Each shape feeds
 * positions, normals and UVs to a MeshWriter, directly or through Lathe for surfaces around Y and
 * Cap for discs, and Finish moves the buffers into a Mesh. Winding is derived from the normals, so
 * vertices must be written before the triangles that name them. The shape functions make a new
 * mesh on every call; Create instead keeps one per type in the runtime's SharedPrimitives.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <map>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// Gathers vertices and triangles; triangles are turned to face the way their vertex normals point, so
// each builder only has to get positions and normals right.
class MeshWriter {
  public:
    // The three arrays grow together, so the returned index is valid in each of them.
    uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
        vertices.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    // The cross product's length is twice the triangle's area, so the test below drops triangles
    // whose cross product is shorter than 1e-6.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        Vector3 facing = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // Degenerate triangles at the poles of round shapes carry no area and draw nothing.
        if (facing.SqrMagnitude() < 1e-12f) return;
        // Only the sign matters, so the normals need no averaging. With a (0,0,0), b (1,0,0), c
        // (0,0,1) the cross product is (0,-1,0); against upward normals the dot is -3, and b and c
        // change places.
        if (Vector3::Dot(facing, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // Four corners in order around the face.
    void Face(const std::array<Vector3, 4>& corners, const Vector3& normal) {
        static const std::array<Vector2, 4> kUv = {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1),
                                                   Vector2(0, 1)};
        // The face gets four vertices of its own, even where it touches another face, so that its
        // normal stays flat and the edge looks sharp.
        uint32_t first = Vertex(corners[0], normal, kUv[0]);
        for (int i = 1; i < 4; ++i) Vertex(corners[i], normal, kUv[i]);
        // Split along the diagonal from corner 0 to corner 2. This relies on the corners following
        // each other in the buffer.
        Triangle(first, first + 1, first + 2);
        Triangle(first, first + 2, first + 3);
    }
    std::shared_ptr<Mesh> Finish(std::string name) {
        // Moves the buffers out, so it must be the last call on a writer.
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUv(std::move(uvs));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> triangles;
};

// A grid of rings around Y: ring r of `rings` at height y(r) and radius rad(r), normal n(r, angle).
template <class Ring>
void Lathe(MeshWriter& w, int segments, int rings, Ring ring) {
    // Indices count from here, so a lathe can be added to a writer that already holds vertices.
    uint32_t start = static_cast<uint32_t>(w.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        // The last vertex of a ring repeats the first one's place with u = 1 instead of 0. Sharing
        // one vertex would squeeze the whole texture backwards into the last segment.
        for (int s = 0; s <= segments; ++s) {
            float angle = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            Vector3 p, n;
            ring(r, angle, p, n);
            w.Vertex(p, n, Vector2(static_cast<float>(s) / segments, static_cast<float>(r) / rings));
        }
    }
    uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // a and b are neighbours on ring r, c and d the ones after them on ring r + 1. With 24
            // segments the stride is 25, so from start 0, r = 1, s = 2 gives a = 27, b = 28, c =
            // 52, d = 53.
            uint32_t a = start + r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            w.Triangle(a, b, d);
            w.Triangle(a, d, c);
        }
    }
}

// Writes its own rim instead of reusing the lathe's, because the rim vertices here need the flat
// cap normal and disc-shaped UVs.
void Cap(MeshWriter& w, int segments, float y, float radius, const Vector3& normal) {
    uint32_t centre = w.Vertex(Vector3(0, y, 0), normal, Vector2(0.5f, 0.5f));
    uint32_t first = static_cast<uint32_t>(w.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        float angle = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        float x = Mathf::Cos(angle), z = Mathf::Sin(angle);
        w.Vertex(Vector3(x * radius, y, z * radius), normal, Vector2(0.5f + x * 0.5f, 0.5f + z * 0.5f));
    }
    // The rim has segments + 1 vertices, so first + s + 1 stays in range on the last step and
    // closes the disc.
    for (int s = 0; s < segments; ++s) w.Triangle(centre, first + s, first + s + 1);
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Cube() {
    MeshWriter w;
    const float h = 0.5f;
    // Each face: its normal and two in-plane axes; corners go around the face.
    const std::array<std::array<Vector3, 3>, 6> faces = {{
        {Vector3::Right(), Vector3::Forward(), Vector3::Up()},
        {Vector3::Left(), Vector3::Back(), Vector3::Up()},
        {Vector3::Up(), Vector3::Right(), Vector3::Forward()},
        {Vector3::Down(), Vector3::Right(), Vector3::Back()},
        {Vector3::Forward(), Vector3::Left(), Vector3::Up()},
        {Vector3::Back(), Vector3::Right(), Vector3::Up()},
    }};
    for (auto& f : faces) {
        // For the right face c = (0.5,0,0), u = (0,0,0.5), v = (0,0.5,0), so its corners run from
        // (0.5,-0.5,-0.5) round to (0.5,0.5,-0.5).
        Vector3 c = f[0] * h, u = f[1] * h, v = f[2] * h;
        w.Face({c - u - v, c + u - v, c + u + v, c - u + v}, f[0]);
    }
    return w.Finish("Cube");
}

std::shared_ptr<Mesh> Primitives::Plane(int subdivisions) {
    // Zero would divide by zero in the UVs below.
    if (subdivisions < 1) subdivisions = 1;
    MeshWriter w;
    // One more vertex than quads each way: the default 10 gives 121 vertices and 200 triangles.
    for (int z = 0; z <= subdivisions; ++z)
        for (int x = 0; x <= subdivisions; ++x) {
            float u = static_cast<float>(x) / subdivisions, v = static_cast<float>(z) / subdivisions;
            w.Vertex(Vector3(u * 10.0f - 5.0f, 0.0f, v * 10.0f - 5.0f), Vector3::Up(), Vector2(u, v));
        }
    uint32_t stride = static_cast<uint32_t>(subdivisions + 1);
    for (int z = 0; z < subdivisions; ++z)
        for (int x = 0; x < subdivisions; ++x) {
            uint32_t a = z * stride + x, b = a + 1, c = a + stride, d = c + 1;
            w.Triangle(a, c, d);
            w.Triangle(a, d, b);
        }
    return w.Finish("Plane");
}

std::shared_ptr<Mesh> Primitives::Quad() {
    MeshWriter w;
    w.Face(
        {Vector3(-0.5f, -0.5f, 0), Vector3(0.5f, -0.5f, 0), Vector3(0.5f, 0.5f, 0), Vector3(-0.5f, 0.5f, 0)},
        Vector3::Back());
    return w.Finish("Quad");
}

std::shared_ptr<Mesh> Primitives::Cylinder(int segments) {
    if (segments < 3) segments = 3;
    MeshWriter w;
    // One step of two rings makes the wall. Its normals have no Y part, so it shades round while
    // the caps stay flat.
    Lathe(w, segments, 1, [](int r, float angle, Vector3& p, Vector3& n) {
        n = Vector3(Mathf::Cos(angle), 0.0f, Mathf::Sin(angle));
        p = Vector3(n.x * 0.5f, r == 0 ? -1.0f : 1.0f, n.z * 0.5f);
    });
    Cap(w, segments, 1.0f, 0.5f, Vector3::Up());
    Cap(w, segments, -1.0f, 0.5f, Vector3::Down());
    return w.Finish("Cylinder");
}

std::shared_ptr<Mesh> Primitives::Sphere(int longitude, int latitude) {
    if (longitude < 3) longitude = 3;
    // With a single step both rings would be poles, and every triangle would be dropped as having
    // no area.
    if (latitude < 2) latitude = 2;
    MeshWriter w;
    // The rings run from pole to pole: with 16 steps, r = 8 gives polar = PI / 2, so the full
    // radius at height 0.
    Lathe(w, longitude, latitude, [latitude](int r, float angle, Vector3& p, Vector3& n) {
        float polar = Mathf::PI * static_cast<float>(r) / latitude;  // 0 at the bottom pole
        float ring = Mathf::Sin(polar);
        n = Vector3(ring * Mathf::Cos(angle), -Mathf::Cos(polar), ring * Mathf::Sin(angle));
        p = n * 0.5f;
    });
    return w.Finish("Sphere");
}

std::shared_ptr<Mesh> Primitives::Capsule(int longitude, int latitude) {
    if (longitude < 3) longitude = 3;
    if (latitude < 2) latitude = 2;
    // An even ring count puts the equator ring twice, once per hemisphere, joined by the straight part.
    if (latitude % 2 != 0) ++latitude;
    const int half = latitude / 2;
    MeshWriter w;
    Lathe(w, longitude, latitude + 1, [half](int r, float angle, Vector3& p, Vector3& n) {
        // With latitude 16, half is 8 and r runs 0..17. Rings 8 and 9 both take k = 8, the
        // equator, once at y = -0.5 and once at 0.5; the straight part of 1 and two radii of 0.5
        // make the height 2.
        int k = r <= half ? r : r - 1;
        float polar = Mathf::PI * static_cast<float>(k) / (2 * half);
        float ring = Mathf::Sin(polar);
        n = Vector3(ring * Mathf::Cos(angle), -Mathf::Cos(polar), ring * Mathf::Sin(angle));
        p = n * 0.5f + Vector3(0.0f, r <= half ? -0.5f : 0.5f, 0.0f);
    });
    return w.Finish("Capsule");
}

std::shared_ptr<Mesh> Primitives::Ramp() {
    MeshWriter w;
    const Vector3 fbl(-0.5f, -0.5f, -0.5f), fbr(0.5f, -0.5f, -0.5f);
    const Vector3 bbl(-0.5f, -0.5f, 0.5f), bbr(0.5f, -0.5f, 0.5f);
    const Vector3 btl(-0.5f, 0.5f, 0.5f), btr(0.5f, 0.5f, 0.5f);
    w.Face({fbl, fbr, bbr, bbl}, Vector3::Down());
    w.Face({bbl, bbr, btr, btl}, Vector3::Forward());
    // The slope climbs along (0,1,1), and (0,1,-1) is at right angles to it, pointing up and to
    // the front.
    w.Face({fbl, fbr, btr, btl}, Vector3(0.0f, 1.0f, -1.0f).Normalized());
    // Both sides list their corners in the same order; Triangle turns whichever one would face
    // inward.
    for (float side : {-1.0f, 1.0f}) {
        Vector3 n(side, 0.0f, 0.0f);
        const Vector3& a = side < 0 ? fbl : fbr;
        const Vector3& b = side < 0 ? bbl : bbr;
        const Vector3& c = side < 0 ? btl : btr;
        uint32_t i = w.Vertex(a, n, Vector2(0, 0));
        w.Vertex(b, n, Vector2(1, 0));
        w.Vertex(c, n, Vector2(1, 1));
        w.Triangle(i, i + 1, i + 2);
    }
    return w.Finish("Ramp");
}

std::shared_ptr<Mesh> Primitives::Build(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Quad:
            return Quad();
        case PrimitiveType::Cylinder:
            return Cylinder();
        case PrimitiveType::Sphere:
            return Sphere();
        case PrimitiveType::Capsule:
            return Capsule();
        case PrimitiveType::Ramp:
            return Ramp();
    }
    // Reached only by a value outside the enumerators.
    return Cube();
}

namespace {
// Primitive meshes and the default material, shared within one runtime.
struct SharedPrimitives {
    std::map<PrimitiveType, std::shared_ptr<Mesh>> meshes;
    std::shared_ptr<Material> material;
};

const char* DefaultName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Ramp:
            return "Ramp";
    }
    return "Primitive";
}
}  // namespace

SceneObject* Primitives::Create(Scene& scene, PrimitiveType type, std::string name, Transform* parent) {
    auto& shared = scene.GetRuntime().Process<SharedPrimitives>();
    // A reference to the map's slot, which starts null for a new type, so assigning to it below
    // also fills the cache.
    auto& mesh = shared.meshes[type];
    if (!mesh) mesh = Build(type);
    if (!shared.material) shared.material = std::make_shared<Material>("Standard");
    SceneObject* object = scene.CreateObject(name.empty() ? DefaultName(type) : std::move(name), parent);
    // The object points at the shared mesh and material, so changing either in place shows on the
    // other primitives that use it.
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(shared.material);
    return object;
}

}  // namespace engine
