/*
 * Holds each texture description as a constant object, the generators that sample one texel at a
 * time through TexelOf, and the table that pairs each generator with SampleRowOf on the same
 * object. This pairing lets both sampling paths read one description. The circle generators go
 * through StandCircleTexel, which builds a description from the inner colour on each call. A
 * compile-time check keeps every table entry filled.
 */
#include "texgen/texels.h"

#include "texgen/texel_formulas.h"

namespace {

// These objects have static storage because SampleRowOf takes them as template reference
// arguments.
constexpr PaperTexture kPaper{};
constexpr WoodTexture kWood{};
constexpr StandCircleTexture kNeutralCircle{kCircleCream};
constexpr StandCircleTexture kRedCircle{kCircleRed};
constexpr StandCircleTexture kGreenCircle{kCircleGreen};
constexpr StandCircleTexture kBlueCircle{kCircleBlue};
constexpr StandCircleTexture kYellowCircle{kCircleYellow};

}  // namespace

Color4 PaperTexel(float s, float t) { return TexelOf(kPaper, s, t); }
Color4 WoodTexel(float s, float t) { return TexelOf(kWood, s, t); }

Color4 StandCircleTexel(float s, float t, Color4 inner) {
  // The five wrappers below pass the same inner colours as the constant circle objects, so their
  // texels match the row forms in the table.
  return TexelOf(StandCircleTexture{inner}, s, t);
}

// kCircleCream is also kCream, so the inner blend of StandCircleFromNoise leaves the centre cream.
Color4 NeutralCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleCream); }
Color4 RedCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleRed); }
Color4 GreenCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleGreen); }
Color4 BlueCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleBlue); }
Color4 YellowCircleTexel(float s, float t) { return StandCircleTexel(s, t, kCircleYellow); }

// Each entry's generator and row form take the same description.
constexpr TexelTexture g_texel_textures[] = {
    {"paper", PaperTexel, 256, 256, false, SampleRowOf<kPaper>},
    {"wood", WoodTexel, 512, 512, false, SampleRowOf<kWood>},
    {"circle-neutral", NeutralCircleTexel, 32, 32, true, SampleRowOf<kNeutralCircle>},
    {"circle-red", RedCircleTexel, 32, 32, true, SampleRowOf<kRedCircle>},
    {"circle-green", GreenCircleTexel, 32, 32, true, SampleRowOf<kGreenCircle>},
    {"circle-blue", BlueCircleTexel, 32, 32, true, SampleRowOf<kBlueCircle>},
    {"circle-yellow", YellowCircleTexel, 32, 32, true, SampleRowOf<kYellowCircle>},
};

// texels.h gives the count; a list shorter than that would leave entries empty.
static_assert(
    [] {
      // The table has seven entries, and any it leaves out are zero-initialised. A null generator
      // therefore marks a missing entry, and the lambda runs at compile time.
      for (const TexelTexture& texture : g_texel_textures) {
        if (texture.generator == nullptr) return false;
      }
      return true;
    }(),
    "fewer textures than texels.h declares");
