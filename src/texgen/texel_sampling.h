#ifndef TABLETOP_TEXGEN_TEXEL_SAMPLING_H
#define TABLETOP_TEXGEN_TEXEL_SAMPLING_H

#include <vector>

#include "math/vector.h"

// A texel generator: the colour at texture coordinate (s, t), both 0 to 1,
// s along the width and t along the height. Carries no user data.
using TexelFunction = Color4 (*)(float s, float t);

// Samples generator at the centre of every texel into 8-bit RGBA: texel
// (i, j) is sampled at ((i + 0.5) / width, (j + 0.5) / height), each
// component clamped to 0..1 (NaN to 0) and scaled by 255 with truncation.
// Rows follow each other without gaps, the row with the smallest t first,
// which is the order in which GL takes rows from the bottom of a texture.
// Returns false, with pixels empty, when the size is not positive, the
// generator is null or the buffer cannot be allocated.
bool SampleTexels(int width, int height, TexelFunction generator,
                  std::vector<unsigned char>& pixels);

#endif
