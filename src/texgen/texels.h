#ifndef TABLETOP_TEXGEN_TEXELS_H
#define TABLETOP_TEXGEN_TEXELS_H

#include <cstdint>

#include "math/vector.h"

// The texel generators: each maps a texture coordinate (s, t), both 0 to 1
// across the texture, to a colour, and has the shape of a TexelFunction
// except StandCircleTexel, which the five circle generators wrap.

// A colour from 0xRRGGBB with alpha 1; bits above the lowest 24 are ignored.
constexpr Color4 Color4FromRGB(uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFFu) * (1.0f / 255.0f),
          static_cast<float>((rgb >> 8) & 0xFFu) * (1.0f / 255.0f),
          static_cast<float>(rgb & 0xFFu) * (1.0f / 255.0f), 1.0f};
}

// Board paper: cream with an orange frame line 0.01 wide whose outer edge
// lies 0.03 in from each edge, darkened by a fine grain to 0.8..1.
Color4 PaperTexel(float s, float t);

// Table wood: light wood with narrow dark growth rings and blotches; alpha 1.
Color4 WoodTexel(float s, float t);

// Stand circle: `inner` in the centre, a cream band, an orange ring ending
// at radius 0.47, transparent outside; grain as on the paper, alpha included.
Color4 StandCircleTexel(float s, float t, Color4 inner);

// The neutral circle shows only the ring (its centre is cream); the others
// have the colour of players 1 to 4 in the centre.
constexpr Color4 kCircleCream = Color4FromRGB(0xFEFAE4);
constexpr Color4 kCircleRed = Color4FromRGB(0xFF0000);
constexpr Color4 kCircleGreen = Color4FromRGB(0x00FF00);
constexpr Color4 kCircleBlue = Color4FromRGB(0x0000FF);
constexpr Color4 kCircleYellow = Color4FromRGB(0xFFFF00);
Color4 NeutralCircleTexel(float s, float t);
Color4 RedCircleTexel(float s, float t);
Color4 GreenCircleTexel(float s, float t);
Color4 BlueCircleTexel(float s, float t);
Color4 YellowCircleTexel(float s, float t);

// The noise of the generators: octave sums (FractalNoise2D and
// FractalNoiseVector, noise.h) with these settings, at the coordinates named
// below. texel_formulas.h has the rest of each generator.
struct OctaveSettings {
  float scale;
  int octaves;
  float persistence;
};

// Paper: the grain at (s, t).
constexpr OctaveSettings kPaperGrain = {1000.0f, 3, 0.7f};

// Wood: x = 4s and y = 4t; the distortion of its rings is three octave sums
// at (x, y), the blotches one more.
constexpr float kWoodRepeats = 4.0f;
constexpr OctaveSettings kWoodDistortion = {1.0f, 4, 0.2f};
constexpr OctaveSettings kWoodBlotches = {10.0f, 5, 0.9f};

// Stand circle: the grain at (s - 0.5, t - 0.5).
constexpr float kCircleCentre = 0.5f;
constexpr OctaveSettings kCircleGrain = {125.0f, 3, 0.7f};

#endif
