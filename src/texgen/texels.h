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
Color4 NeutralCircleTexel(float s, float t);
Color4 RedCircleTexel(float s, float t);
Color4 GreenCircleTexel(float s, float t);
Color4 BlueCircleTexel(float s, float t);
Color4 YellowCircleTexel(float s, float t);

#endif
