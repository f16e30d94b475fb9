#ifndef TABLETOP_TEXGEN_TEXELS_H
#define TABLETOP_TEXGEN_TEXELS_H

#include <cstdint>

#include "math/vector.h"
#include "texgen/texel_sampling.h"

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

class TexelRowNoise;

// A generator a row of texels at a time: colours[i] = generator(s[i], t) for
// i below count (at least 1), with the noise of the whole row from noise.
using TexelRowFunction = void (*)(TexelRowNoise& noise, const float* s, int count,
                                  float t, Color4* colours);

// A texture made from one of the generators: its name, the name of the
// texture preview's file; its size; whether it keeps its alpha (paper and
// wood become RGB textures, whose alpha GL drops); its generator, also a row
// of texels at a time (texel_batches.h).
struct TexelTexture {
  const char* name;
  TexelFunction generator;
  int width;
  int height;
  bool alpha;
  TexelRowFunction rows;
};

// The textures that the program makes at start-up, in that order: paper,
// wood and the neutral, red, green, blue and yellow circles.
extern const TexelTexture g_texel_textures[7];

#endif
