#include "texgen/texels.h"

#include "texgen/noise.h"
#include "texgen/texel_formulas.h"

namespace {

float Grain(float x, float y, const OctaveSettings& settings) {
  return FractalNoise2D(x, y, settings.scale, settings.octaves, settings.persistence);
}

}  // namespace

Color4 PaperTexel(float s, float t) { return PaperFromNoise(s, t, Grain(s, t, kPaperGrain)); }

Color4 WoodTexel(float s, float t) {
  const float x = kWoodRepeats * s;
  const float y = kWoodRepeats * t;
  const OctaveSettings& d = kWoodDistortion;
  const Vector3 distortion = FractalNoiseVector(x, y, d.scale, d.octaves, d.persistence);
  return WoodFromRingWave(WoodRingWave(WoodRingRadius(x, y, distortion)),
                          Grain(x, y, kWoodBlotches));
}

Color4 StandCircleTexel(float s, float t, Color4 inner) {
  return StandCircleFromNoise(s, t, inner,
                              Grain(s - kCircleCentre, t - kCircleCentre, kCircleGrain));
}

Color4 NeutralCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleCream); }
Color4 RedCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleRed); }
Color4 GreenCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleGreen); }
Color4 BlueCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleBlue); }
Color4 YellowCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleYellow); }
