// The window icon's property data.
#include "platform/window_icon.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "texgen/board_icon.h"

TEST(NetWmIcon, ImageIsSizeThenArgbPixelsTopRowFirst) {
  const std::vector<unsigned char> rgba = {
      0x11, 0x22, 0x33, 0xff,  0x80, 0x00, 0x01, 0x7f,  // top row
      0x00, 0x00, 0x00, 0x00,  0xff, 0xff, 0xff, 0xff,
  };
  std::vector<unsigned long> icon = {7};  // appended to, not replaced
  ASSERT_TRUE(AppendNetWmIconImage(2, rgba, icon));
  // Opaque pixels have the top bit of 32 set; as C long that must not spill
  // into the upper half of a 64-bit value.
  EXPECT_EQ(icon, (std::vector<unsigned long>{7, 2, 2, 0xff112233ul, 0x7f800001ul, 0x00000000ul,
                                              0xfffffffful}));
}

TEST(NetWmIcon, RejectsSizesThatDoNotMatchThePixels) {
  const struct {
    int size;
    std::size_t bytes;
  } cases[] = {{0, 0}, {-1, 4}, {2, 12}, {2, 20}, {1, 3}, {INT_MIN, 16}};
  for (const auto& c : cases) {
    std::vector<unsigned long> icon = {1, 1, 5};
    EXPECT_FALSE(AppendNetWmIconImage(c.size, std::vector<unsigned char>(c.bytes), icon))
        << c.size << " by " << c.size << " from " << c.bytes << " bytes";
    EXPECT_EQ(icon, (std::vector<unsigned long>{1, 1, 5})) << "left as it was";
  }
}

TEST(NetWmIcon, HoldsTheBoardIconInEveryInstalledSize) {
  const std::vector<unsigned long> icon = MakeNetWmIcon();
  std::size_t at = 0;
  for (int size : kWindowIconSizes) {
    ASSERT_LE(at + 2, icon.size()) << "no image of " << size;
    EXPECT_EQ(icon[at], static_cast<unsigned long>(size));
    EXPECT_EQ(icon[at + 1], static_cast<unsigned long>(size));
    std::vector<unsigned char> rgba;
    ASSERT_TRUE(ComposeBoardIcon(size, rgba));
    // Spot checks: the corners and the centre, same pixels as the icon files.
    for (std::size_t pixel : {std::size_t{0}, std::size_t(size) - 1,
                              std::size_t(size) * (size / 2) + size / 2,
                              std::size_t(size) * size - 1}) {
      const unsigned char* p = &rgba[pixel * 4];
      EXPECT_EQ(icon[at + 2 + pixel],
                0xff000000ul | static_cast<unsigned long>(p[0]) << 16 | p[1] << 8 | p[2])
          << "size " << size << ", pixel " << pixel;
    }
    at += 2 + static_cast<std::size_t>(size) * size;
  }
  EXPECT_EQ(at, icon.size()) << "nothing after the last image";
}
