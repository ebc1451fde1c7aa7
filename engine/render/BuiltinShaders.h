#pragma once

namespace engine {

class ShaderLibrary;

// The shaders every runtime has:
//   "Standard"             lit (ambient + directional lights, soft highlight), _Color x _MainTex,
//   _Glossiness,
//                          _Metallic, _EmissionColor; level 300, falls back to "Diffuse"
//   "Diffuse"              lit Lambert, _Color x _MainTex; level 200, falls back to "Unlit/Texture"
//                          ("Legacy Shaders/Diffuse" is the same shader)
//   "Unlit/Color"          _Color;  "Unlit/Texture" _MainTex;  "Unlit/Transparent" _MainTex x _Color, blended
//   "FX/Shield"            _Color brighter at the rim, blended, with a hit ring from _HitPosition (object
//                          space) fading as _HitTime falls from 500 to 0
//   "Unlit/Tint"           _MainTex x _TintColor, blended (lamps: the alpha sets how bright they show)
//   "Skybox/Procedural"    sky gradient with a sun disc toward the first light: _SkyTint, _GroundColor,
//                          _Exposure, _SunSize
//   "Skybox/6 Sided"       _FrontTex (+Z), _BackTex, _LeftTex, _RightTex, _UpTex, _DownTex, _Tint, _Exposure,
//                          _Rotation (degrees about the vertical axis)
//   "FX/MirrorReflection"  _MainTex x _ReflectionTex x _Color, the reflection sampled at the fragment's own
//                          screen position (the reflection camera renders the same view, mirrored)
class BuiltinShaders {
  public:
    static void AddTo(ShaderLibrary& library);
};

}  // namespace engine
