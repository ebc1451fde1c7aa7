#pragma once

namespace engine {

class Runtime;

// Global drawing switches of one runtime's renderer.
class Graphics {
  public:
    // Reversed back-face culling for everything drawn until switched back; set it around rendering a
    // mirrored view (a reflection camera), whose mirrored matrix turns every face around.
    static void SetInvertCulling(Runtime& runtime, bool invert);
    static bool InvertCulling(Runtime& runtime);
};

}  // namespace engine
