/*
 * Fills the type registry by pairing component classes with text names, and for a few of them also
 * ties message names to member functions. Each string repeats its class name exactly, including
 * case. The compiler does not check the strings against the classes, so renaming a class leaves
 * its registered name as it was.
 */
#include "game/world/WorldTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/AutoConnectJoint.h"
#include "game/world/ChainConnector.h"
#include "game/world/DisableOnEnable.h"
#include "game/world/DistanceBasedObjectEnabler.h"
#include "game/world/EnableAfterDelay.h"
#include "game/world/EnableOnEnable.h"
#include "game/world/EnableWhenAllEnable.h"
#include "game/world/EnvChanger.h"
#include "game/world/Force.h"
#include "game/world/ForceController.h"
#include "game/world/JointsManager.h"
#include "game/world/Lifting.h"
#include "game/world/MeshesDisabler.h"
#include "game/world/MoveObject.h"
#include "game/world/MovementHandler.h"
#include "game/world/PendulumHandler.h"
#include "game/world/RandomGameObjectEnabler.h"
#include "game/world/RandomSpawner.h"
#include "game/world/RigidbodyParticleWind.h"
#include "game/world/RotateLoop.h"
#include "game/world/RotationHandler.h"
#include "game/world/RotationToandFro.h"
#include "game/world/SelfDestruct.h"
#include "game/world/SetFarTrigger.h"
#include "game/world/SetState.h"
#include "game/world/SkyboxRotation.h"
#include "game/world/destroyAfter.h"
#include "game/world/FrameCount.h"
#include "game/world/MirrorReflection.h"
#include "game/world/ReflectionCameraControl.h"
#include "game/world/ScreenShotScript.h"

namespace game {

void RegisterWorldTypes(engine::TypeRegistry& registry) {
    registry.Register<MirrorReflection>("MirrorReflection");
    registry.Register<ReflectionCameraControl>("ReflectionCameraControl");
    // The message name matches the key the rig uses for its sequence shots, but those are
    // scheduled with a lambda of their own. This entry serves callers that know the method only by
    // its name.
    registry.Register<ScreenShotScript>("ScreenShotScript")
        .Message("TakeScreenShot", &ScreenShotScript::TakeScreenShot);
    registry.Register<AutoConnectJoint>("AutoConnectJoint");
    registry.Register<ChainConnector>("ChainConnector");
    registry.Register<DisableOnEnable>("DisableOnEnable");
    registry.Register<DistanceBasedObjectEnabler>("DistanceBasedObjectEnabler");
    registry.Register<EnableAfterDelay>("EnableAfterDelay");
    registry.Register<EnableOnEnable>("EnableOnEnable");
    registry.Register<EnableWhenAllEnable>("EnableWhenAllEnable");
    registry.Register<EnvChanger>("EnvChanger");
    registry.Register<Force>("Force");
    registry.Register<ForceController>("ForceController");
    registry.Register<JointsManager>("JointsManager");
    // Message calls chain onto the registration they follow, so both belong to Lifting. Their
    // lower-case names with underscores are the text a caller has to use.
    registry.Register<Lifting>("Lifting")
        .Message("animation_start", &Lifting::animation_start)
        .Message("animation_end", &Lifting::animation_end);
    registry.Register<MeshesDisabler>("MeshesDisabler");
    registry.Register<MoveObject>("MoveObject");
    registry.Register<MovementHandler>("MovementHandler");
    registry.Register<PendulumHandler>("PendulumHandler");
    // Only these two methods are bound by name for this class; a further method to be called by
    // text needs its own Message entry here.
    registry.Register<RandomGameObjectEnabler>("RandomGameObjectEnabler")
        .Message("ChangeGameObject", &RandomGameObjectEnabler::ChangeGameObject)
        .Message("FadeGameObjectIn", &RandomGameObjectEnabler::FadeGameObjectIn);
    registry.Register<RandomSpawner>("RandomSpawner");
    registry.Register<RigidbodyParticleWind>("RigidbodyParticleWind");
    registry.Register<RotateLoop>("RotateLoop");
    registry.Register<RotationHandler>("RotationHandler");
    registry.Register<RotationToandFro>("RotationToandFro");
    registry.Register<SelfDestruct>("SelfDestruct");
    registry.Register<SetFarTrigger>("SetFarTrigger");
    registry.Register<SetState>("SetState");
    registry.Register<SkyboxRotation>("SkyboxRotation");
    // Keeps the class's lower-case first letter; "DestroyAfter" would be a different string.
    registry.Register<destroyAfter>("destroyAfter");
    // The message is bound to the method of the same name, so renaming GetFrameCount means
    // changing the pointer here while the text can stay.
    registry.Register<FrameCount>("FrameCount").Message("GetFrameCount", &FrameCount::GetFrameCount);
}

}  // namespace game
