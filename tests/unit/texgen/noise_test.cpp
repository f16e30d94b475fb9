#include "texgen/noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "texgen/noise_kernels.h"

namespace {

// Random points with coordinates on a 1/64 grid: adding 256 to such a
// coordinate is exact, so shifted points have bit-identical fractions.
std::vector<Vector3> GridPoints(unsigned seed, int count) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> steps(-300 * 64, 300 * 64);
  std::vector<Vector3> points;
  for (int i = 0; i < count; ++i) {
    points.push_back({static_cast<float>(steps(random)) / 64.0f,
                      static_cast<float>(steps(random)) / 64.0f,
                      static_cast<float>(steps(random)) / 64.0f});
  }
  return points;
}

// Arbitrary float points over the range the textures use and beyond.
std::vector<Vector3> RandomPoints(unsigned seed, int count, float range) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> coordinate(-range, range);
  std::vector<Vector3> points;
  for (int i = 0; i < count; ++i) {
    points.push_back({coordinate(random), coordinate(random), coordinate(random)});
  }
  return points;
}

// A product rounded to float before anything is added to it. Written plainly,
// a * b + c may be contracted into one fused multiply-add, which skips that
// rounding, whenever the build allows it (-ffp-contract=fast, GNU modes); the
// volatile store keeps the reference to the algorithm as written.
float Product(float a, float b) {
  volatile float product = a * b;
  return product;
}

// The algorithm as written, one corner at a time, for comparison with the
// library's shared-work forms.
float Fade(float t) { return t * t * t * (Product(t, Product(t, 6.0f) - 15.0f) + 10.0f); }

float Lerp(float t, float a, float b) { return a + Product(t, b - a); }

float Grad(int hash, float x, float y, float z) {
  const int h = hash & 15;
  const float u = h < 8 ? x : y;
  const float v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
  return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

float ReferenceNoise(float x, float y, float z) {
  const int32_t* p = g_noise_permutation;
  const int X = static_cast<int>(std::floor(x)) & 255, Y = static_cast<int>(std::floor(y)) & 255,
            Z = static_cast<int>(std::floor(z)) & 255;
  x -= std::floor(x);
  y -= std::floor(y);
  z -= std::floor(z);
  const float u = Fade(x), v = Fade(y), w = Fade(z);
  const int A = p[X] + Y, AA = p[A] + Z, AB = p[A + 1] + Z;
  const int B = p[X + 1] + Y, BA = p[B] + Z, BB = p[B + 1] + Z;
  return Lerp(
      w,
      Lerp(v, Lerp(u, Grad(p[AA], x, y, z), Grad(p[BA], x - 1, y, z)),
           Lerp(u, Grad(p[AB], x, y - 1, z), Grad(p[BB], x - 1, y - 1, z))),
      Lerp(v, Lerp(u, Grad(p[AA + 1], x, y, z - 1), Grad(p[BA + 1], x - 1, y, z - 1)),
           Lerp(u, Grad(p[AB + 1], x, y - 1, z - 1), Grad(p[BB + 1], x - 1, y - 1, z - 1))));
}

// Points over the range the textures use and far beyond, arbitrary floats
// and grid points with exact fractions.
std::vector<Vector3> BitExactPoints() {
  std::vector<Vector3> points;
  for (float range : {1.0f, 300.0f, 5000.0f}) {
    const std::vector<Vector3> random = RandomPoints(8, 30000, range);
    points.insert(points.end(), random.begin(), random.end());
  }
  const std::vector<Vector3> grid = GridPoints(9, 30000);
  points.insert(points.end(), grid.begin(), grid.end());
  return points;
}

struct OctaveSetting {
  float scale;
  int octaves;
  float persistence;
};

const OctaveSetting kOctaveSettings[] = {
    // The textures' settings, then octave counts that fill the four-wide
    // steps differently.
    {1000.0f, 3, 0.7f}, {125.0f, 3, 0.7f}, {1.0f, 4, 0.2f}, {10.0f, 5, 0.9f},
    {7.0f, 1, 0.5f},    {3.0f, 2, 0.5f},   {2.0f, 8, 0.6f}, {0.5f, 9, 1.3f},
};

// Whole-number layers, then one between layers for the general path.
const float kLayers[] = {0.0f, 1.0f, 2.0f, -3.0f, 255.0f, 300.0f, 0.5f};

}  // namespace

TEST(NoisePermutation, HoldsTheReferenceTableTwice) {
  const int32_t begin[] = {151, 160, 137, 91, 90, 15, 131, 13, 201, 95};
  const int32_t end[] = {215, 61, 156, 180};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(g_noise_permutation[i], begin[i]) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g_noise_permutation[252 + i], end[i]) << i;

  std::vector<int32_t> sorted(g_noise_permutation, g_noise_permutation + 256);
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 256; ++i) ASSERT_EQ(sorted[i], i);
  for (int i = 0; i < 256; ++i)
    EXPECT_EQ(g_noise_permutation[256 + i], g_noise_permutation[i]) << i;
}

TEST(Noise3D, IsZeroAtEveryLatticePoint) {
  for (const Vector3& p : GridPoints(1, 2000)) {
    const Vector3 lattice{std::floor(p.x), std::floor(p.y), std::floor(p.z)};
    EXPECT_EQ(Noise3D(lattice.x, lattice.y, lattice.z), 0.0f)
        << lattice.x << ", " << lattice.y << ", " << lattice.z;
  }
}

TEST(Noise3D, RepeatsEvery256InEachCoordinate) {
  int nonzero = 0;
  for (const Vector3& p : GridPoints(2, 2000)) {
    const float value = Noise3D(p.x, p.y, p.z);
    if (value != 0.0f) ++nonzero;
    EXPECT_EQ(Noise3D(p.x + 256.0f, p.y, p.z), value);
    EXPECT_EQ(Noise3D(p.x, p.y - 256.0f, p.z), value);
    EXPECT_EQ(Noise3D(p.x, p.y, p.z + 512.0f), value);
  }
  EXPECT_GT(nonzero, 1000);
}

TEST(Noise3D, NegativeCoordinateLiesInTheCellOfItsFloor) {
  // x = -0.25 lies in cell 255 with fraction 0.75, as 255.75 does; the same
  // holds for y and z.
  for (const Vector3& p : GridPoints(3, 500)) {
    const float x = p.x - std::floor(p.x), y = p.y - std::floor(p.y), z = p.z - std::floor(p.z);
    EXPECT_EQ(Noise3D(-0.25f, y, z), Noise3D(255.75f, y, z));
    EXPECT_EQ(Noise3D(x, -0.25f, z), Noise3D(x, 255.75f, z));
    EXPECT_EQ(Noise3D(x, y, -0.25f), Noise3D(x, y, 255.75f));
  }
  EXPECT_NE(Noise3D(-0.25f, 0.5f, 0.5f), Noise3D(0.75f, 0.5f, 0.5f));
}

// Values worked out by hand from the algorithm. Grad by the low four bits h
// of the hash:
//   h:  0  x+y   1 -x+y   2  x-y   3 -x-y   4  x+z   5 -x+z   6  x-z   7 -x-z
//       8  y+z   9 -y+z  10  y-z  11 -y-z  12  y+x  13 -y+x  14  y-x  15 -y-x
// Fade(0.5) = 0.5, Fade(0.25) = 0.25^3 * (0.25 * (1.5 - 15) + 10)
// = 0.015625 * 6.625 = 0.103515625, Fade(0) = 0. Every step is exact in float.
struct KnownNoise {
  float x, y, z;
  float expected;
};

TEST(Noise3D, MatchesValuesWorkedOutByHand) {
  const KnownNoise cases[] = {
      // (0.5, 0.5, 0.5): cells 0 0 0, fractions 0.5, u = v = w = 0.5.
      // A = p[0] + 0 = 151, AA = p[151] = 17, AB = p[152] = 182;
      // B = p[1] + 0 = 160, BA = p[160] = 119, BB = p[161] = 248.
      // c000 p[17] = 36 (h 4)  x+z at ( .5,  .5,  .5) =  1
      // c100 p[119] = 86 (h 6) x-z at (-.5,  .5,  .5) = -1
      // c010 p[182] = 108 (h 12) y+x at ( .5, -.5,  .5) =  0
      // c110 p[248] = 128 (h 0)  x+y at (-.5, -.5,  .5) = -1
      // c001 p[18] = 103 (h 7)  -x-z at ( .5,  .5, -.5) =  0
      // c101 p[120] = 164 (h 4)  x+z at (-.5,  .5, -.5) = -1
      // c011 p[183] = 110 (h 14) y-x at ( .5, -.5, -.5) = -1
      // c111 p[249] = 195 (h 3) -x-y at (-.5, -.5, -.5) =  1
      // x lerps: 0, -0.5, -0.5, 0; y lerps: -0.25, -0.25; result -0.25.
      {0.5f, 0.5f, 0.5f, -0.25f},
      // (1.25, 2.5, 0): cells 1 2 0, fractions 0.25 0.5 0, u = 0.103515625,
      // v = 0.5, w = 0, so only the z = 0 corners count.
      // A = p[1] + 2 = 162, AA = p[162] = 152, AB = p[163] = 2;
      // B = p[2] + 2 = 139, BA = p[139] = 126, BB = p[140] = 255.
      // c000 p[152] = 182 (h 6)  x-z at ( .25,  .5, 0) =  0.25
      // c100 p[126] = 3 (h 3)   -x-y at (-.75,  .5, 0) =  0.25
      // c010 p[2] = 137 (h 9)   -y+z at ( .25, -.5, 0) =  0.5
      // c110 p[255] = 180 (h 4)  x+z at (-.75, -.5, 0) = -0.75
      // x lerps: 0.25 + u * 0 = 0.25; 0.5 + u * -1.25 = 0.37060546875;
      // y lerp: 0.25 + 0.5 * 0.12060546875 = 0.310302734375.
      {1.25f, 2.5f, 0.0f, 0.310302734375f},
      // (-0.5, 0.25, 1.5): cells 255 0 1, fractions 0.5 0.25 0.5,
      // u = 0.5, v = 0.103515625, w = 0.5.
      // A = p[255] + 0 = 180, AA = p[180] + 1 = 20, AB = p[181] + 1 = 99;
      // B = p[256] + 0 = 151, BA = p[151] + 1 = 18, BB = p[152] + 1 = 183.
      // c000 p[20] = 69 (h 5)   -x+z at ( .5,  .25,  .5) =  0
      // c100 p[18] = 103 (h 7)  -x-z at (-.5,  .25,  .5) =  0
      // c010 p[99] = 161 (h 1)  -x+y at ( .5, -.75,  .5) = -1.25
      // c110 p[183] = 110 (h 14) y-x at (-.5, -.75,  .5) = -0.25
      // c001 p[21] = 142 (h 14)  y-x at ( .5,  .25, -.5) = -0.25
      // c101 p[19] = 30 (h 14)   y-x at (-.5,  .25, -.5) =  0.75
      // c011 p[100] = 1 (h 1)   -x+y at ( .5, -.75, -.5) = -1.25
      // c111 p[184] = 79 (h 15) -y-x at (-.5, -.75, -.5) =  1.25
      // x lerps: 0, -0.75, 0.25, 0;
      // y lerps: 0 + v * -0.75 = -0.07763671875, 0.25 + v * -0.25 = 0.22412109375;
      // z lerp: -0.07763671875 + 0.5 * 0.3017578125 = 0.0732421875.
      {-0.5f, 0.25f, 1.5f, 0.0732421875f},
  };
  for (const KnownNoise& c : cases) {
    EXPECT_FLOAT_EQ(Noise3D(c.x, c.y, c.z), c.expected) << c.x << ", " << c.y << ", " << c.z;
    // The fractal sum over one octave takes its whole-number-z path here.
    EXPECT_FLOAT_EQ(FractalNoise(c.x, c.y, 1, 0.5f, c.z), c.expected);
  }
}

TEST(Noise3D, EqualsTheAlgorithmComputedCornerByCorner) {
  for (const Vector3& p : BitExactPoints()) {
    ASSERT_EQ(Noise3D(p.x, p.y, p.z), ReferenceNoise(p.x, p.y, p.z))
        << p.x << ", " << p.y << ", " << p.z;
  }
}

TEST(FractalNoise, AveragesOctavesWeightedByAmplitude) {
  // Two octaves, persistence 0.5, at (0.25, 0.25, 0) and (0.5, 0.5, 0).
  // (0.25, 0.25, 0): cells 0 0 0, u = v = 0.103515625, w = 0; A, B, AA, AB,
  // BA, BB as at (0.5, 0.5, 0.5) above.
  //   c000 (h 4)  x+z at ( .25,  .25, 0) =  0.25
  //   c100 (h 6)  x-z at (-.75,  .25, 0) = -0.75
  //   c010 (h 12) y+x at ( .25, -.75, 0) = -0.5
  //   c110 (h 0)  x+y at (-.75, -.75, 0) = -1.5
  //   x lerps: 0.25 + u * -1 = 0.146484375, -0.5 + u * -1 = -0.603515625;
  //   y lerp: 0.146484375 + v * -0.75 = 0.06884765625.
  // (0.5, 0.5, 0): u = v = 0.5; corners 0.5, -0.5, 0, -1; x lerps 0, -0.5;
  //   y lerp -0.25.
  // Mean: (0.06884765625 + 0.5 * -0.25) / 1.5 = -0.05615234375 / 1.5.
  const float expected = -0.05615234375f / 1.5f;
  EXPECT_FLOAT_EQ(FractalNoise(0.25f, 0.25f, 2, 0.5f, 0.0f), expected);
  EXPECT_FLOAT_EQ(FractalNoise2D(0.125f, 0.125f, 2.0f, 2, 0.5f), expected);
}

TEST(FractalNoise, OneOctaveIsTheNoiseItselfForAnyPersistence) {
  for (const Vector3& p : RandomPoints(4, 1000, 300.0f)) {
    const float noise = Noise3D(p.x, p.y, p.z);
    for (float persistence : {0.2f, 0.7f, 1.0f, 3.0f}) {
      EXPECT_EQ(FractalNoise(p.x, p.y, 1, persistence, p.z), noise);
    }
  }
}

TEST(FractalNoise, WithoutOctavesIsZero) {
  EXPECT_EQ(FractalNoise(0.3f, 0.7f, 0, 0.5f, 0.0f), 0.0f);
  EXPECT_EQ(FractalNoise(0.3f, 0.7f, -4, 0.5f, 1.5f), 0.0f);
  EXPECT_EQ(FractalNoise2D(0.3f, 0.7f, 10.0f, 0, 0.5f), 0.0f);
  const Vector3 v = FractalNoiseVector(0.3f, 0.7f, 10.0f, 0, 0.5f);
  EXPECT_EQ(v.x, 0.0f);
  EXPECT_EQ(v.y, 0.0f);
  EXPECT_EQ(v.z, 0.0f);
}

TEST(FractalNoise2D, ScaleZeroSamplesTheOrigin) {
  for (const Vector3& p : RandomPoints(5, 100, 1000.0f)) {
    EXPECT_EQ(FractalNoise2D(p.x, p.y, 0.0f, 3, 0.7f), 0.0f);
  }
}

TEST(FractalNoiseVector, ComponentsAreTheLayersZeroOneAndTwo) {
  int all_differ = 0;
  const std::vector<Vector3> points = RandomPoints(6, 1000, 8.0f);
  for (const Vector3& p : points) {
    for (int octaves : {1, 3, 4, 5, 9}) {
      const Vector3 v = FractalNoiseVector(p.x, p.y, 1.5f, octaves, 0.2f);
      const float x = p.x * 1.5f, y = p.y * 1.5f;
      EXPECT_EQ(v.x, FractalNoise(x, y, octaves, 0.2f, 0.0f));
      EXPECT_EQ(v.y, FractalNoise(x, y, octaves, 0.2f, 1.0f));
      EXPECT_EQ(v.z, FractalNoise(x, y, octaves, 0.2f, 2.0f));
      if (v.x != v.y && v.y != v.z && v.x != v.z) ++all_differ;
    }
  }
  EXPECT_GT(all_differ, 4950);
}

// FractalNoise and FractalNoiseVector compute whole-number z layers on a
// path of their own, several octaves and layers at once; it must give what
// the algorithm gives one noise call at a time, summed in the same order.
TEST(FractalNoise, WholeNumberLayersMatchTheGeneralNoise) {
  for (const Vector3& p : RandomPoints(7, 4000, 4.0f)) {
    for (const OctaveSetting& setting : kOctaveSettings) {
      const float x = p.x * setting.scale, y = p.y * setting.scale;
      for (float z : kLayers) {
        float total = 0.0f, amplitude = 1.0f, weight = 0.0f, ox = x, oy = y;
        for (int octave = 0; octave < setting.octaves; ++octave) {
          total += Product(ReferenceNoise(ox, oy, z), amplitude);
          weight += amplitude;
          ox *= 2.0f;
          oy *= 2.0f;
          amplitude *= setting.persistence;
        }
        const float expected = total / weight;
        EXPECT_EQ(FractalNoise(x, y, setting.octaves, setting.persistence, z), expected)
            << x << ", " << y << ", " << z;
        if (z == 0.0f) {
          EXPECT_EQ(FractalNoise2D(p.x, p.y, setting.scale, setting.octaves, setting.persistence),
                    expected);
        }
      }
    }
  }
}

TEST(Noise3D, CoordinatesBeyondTheIntegerRangeLieOnTheirCell) {
  // From 2^24 up every float is whole, so the fraction is 0; from 2^31 up
  // every float is a multiple of 256, so the cell is 0.
  const float y = 0.375f, z = 0.625f;
  EXPECT_EQ(Noise3D(16777222.0f, y, z), Noise3D(6.0f, y, z));
  EXPECT_EQ(Noise3D(2147483520.0f, y, z), Noise3D(128.0f, y, z));  // 2^31 - 128
  EXPECT_EQ(Noise3D(-2147483520.0f, y, z), Noise3D(128.0f, y, z));
  for (float huge : {2147483648.0f, -2147483648.0f, 3.0e9f, -1.0e20f, 1.0e30f,
                     std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()}) {
    EXPECT_EQ(Noise3D(huge, y, z), Noise3D(0.0f, y, z)) << huge;
    EXPECT_EQ(Noise3D(y, huge, z), Noise3D(y, 0.0f, z)) << huge;
    EXPECT_EQ(Noise3D(y, z, huge), Noise3D(y, z, 0.0f)) << huge;
  }
}

TEST(Noise3D, NonFiniteCoordinatesGiveNaN) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float bad : {inf, -inf, nan}) {
    EXPECT_TRUE(std::isnan(Noise3D(bad, 0.5f, 0.5f)));
    EXPECT_TRUE(std::isnan(Noise3D(0.5f, bad, 0.5f)));
    EXPECT_TRUE(std::isnan(Noise3D(0.5f, 0.5f, bad)));
    EXPECT_TRUE(std::isnan(FractalNoise(bad, 0.5f, 3, 0.7f, 0.0f)));
    EXPECT_TRUE(std::isnan(FractalNoise(0.5f, 0.5f, 3, 0.7f, bad)));
    EXPECT_TRUE(std::isnan(FractalNoise2D(0.5f, bad, 10.0f, 3, 0.7f)));
    EXPECT_TRUE(std::isnan(FractalNoiseVector(bad, 0.5f, 1.0f, 4, 0.2f).z));
  }
}

// Where the compiler has no vector extensions the noise runs on plain lanes
// of four; built here on purpose, it must give the same bits as the path
// this build uses, over the same points as the bit-exact tests above.
TEST(NoisePlainLanes, GiveTheSameBitsAsTheNativeLanes) {
  typedef NoiseKernels<PlainLanes> Plain;
  const auto same = [](float plain, float native) {
    return (std::isnan(plain) && std::isnan(native)) ||
           std::memcmp(&plain, &native, sizeof plain) == 0;
  };
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<Vector3> points = BitExactPoints();
  points.insert(points.end(), {{-0.25f, 0.5f, 255.75f},
                               {2147483648.0f, -3.0e9f, 0.5f},
                               {inf, 0.5f, 0.5f},
                               {0.5f, std::numeric_limits<float>::quiet_NaN(), -inf}});
  for (const Vector3& p : points) {
    ASSERT_PRED2(same, Plain::Noise3D(p.x, p.y, p.z), Noise3D(p.x, p.y, p.z))
        << p.x << ", " << p.y << ", " << p.z;
  }
  for (const Vector3& p : RandomPoints(7, 4000, 4.0f)) {
    for (const OctaveSetting& setting : kOctaveSettings) {
      const float x = p.x * setting.scale, y = p.y * setting.scale;
      for (float z : kLayers) {
        ASSERT_PRED2(same, Plain::FractalNoise(x, y, setting.octaves, setting.persistence, z),
                     FractalNoise(x, y, setting.octaves, setting.persistence, z))
            << x << ", " << y << ", " << z;
      }
      const Vector3 plain =
          Plain::FractalNoiseVector(p.x, p.y, setting.scale, setting.octaves, setting.persistence);
      const Vector3 native =
          FractalNoiseVector(p.x, p.y, setting.scale, setting.octaves, setting.persistence);
      ASSERT_PRED2(same, plain.x, native.x);
      ASSERT_PRED2(same, plain.y, native.y);
      ASSERT_PRED2(same, plain.z, native.z);
    }
  }
}
