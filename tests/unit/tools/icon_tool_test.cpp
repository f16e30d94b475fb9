// Runs the icon tool (its path comes from the build as ICON_TOOL_PATH) and
// reads back what it wrote.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "texgen/board_icon.h"

namespace {

// Each test gets its own fresh directory under /tmp, and every path the tool is given lies inside
// it, so files from one test never reach another.
class IconTool : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing six X characters in place, so the pattern must be a writable
    // array, and directory_ is copied from it only after the call succeeds.
    char pattern[] = "/tmp/icon-tool-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
  }
  void TearDown() override {
    // Removes the directory together with whatever the tool wrote there; a nonzero shell status
    // fails the test.
    const std::string command = "rm -rf '" + directory_ + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
  // Runs the tool with a shell-quoted argument string; returns its status.
  int Run(const std::string& arguments) {
    // Arguments are pasted into the command as they are, so callers quote paths themselves;
    // standard output is discarded and standard error goes to err inside the test directory.
    const std::string command = std::string("'") + ICON_TOOL_PATH + "' " + arguments +
                                " >/dev/null 2>'" + directory_ + "/err'";
    const int raw = std::system(command.c_str());
    // A tool killed by a signal yields -1, which no expected status equals.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::string directory_;
};

}  // namespace

TEST_F(IconTool, WritesTheComposedIconTopRowFirst) {
  const std::string path = directory_ + "/icon.png";
  // The arguments are SIZE then FILE, so 48 asks for a 48 by 48 icon.
  ASSERT_EQ(Run("48 '" + path + "'"), 0);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << image.message;
  ASSERT_EQ(image.width, 48u);
  ASSERT_EQ(image.height, 48u);
  // Reading back as RGBA gives the same 4-byte layout that ComposeBoardIcon produces, so the two
  // buffers can be compared byte for byte.
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> read(PNG_IMAGE_SIZE(image));
  ASSERT_NE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr), 0) << image.message;
  std::vector<unsigned char> composed;
  ASSERT_TRUE(ComposeBoardIcon(48, composed));
  // Equal buffers show that the file's top row is the first row ComposeBoardIcon fills, with no
  // flip.
  EXPECT_EQ(read, composed);
}

// Sizes outside 1 to 1024, text after the digits, a missing or extra argument and an empty file
// name all give status 2. A file in a missing directory passes these checks but cannot be opened,
// so it gives status 1.
TEST_F(IconTool, RefusesBadArgumentsAndWritesNothing) {
  const std::string path = "'" + directory_ + "/icon.png'";
  const struct {
    std::string arguments;
    int status;
  } cases[] = {
      {"", 2},
      {"48", 2},
      {"0 " + path, 2},
      {"1025 " + path, 2},
      {"12x " + path, 2},
      {"-5 " + path, 2},
      {"48 " + path + " extra", 2},
      {"48 ''", 2},
      {"48 '" + directory_ + "/missing/icon.png'", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.arguments), c.status) << c.arguments;
    // After every case icon.png must be absent, so a refused or failed run leaves no partial file.
    EXPECT_NE(access((directory_ + "/icon.png").c_str(), F_OK), 0) << c.arguments;
  }
}
