#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "texgen/texel_sampling.h"
#include "texgen/texels.h"

namespace {

// FNV-1a, 64 bits: enough to tell any change of a texture's bytes.
uint64_t Fingerprint(const std::vector<unsigned char>& bytes) {
  uint64_t hash = 14695981039346656037u;
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211u;
  }
  return hash;
}

// The seven start-up textures at their sizes, with the fingerprints of their
// RGBA bytes as the program has always made them (x86-64, arm64 and Windows
// alike).
const struct StartupTexture {
  const char* name;
  TexelFunction generator;
  int width, height;
  uint64_t fingerprint;
} kStartupTextures[] = {
    {"paper", PaperTexel, 256, 256, 0x81a76d5a3a65752fu},
    {"wood", WoodTexel, 512, 512, 0xbb51b685cbf5a403u},
    {"neutral circle", NeutralCircleTexel, 32, 32, 0xa0e7b0b43ba0d894u},
    {"red circle", RedCircleTexel, 32, 32, 0xec980dde8cc767c0u},
    {"green circle", GreenCircleTexel, 32, 32, 0x6469d2cf4ac7210au},
    {"blue circle", BlueCircleTexel, 32, 32, 0x5ba69562ba74e21eu},
    {"yellow circle", YellowCircleTexel, 32, 32, 0x6fc37f0e05c7ec48u},
};

}  // namespace

TEST(StartupTextures, KeepTheirRecordedBytes) {
  for (const StartupTexture& texture : kStartupTextures) {
    std::vector<unsigned char> pixels;
    ASSERT_TRUE(SampleTexels(texture.width, texture.height, texture.generator, pixels));
    EXPECT_EQ(Fingerprint(pixels), texture.fingerprint) << texture.name;
  }
}
