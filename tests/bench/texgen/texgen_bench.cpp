// Noise and start-up texture sampling, each beside stb_perlin_noise3 doing
// the same amount of noise work, in one run:
//   BM_Noise3D            vs BM_StbPerlinNoise3: time per call at arbitrary points
//   BM_StartupTextures/<path> vs BM_StbStartupNoiseCalls: all seven start-up
//                            textures, on each sampling path this processor
//                            runs, against the 4,668,416 stb calls that their
//                            noise amounts to, at the same coordinates.

#include <benchmark/benchmark.h>

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "texgen/noise.h"
#include "texgen/texel_sampling.h"
#include "texgen/texels.h"

namespace {

struct StartupTexture {
  TexelFunction generator;
  int size;
};

const StartupTexture kStartupTextures[] = {
    {PaperTexel, 256},      {WoodTexel, 512},      {NeutralCircleTexel, 32}, {RedCircleTexel, 32},
    {GreenCircleTexel, 32}, {BlueCircleTexel, 32}, {YellowCircleTexel, 32},
};

// Noise calls of the start-up textures: three octaves a paper texel, 4 x 3
// for the wood's vector form and 5 for its blotches, three a circle texel.
constexpr int64_t kStartupNoiseCalls = 256 * 256 * 3 + 512 * 512 * 17 + 5 * 32 * 32 * 3;

std::vector<Vector3> RandomPoints() {
  std::mt19937 random(12345);
  std::uniform_real_distribution<float> coordinate(-256.0f, 256.0f);
  std::vector<Vector3> points(4096);
  for (Vector3& p : points) p = {coordinate(random), coordinate(random), coordinate(random)};
  return points;
}

const std::vector<Vector3> kPoints = RandomPoints();

void BM_Noise3D(benchmark::State& state) {
  for (auto _ : state) {
    float sum = 0.0f;
    for (const Vector3& p : kPoints) sum += Noise3D(p.x, p.y, p.z);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kPoints.size()));
}
BENCHMARK(BM_Noise3D);

void BM_StbPerlinNoise3(benchmark::State& state) {
  for (auto _ : state) {
    float sum = 0.0f;
    for (const Vector3& p : kPoints) sum += stb_perlin_noise3(p.x, p.y, p.z, 0, 0, 0);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kPoints.size()));
}
BENCHMARK(BM_StbPerlinNoise3);

// One run a sampling path this processor can run, named after it.
void BM_StartupTextures(benchmark::State& state, SamplingPath path) {
  std::vector<unsigned char> pixels;
  for (auto _ : state) {
    for (const StartupTexture& texture : kStartupTextures) {
      SampleTexelsOn(path, texture.size, texture.size, texture.generator, pixels);
      benchmark::DoNotOptimize(pixels.data());
    }
  }
  state.counters["noise_calls"] = static_cast<double>(kStartupNoiseCalls);
}

const bool kStartupTexturesRegistered = [] {
  for (SamplingPath path : RunnableSamplingPaths()) {
    const std::string name = std::string("BM_StartupTextures/") + SamplingPathName(path);
    benchmark::RegisterBenchmark(name.c_str(), BM_StartupTextures, path)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

// stb's noise summed over octaves at the coordinates the textures use.
float StbOctaves(float x, float y, float z, int octaves, int64_t& calls) {
  float sum = 0.0f;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += stb_perlin_noise3(x, y, z, 0, 0, 0);
    x *= 2.0f;
    y *= 2.0f;
  }
  calls += octaves;
  return sum;
}

void BM_StbStartupNoiseCalls(benchmark::State& state) {
  int64_t calls = 0;
  for (auto _ : state) {
    calls = 0;
    float sum = 0.0f;
    for (int j = 0; j < 256; ++j) {
      for (int i = 0; i < 256; ++i) {
        sum += StbOctaves((i + 0.5f) / 256 * 1000, (j + 0.5f) / 256 * 1000, 0.0f, 3, calls);
      }
    }
    for (int j = 0; j < 512; ++j) {
      for (int i = 0; i < 512; ++i) {
        const float x = 4.0f * (i + 0.5f) / 512, y = 4.0f * (j + 0.5f) / 512;
        for (int layer = 0; layer < 3; ++layer)
          sum += StbOctaves(x, y, static_cast<float>(layer), 4, calls);
        sum += StbOctaves(x * 10, y * 10, 0.0f, 5, calls);
      }
    }
    for (int circle = 0; circle < 5; ++circle) {
      for (int j = 0; j < 32; ++j) {
        for (int i = 0; i < 32; ++i) {
          sum += StbOctaves(((i + 0.5f) / 32 - 0.5f) * 125, ((j + 0.5f) / 32 - 0.5f) * 125, 0.0f, 3,
                            calls);
        }
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["noise_calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_StbStartupNoiseCalls)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
