#pragma once

namespace engine {
class Runtime;
}

namespace game {

// The animator controllers style records name, registered in the runtime's library:
//   "KIRO Button States"  a button's Animation transition: a small lift when highlighted ("Highlited"),
//                         a press-in ("Pressed"), back to rest ("Normal"), dimmed ("Disabled").
void RegisterStyleAnimatorControllers(engine::Runtime& runtime);

}  // namespace game
