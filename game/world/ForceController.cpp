/*
 * Turns key input into changes on the linked Force: a key press sets its kind, a held arrow its
 * radius, and the label is rewritten each frame. Without m_Controller nothing is done, the label
 * included.
 */
#include "game/world/ForceController.h"

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace game {

void ForceController::Update() {
    if (!m_Controller) return;
    const engine::Input& input = GetObject().GetRuntime().Process<engine::Input>();
    // The keys are tested in turn, so when several go down in one frame the last test wins: N over
    // A, A over R.
    if (input.GetKeyDown(engine::KeyCode::R)) m_Controller->m_Type = ForceType::Repulsion;
    if (input.GetKeyDown(engine::KeyCode::A)) m_Controller->m_Type = ForceType::Attraction;
    if (input.GetKeyDown(engine::KeyCode::N)) m_Controller->m_Type = ForceType::None;
    // Both arrows held together cancel to 0, which leaves radius and scale alone.
    float change = 0.0f;
    if (input.GetKey(engine::KeyCode::UpArrow)) change += m_Step * Clock().DeltaTime();
    if (input.GetKey(engine::KeyCode::DownArrow)) change -= m_Step * Clock().DeltaTime();
    if (change != 0.0f) {
        m_Controller->m_Radius += change;
        // The scale takes the diameter: radius 10 gives 20, which fits a sphere mesh one unit
        // across.
        const float size = 2.0f * m_Controller->m_Radius;
        GetObject().GetTransform().SetLocalScale({size, size, size});
    }
    if (m_Text) m_Text->SetText(ForceTypeName(m_Controller->m_Type));
}

}  // namespace game
