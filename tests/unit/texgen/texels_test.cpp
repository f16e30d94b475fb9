#include "texgen/texels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "texgen/noise.h"
#include "texgen/texel_sampling.h"

namespace {

const Color4 kCream = Color4FromRGB(0xFEFAE4);
const Color4 kOrange = Color4FromRGB(0xFF7C12);
const Color4 kWoodLight = Color4FromRGB(0xF2AA44);
const Color4 kWoodDark = Color4FromRGB(0xC34912);

float GrainFactor(float n) { return (n + 1.0f) * 0.1f + 0.8f; }

// The texel centre of column i of a texture n texels wide.
float Centre(int i, int n) { return (static_cast<float>(i) + 0.5f) / static_cast<float>(n); }

void ExpectColourNear(const Color4& actual, const Color4& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

}  // namespace

TEST(Color4FromRGB, SplitsTheChannelsWithAlphaOne) {
  const struct {
    uint32_t rgb;
    float r, g, b;
  } cases[] = {
      {0xFFFF00, 1.0f, 1.0f, 0.0f},   {0x000000, 0.0f, 0.0f, 0.0f},
      {0x0000FF, 0.0f, 0.0f, 1.0f},   {0x804020, 128.0f / 255.0f, 64.0f / 255.0f, 32.0f / 255.0f},
      {0xAB00FF00, 0.0f, 1.0f, 0.0f},  // bits above the lowest 24 are ignored
  };
  for (const auto& c : cases) {
    const Color4 colour = Color4FromRGB(c.rgb);
    EXPECT_FLOAT_EQ(colour.r, c.r) << std::hex << c.rgb;
    EXPECT_FLOAT_EQ(colour.g, c.g) << std::hex << c.rgb;
    EXPECT_FLOAT_EQ(colour.b, c.b) << std::hex << c.rgb;
    EXPECT_EQ(colour.a, 1.0f) << std::hex << c.rgb;
  }
}

// Every texel of the 256 by 256 paper: its base colour is the texel divided
// by the grain factor, which is orange on the frame line and cream elsewhere.
TEST(PaperTexel, FrameLineCoversExactlyItsColumnsAndRows) {
  const int size = 256;
  int orange_count = 0;
  for (int j = 0; j < size; ++j) {
    for (int i = 0; i < size; ++i) {
      const float s = Centre(i, size), t = Centre(j, size);
      const bool line_column = (i == 8 || i == 9 || i == 246 || i == 247) && j >= 8 && j <= 247;
      const bool line_row = (j == 8 || j == 9 || j == 246 || j == 247) && i >= 8 && i <= 247;
      const Color4 base = line_column || line_row ? kOrange : kCream;
      const Color4 texel = PaperTexel(s, t);
      const float k = GrainFactor(FractalNoise2D(s, t, 1000.0f, 3, 0.7f));
      ASSERT_NEAR(texel.r / k, base.r, 1e-5f) << "column " << i << ", row " << j;
      ASSERT_NEAR(texel.g / k, base.g, 1e-5f) << "column " << i << ", row " << j;
      ASSERT_NEAR(texel.b / k, base.b, 1e-5f) << "column " << i << ", row " << j;
      ASSERT_NEAR(texel.a / k, 1.0f, 1e-5f) << "column " << i << ", row " << j;
      if (base.g < 0.5f) ++orange_count;
    }
  }
  // Four lines of 240 texels, two texels wide, sharing their 16 corner texels.
  EXPECT_EQ(orange_count, 4 * 2 * 240 - 16);
}

TEST(PaperTexel, CentreIsCreamTimesTheGrain) {
  const float k = GrainFactor(FractalNoise2D(0.5f, 0.5f, 1000.0f, 3, 0.7f));
  ExpectColourNear(PaperTexel(0.5f, 0.5f), kCream * k, 1e-6f);
}

TEST(PaperTexel, GrainDarkensByAFifthAtMost) {
  float lowest = 1.0f, highest = 0.0f;
  for (int j = 0; j < 256; ++j) {
    for (int i = 0; i < 256; ++i) {
      const float k = PaperTexel(Centre(i, 256), Centre(j, 256)).a;
      lowest = std::fmin(lowest, k);
      highest = std::fmax(highest, k);
    }
  }
  EXPECT_GE(lowest, 0.79f);
  EXPECT_LE(highest, 1.01f);
  EXPECT_GT(highest - lowest, 0.05f);  // there is a visible grain
}

// Every texel of a sampled 512 by 512 wood texture has alpha 1 and lies on
// the line from light to dark wood, at a position v within 0 to 1.
TEST(WoodTexel, EveryTexelLiesBetweenLightAndDarkWood) {
  const int size = 512;
  float lowest = 1.0f, highest = 0.0f;
  for (int j = 0; j < size; ++j) {
    for (int i = 0; i < size; ++i) {
      const Color4 texel = WoodTexel(Centre(i, size), Centre(j, size));
      ASSERT_EQ(texel.a, 1.0f) << "column " << i << ", row " << j;
      const float v = (texel.r - kWoodLight.r) / (kWoodDark.r - kWoodLight.r);
      ASSERT_GE(v, -1e-6f) << "column " << i << ", row " << j;
      ASSERT_LE(v, 1.0f + 1e-6f) << "column " << i << ", row " << j;
      ASSERT_NEAR(texel.g, kWoodLight.g + (kWoodDark.g - kWoodLight.g) * v, 1e-5f);
      ASSERT_NEAR(texel.b, kWoodLight.b + (kWoodDark.b - kWoodLight.b) * v, 1e-5f);
      lowest = std::fmin(lowest, v);
      highest = std::fmax(highest, v);
    }
  }
  // Both ends are reached: light wood and fully dark rings.
  EXPECT_NEAR(lowest, 0.0f, 1e-6f);
  EXPECT_NEAR(highest, 1.0f, 1e-6f);
}

// Where s and t are whole multiples of 1/4, x = 4s and y = 4t are whole
// numbers, every noise term samples a lattice point and is 0, and the rings
// alone set the colour: p = (x + 5, -1, y + 2), and with the unit axis
// a = (1, 3, 20) / sqrt(410) the squared distance from the axis is
// r^2 = |p|^2 - (a . p)^2. Worked out by hand:
//   s = 0,   t = 0: p = (5, -1, 2), |p|^2 = 30, a . p = 42 / sqrt(410),
//     r^2 = 30 - 1764/410 = 25.69756, r = 5.069276, sin(50 r) = 0.84427,
//     ring = 0.92213, v = ring^4 = 0.72306;
//   s = 1/4, t = 0: p = (6, -1, 2), |p|^2 = 41, a . p = 43 / sqrt(410),
//     r^2 = 41 - 1849/410 = 36.49024, r = 6.040716, sin(50 r) = 0.42854,
//     ring = 0.71427, v = 0.26029.
// A wrong axis, offset, ring frequency or exponent moves v by far more
// than the tolerance (ring^2 in place of ring^4 gives 0.85 and 0.51).
TEST(WoodTexel, OnTheNoiseLatticeTheRingsAloneSetTheColour) {
  const struct {
    float s, t, v;
  } cases[] = {{0.0f, 0.0f, 0.72306f}, {0.25f, 0.0f, 0.26029f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "s " << c.s << ", t " << c.t);
    ExpectColourNear(WoodTexel(c.s, c.t), kWoodLight + (kWoodDark - kWoodLight) * c.v, 1e-3f);
  }
}

TEST(StandCircleTexel, EdgeOfTheRingAtRadius047IsOpaqueAndBeyondIsTransparent) {
  // s = 0.5 - r is exact for r near 0.47, and so is s - 0.5 = -r; a texel on
  // the axis t = 0.5 (or s = 0.5) then lies at radius r exactly.
  const Color4 red = Color4FromRGB(0xFF0000);
  const float edge = 0.47f;
  const float s = 0.5f - edge;
  ASSERT_EQ(s - 0.5f, -edge);
  ASSERT_EQ(std::sqrt((s - 0.5f) * (s - 0.5f)), edge);
  const float k_s = GrainFactor(FractalNoise2D(-edge, 0.0f, 125.0f, 3, 0.7f));
  const float k_t = GrainFactor(FractalNoise2D(0.0f, -edge, 125.0f, 3, 0.7f));
  ExpectColourNear(StandCircleTexel(s, 0.5f, red), kCream * k_s, 1e-6f);
  ExpectColourNear(StandCircleTexel(0.5f, s, red), kCream * k_t, 1e-6f);

  const float beyond = 0.5f - std::nextafter(edge, 1.0f);
  ASSERT_GT(std::sqrt((beyond - 0.5f) * (beyond - 0.5f)), edge);
  EXPECT_EQ(StandCircleTexel(beyond, 0.5f, red).a, 0.0f);
  EXPECT_EQ(StandCircleTexel(0.5f, beyond, red).a, 0.0f);
  const float inside = 0.5f - std::nextafter(edge, 0.0f);
  EXPECT_GT(StandCircleTexel(inside, 0.5f, red).a, 0.75f);
  EXPECT_GT(StandCircleTexel(0.5f, inside, red).a, 0.75f);
}

TEST(StandCircleTexel, ProfileFromCentreToOutside) {
  const Color4 inner = Color4FromRGB(0x0000FF);
  const struct {
    float r;
    Color4 expected;
  } cases[] = {
      {0.0f, inner},
      {0.2f, inner},
      {0.28f, kCream + (inner - kCream) * 0.32f},  // 1/32 wide blend
      {0.32f, kCream},
      {0.36f, kCream + (kOrange - kCream) * 0.32f},
      {0.41f, kOrange},
      {0.46f, kCream + (kOrange - kCream) * 0.32f},
  };
  for (const auto& c : cases) {
    // Along the diagonal s = t, the point at radius r.
    const float offset = c.r / std::sqrt(2.0f);
    const float s = 0.5f + offset;
    const float k = GrainFactor(FractalNoise2D(s - 0.5f, s - 0.5f, 125.0f, 3, 0.7f));
    SCOPED_TRACE(c.r);
    ExpectColourNear(StandCircleTexel(s, s, inner), c.expected * k, 2e-4f);
  }
}

// The generators of the five circle textures, with their centre colours.
struct CircleCase {
  const char* name;
  TexelFunction generator;
  uint32_t centre;
};

const CircleCase kCircles[] = {
    {"neutral", NeutralCircleTexel, 0xFEFAE4}, {"red", RedCircleTexel, 0xFF0000},
    {"green", GreenCircleTexel, 0x00FF00},     {"blue", BlueCircleTexel, 0x0000FF},
    {"yellow", YellowCircleTexel, 0xFFFF00},
};

TEST(CircleTexels, EachWrapsTheStandCircleWithItsCentreColour) {
  for (const CircleCase& circle : kCircles) {
    SCOPED_TRACE(circle.name);
    for (float s : {0.5f, 0.3f, 0.1f, 0.03f, 0.9f}) {
      for (float t : {0.5f, 0.45f, 0.2f, 0.95f}) {
        const Color4 expected = StandCircleTexel(s, t, Color4FromRGB(circle.centre));
        const Color4 actual = circle.generator(s, t);
        EXPECT_EQ(actual.r, expected.r);
        EXPECT_EQ(actual.g, expected.g);
        EXPECT_EQ(actual.b, expected.b);
        EXPECT_EQ(actual.a, expected.a);
      }
    }
    const float k = GrainFactor(FractalNoise2D(0.0f, 0.0f, 125.0f, 3, 0.7f));
    ExpectColourNear(circle.generator(0.5f, 0.5f), Color4FromRGB(circle.centre) * k, 1e-6f);
  }
}

// At 32 by 32 the outermost rows and columns have their centres beyond
// r = 0.48; every texel outside r = 0.47 is transparent, every one inside
// is not.
TEST(CircleTexels, OutsideOfTheRingIsTransparentAt32By32) {
  for (const CircleCase& circle : kCircles) {
    SCOPED_TRACE(circle.name);
    std::vector<unsigned char> pixels;
    ASSERT_TRUE(SampleTexels(32, 32, circle.generator, pixels));
    for (int j = 0; j < 32; ++j) {
      for (int i = 0; i < 32; ++i) {
        const unsigned char alpha = pixels[(j * 32 + i) * 4 + 3];
        const float x = Centre(i, 32) - 0.5f, y = Centre(j, 32) - 0.5f;
        if (i == 0 || j == 0 || i == 31 || j == 31 || std::sqrt(x * x + y * y) > 0.47f) {
          EXPECT_EQ(alpha, 0) << "column " << i << ", row " << j;
        } else {
          EXPECT_GE(alpha, 190) << "column " << i << ", row " << j;
        }
      }
    }
  }
}

// Meaningless coordinates give meaningless colours, but safely: no crash,
// no read outside a table (run under the sanitizers), no infinite colour.
TEST(Texels, NonFiniteCoordinatesAreSafe) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float max = std::numeric_limits<float>::max();
  const TexelFunction generators[] = {PaperTexel, WoodTexel, NeutralCircleTexel, RedCircleTexel};
  for (TexelFunction generator : generators) {
    for (float bad : {inf, -inf, nan, max, -max, 1e20f}) {
      const Color4 a = generator(bad, 0.5f);
      const Color4 b = generator(0.5f, bad);
      const Color4 c = generator(bad, bad);
      EXPECT_TRUE(std::isnan(a.r) || std::isfinite(a.r));
      EXPECT_TRUE(std::isnan(b.g) || std::isfinite(b.g));
      EXPECT_TRUE(std::isnan(c.b) || std::isfinite(c.b));
    }
  }
}
