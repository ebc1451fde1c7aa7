/*
 * Turns each piece into convex polygons and passes them all to Polygon, which poses them, drops
 * degenerate ones, fixes their winding and appends vertices and triangles to the shared arrays.
 * Extrude and Lathe first clean their 2D outline and work out its edge normals, so that they can
 * shade gentle turns smoothly. The current submesh and pose act when a piece is added, so they
 * must be set before it. Build copies the arrays into a Mesh.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

// Corners closer than this are one corner (a profile point on the axis turns into a pole).
constexpr float kWeld = 1e-6f;

bool Same(const Vector2& a, const Vector2& b) {
    return std::fabs(a.x - b.x) < kWeld && std::fabs(a.y - b.y) < kWeld;
}

// The outline without repeated neighbours or a closing copy of its first point.
std::vector<Vector2> Tidy(std::span<const Vector2> points) {
    std::vector<Vector2> out;
    for (const Vector2& p : points)
        if (out.empty() || !Same(out.back(), p)) out.push_back(p);
    while (out.size() > 1 && Same(out.front(), out.back())) out.pop_back();
    return out;
}

// Shoelace sum, positive for a counter-clockwise loop with y up: (0,0), (1,0), (1,1), (0,1) adds 0
// + 1 + 1 + 0 and gives 1.
float SignedArea(const std::vector<Vector2>& loop) {
    float area = 0.0f;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vector2& a = loop[i];
        const Vector2& b = loop[(i + 1) % loop.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Outward normals of a closed 2D loop's edges (edge i runs from point i to point i + 1).
std::vector<Vector2> EdgeNormals(const std::vector<Vector2>& loop) {
    const bool counterClockwise = SignedArea(loop) > 0.0f;
    std::vector<Vector2> normals;
    for (size_t i = 0; i < loop.size(); ++i) {
        Vector2 d = loop[(i + 1) % loop.size()] - loop[i];
        // A quarter turn to the side away from the interior: in a counter-clockwise loop the
        // bottom edge (1, 0) gives (0, -1).
        Vector2 n = counterClockwise ? Vector2(d.y, -d.x) : Vector2(-d.y, d.x);
        normals.push_back(n.Normalized());
    }
    return normals;
}

// The normals each edge uses at its two ends: shared with the neighbour across a gentle turn, its own
// across a crease.
struct EdgeEnds {
    Vector2 start, end;
};

std::vector<EdgeEnds> SmoothEnds(const std::vector<Vector2>& edgeNormals, float smoothDegrees, bool closed) {
    const size_t n = edgeNormals.size();
    std::vector<EdgeEnds> ends(n);
    for (size_t i = 0; i < n; ++i) ends[i] = {edgeNormals[i], edgeNormals[i]};
    // Comparing cosines avoids an acos per turn. With 40 degrees the limit is about 0.77, so the
    // 30 degree turns of a twelve-sided outline (0.87) are smoothed and the 45 degree turns of an
    // octagon (0.71) stay creased.
    const float limit = std::cos(smoothDegrees * Mathf::Deg2Rad);
    for (size_t i = 0; i < n; ++i) {
        // An open chain has no turn between its last edge and its first.
        if (!closed && i + 1 == n) break;
        size_t next = (i + 1) % n;
        const Vector2& a = edgeNormals[i];
        const Vector2& b = edgeNormals[next];
        if (smoothDegrees > 0.0f && Vector2::Dot(a, b) >= limit) {
            Vector2 shared = (a + b).Normalized();
            ends[i].end = shared;
            ends[next].start = shared;
        }
    }
    return ends;
}

// Sums over every edge, so it still works when the first three corners lie on one line. The length
// is twice the polygon's area.
Vector3 NewellNormal(std::span<const Vector3> corners) {
    Vector3 n = Vector3::Zero();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector3& a = corners[i];
        const Vector3& b = corners[(i + 1) % corners.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

}  // namespace

void MeshBuilder::SetSubmesh(int submesh) {
    submesh_ = std::max(0, submesh);
}

// One scale for all axes keeps directions true, so Polygon can turn normals by the same matrix and
// only normalise them.
void MeshBuilder::SetPose(const Vector3& position, const Quaternion& rotation, float scale) {
    pose_ = Matrix4x4::TRS(position, rotation, Vector3(scale, scale, scale));
}

size_t MeshBuilder::TriangleCount() const {
    size_t count = 0;
    for (const auto& t : triangles_) count += t.size() / 3;
    return count;
}

// Appends to the three vertex arrays together, which keeps them the same length. The uv comes from
// the posed position and the face's normal, not the corner's, so all corners of a face project
// onto one plane; on a tie x wins over y, and y over z.
uint32_t MeshBuilder::Vertex(const Vector3& position, const Vector3& normal, const Vector3& faceNormal) {
    positions_.push_back(position);
    normals_.push_back(normal);
    // Project on the face's main axis, in metres.
    const Vector3 a(std::fabs(faceNormal.x), std::fabs(faceNormal.y), std::fabs(faceNormal.z));
    if (a.x >= a.y && a.x >= a.z)
        uv_.emplace_back(position.z, position.y);
    else if (a.y >= a.z)
        uv_.emplace_back(position.x, position.z);
    else
        uv_.emplace_back(position.x, position.y);
    return static_cast<uint32_t>(positions_.size() - 1);
}

void MeshBuilder::Polygon(std::span<const Vector3> corners, const Vector3& outward, std::span<const Vector3> normals) {
    std::vector<Vector3> p;
    std::vector<Vector3> n;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vector3 c = pose_.MultiplyPoint3x4(corners[i]);
        // Corners that meet after posing count once, so a quad touching a pole becomes a triangle.
        // Normals are skipped along with their corners to keep the two lists paired.
        if (!p.empty() && (p.back() - c).SqrMagnitude() < kWeld * kWeld) continue;
        p.push_back(c);
        n.push_back(normals.empty() ? Vector3::Zero() : pose_.MultiplyVector(normals[i]).Normalized());
    }
    while (p.size() > 1 && (p.front() - p.back()).SqrMagnitude() < kWeld * kWeld) {
        p.pop_back();
        n.pop_back();
    }
    if (p.size() < 3) return;
    Vector3 face = NewellNormal(p);
    // A sliver has no dependable direction to normalise, so it adds nothing.
    if (face.SqrMagnitude() < 1e-14f) return;
    // Newell's sum is the cross product of the fan's edges, which points out of a clockwise front face
    // in the engine's left-handed space.
    const Vector3 want = pose_.MultiplyVector(outward);
    // Callers may list corners in either winding, since `outward` decides. The normals are
    // reversed too, so each stays with its corner.
    if (Vector3::Dot(face, want) < 0.0f) {
        std::reverse(p.begin(), p.end());
        std::reverse(n.begin(), n.end());
        face = face * -1.0f;
    }
    const Vector3 front = face.Normalized();
    // Grown only once a polygon is really added, so merely selecting a submesh does not create it.
    if (static_cast<size_t>(submesh_) >= triangles_.size()) triangles_.resize(static_cast<size_t>(submesh_) + 1);
    std::vector<uint32_t>& tris = triangles_[static_cast<size_t>(submesh_)];
    std::vector<uint32_t> index;
    // Vertices are never shared between polygons. Creases stay sharp that way, and smooth turns
    // come from neighbours being given equal normals.
    for (size_t i = 0; i < p.size(); ++i) index.push_back(Vertex(p[i], normals.empty() ? front : n[i], front));
    // A fan from the first corner, which is why polygons must be convex: four corners give (0, 1,
    // 2) and (0, 2, 3).
    for (size_t i = 1; i + 1 < p.size(); ++i) tris.insert(tris.end(), {index[0], index[i], index[i + 1]});
}

void MeshBuilder::Box(const Vector3& centre, const Vector3& size, float bevel) {
    const Vector3 h = size * 0.5f;
    // Stopping at 95% of the smallest half side keeps the main faces from shrinking to nothing: a
    // box of (2, 1, 4) with bevel 1 gets 0.475.
    const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.95f);
    // The box is convex about its centre, so the direction from there to a face's middle is good
    // enough as `outward`, and the corner order only has to run round the face.
    auto face = [&](std::initializer_list<Vector3> corners) {
        Vector3 mid = Vector3::Zero();
        for (const Vector3& c : corners) mid += c;
        mid = mid / static_cast<float>(corners.size());
        Polygon(std::span<const Vector3>(corners.begin(), corners.size()), mid - centre);
    };
    // Each corner splits into three points, one on each face it touches, pulled in by the bevel
    // (the three coincide without one).
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-1.0f, 1.0f}) {
            // The main face, inset by the bevel.
            Vector3 c[4];
            const float u[4] = {-1, 1, 1, -1}, v[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                Vector3 q;
                q[axis] = s * h[axis];
                q[(axis + 1) % 3] = u[k] * (h[(axis + 1) % 3] - b);
                q[(axis + 2) % 3] = v[k] * (h[(axis + 2) % 3] - b);
                c[k] = centre + q;
            }
            face({c[0], c[1], c[2], c[3]});
        }
    // Without a bevel the six faces already meet, and the strips and corner pieces would have no
    // area.
    if (b <= 0.0f) return;
    // The corner point on the face across `axis`.
    auto corner = [&](int axis, float sx, float sy, float sz) {
        const float s[3] = {sx, sy, sz};
        Vector3 q;
        // Full half size across the named axis, pulled in by the bevel on the other two: half
        // sizes of 1 and bevel 0.1 put corner(0, 1, 1, 1) at (1, 0.9, 0.9).
        for (int k = 0; k < 3; ++k) q[k] = s[k] * (k == axis ? h[k] : h[k] - b);
        return centre + q;
    };
    // Edge strips: along each axis, between the two faces that meet there.
    for (int along = 0; along < 3; ++along) {
        const int a1 = (along + 1) % 3, a2 = (along + 2) % 3;
        for (float s1 : {-1.0f, 1.0f})
            for (float s2 : {-1.0f, 1.0f}) {
                // The two ends differ only in the sign along the edge. Going out on one face and
                // back on the other keeps the quad from crossing itself; three axes with four sign
                // pairs make the 12 edges.
                float lo[3], hi[3];
                lo[along] = -1.0f;
                hi[along] = 1.0f;
                lo[a1] = hi[a1] = s1;
                lo[a2] = hi[a2] = s2;
                face({corner(a1, lo[0], lo[1], lo[2]), corner(a1, hi[0], hi[1], hi[2]), corner(a2, hi[0], hi[1], hi[2]),
                      corner(a2, lo[0], lo[1], lo[2])});
            }
    }
    // One triangle closes each of the eight corners, joining the three points that the
    // neighbouring faces and strips already use.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                face({corner(0, sx, sy, sz), corner(1, sx, sy, sz), corner(2, sx, sy, sz)});
}

void MeshBuilder::Extrude(std::span<const Vector2> outline, float x0, float x1, float smoothDegrees) {
    std::vector<Vector2> loop = Tidy(outline);
    if (loop.size() < 3 || std::fabs(SignedArea(loop)) < 1e-9f) return;
    // The caps below take x0 as the left end and x1 as the right, so the order must hold before
    // they are built.
    if (x1 < x0) std::swap(x0, x1);
    const std::vector<Vector2> edgeNormals = EdgeNormals(loop);
    const std::vector<EdgeEnds> ends = SmoothEnds(edgeNormals, smoothDegrees, true);
    // The outline's first coordinate is z and its second y, hence the swap here and in `normal`.
    auto point = [](float x, const Vector2& zy) { return Vector3(x, zy.y, zy.x); };
    auto normal = [](const Vector2& n) { return Vector3(0.0f, n.y, n.x); };
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vector2& a = loop[i];
        const Vector2& b = loop[(i + 1) % loop.size()];
        const Vector3 corners[4] = {point(x0, a), point(x1, a), point(x1, b), point(x0, b)};
        const Vector3 normals[4] = {normal(ends[i].start), normal(ends[i].start), normal(ends[i].end), normal(ends[i].end)};
        // The flat edge normal settles the winding, while the smoothed ones are only for shading.
        Polygon(corners, normal(edgeNormals[i]), normals);
    }
    std::vector<Vector3> cap;
    for (const Vector2& p : loop) cap.push_back(point(x0, p));
    // No normals are passed, so a cap is shaded flat and its rim stays a crease whatever the
    // smooth angle.
    Polygon(cap, Vector3::Left());
    cap.clear();
    for (const Vector2& p : loop) cap.push_back(point(x1, p));
    Polygon(cap, Vector3::Right());
}

void MeshBuilder::Lathe(std::span<const Vector2> profile, int segments, bool ring, float smoothDegrees) {
    std::vector<Vector2> loop = Tidy(profile);
    // A negative radius would cross the axis and turn the surface inside out, so it is held at 0.
    for (Vector2& p : loop) p.y = std::max(0.0f, p.y);
    if (loop.size() < 2) return;
    // For a cylinder, (0, 1), (2, 1) gains (2, 0) and (0, 0). The two edges reaching the axis turn
    // into end discs, and the one along it is skipped below.
    if (!ring) {
        // Down the axis and back: the end caps (or nothing where the profile meets the axis).
        Vector2 last(loop.back().x, 0.0f), first(loop.front().x, 0.0f);
        if (!Same(loop.back(), last)) loop.push_back(last);
        if (!Same(loop.front(), first)) loop.push_back(first);
        loop = Tidy(loop);
    }
    if (loop.size() < 3 || std::fabs(SignedArea(loop)) < 1e-9f) return;
    segments = std::max(3, segments);
    const std::vector<Vector2> edgeNormals = EdgeNormals(loop);
    const std::vector<EdgeEnds> ends = SmoothEnds(edgeNormals, smoothDegrees, true);
    auto point = [](const Vector2& p, float angle) {
        return Vector3(p.x, p.y * std::cos(angle), p.y * std::sin(angle));
    };
    auto normal = [](const Vector2& n, float angle) {
        return Vector3(n.x, n.y * std::cos(angle), n.y * std::sin(angle));
    };
    const float step = 2.0f * Mathf::PI / static_cast<float>(segments);
    for (size_t e = 0; e < loop.size(); ++e) {
        const Vector2& a = loop[e];
        const Vector2& b = loop[(e + 1) % loop.size()];
        if (a.y < kWeld && b.y < kWeld) continue;  // along the axis: nothing to turn
        for (int s = 0; s < segments; ++s) {
            // Angles come from the step number, not a running sum, so one step's end is exactly
            // the next one's start and no gap opens between them.
            const float t0 = step * static_cast<float>(s), t1 = step * static_cast<float>(s + 1);
            const Vector3 corners[4] = {point(a, t0), point(a, t1), point(b, t1), point(b, t0)};
            const Vector3 normals[4] = {normal(ends[e].start, t0), normal(ends[e].start, t1), normal(ends[e].end, t1),
                                        normal(ends[e].end, t0)};
            // Each quad is flat and faces the middle of its step, so the half-way angle gives its
            // outward direction.
            Polygon(corners, normal(edgeNormals[e], (t0 + t1) * 0.5f), normals);
        }
    }
}

void MeshBuilder::Ball(const Vector3& centre, float radius, int segments, const Vector3& size) {
    segments = std::max(4, segments);
    // Half as many rings as segments, since latitude covers half a circle: the default 12 segments
    // give 6 rings of 30 degrees.
    const int rings = std::max(2, segments / 2);
    auto unit = [&](int ring, int seg) {
        const float lat = Mathf::PI * static_cast<float>(ring) / static_cast<float>(rings);
        const float lon = 2.0f * Mathf::PI * static_cast<float>(seg) / static_cast<float>(segments);
        return Vector3(std::sin(lat) * std::cos(lon), std::cos(lat), std::sin(lat) * std::sin(lon));
    };
    auto place = [&](const Vector3& u) { return centre + Vector3(u.x * size.x, u.y * size.y, u.z * size.z) * radius; };
    // Stretching an axis tilts normals away from it, so they divide by the size where positions
    // multiply. With size (2, 1, 1), the direction (0.71, 0.71, 0) gets the normal (0.45, 0.89,
    // 0). No component of size may be 0.
    auto normal = [&](const Vector3& u) { return Vector3(u.x / size.x, u.y / size.y, u.z / size.z).Normalized(); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const Vector3 u[4] = {unit(r, s), unit(r, s + 1), unit(r + 1, s + 1), unit(r + 1, s)};
            const Vector3 corners[4] = {place(u[0]), place(u[1]), place(u[2]), place(u[3])};
            const Vector3 normals[4] = {normal(u[0]), normal(u[1]), normal(u[2]), normal(u[3])};
            // In the first and last ring two corners fall on the pole, and Polygon merges them
            // into one.
            Polygon(corners, normal(u[0] + u[1] + u[2] + u[3]), normals);
        }
}

// Copies everything, so the builder can take more pieces and build again. Vertices must be set
// before triangles, or SetTriangles would refuse the indices.
std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(positions_);
    mesh->SetNormals(normals_);
    mesh->SetUv(uv_);
    mesh->SetSubMeshCount(static_cast<int>(triangles_.size()));
    for (size_t i = 0; i < triangles_.size(); ++i) mesh->SetTriangles(triangles_[i], static_cast<int>(i));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine
