#pragma once

namespace engine {

class SceneObject;

// Merges still scenery into a few big meshes so a yard of many pieces costs a few draw calls.
class StaticBatching {
  public:
    // Every active, enabled MeshRenderer under `root` (itself included) with an opaque material is merged
    // with the others that share its material, layer and shadow switches and lie in the same `cellSize`
    // square of the ground (so cameras still skip what they cannot see). The merged meshes hang under
    // `root` as "Combined Mesh (...)" objects; the originals' renderers are disabled, their objects,
    // colliders and behaviours stay. Pieces moved afterwards leave their picture behind: combine only
    // what stays put, after building it. Transparent materials and objects that render something
    // themselves (mirrors, water) are left as they are. Returns how many renderers were merged away.
    static int Combine(SceneObject& root, float cellSize = 40.0f);
};

}  // namespace engine
