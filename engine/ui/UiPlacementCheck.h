#pragma once

namespace engine {

class Scene;

// A UI graphic needs a RectTransform to have a place on its canvas: without one it is neither drawn
// nor hit. Logs an error for every such graphic under a canvas in `scene` (active or not) and returns
// how many.
// Meant to run once a scene is built, so a scene that builds one fails its content checks.
int ReportGraphicsWithoutRect(const Scene& scene);

}  // namespace engine
