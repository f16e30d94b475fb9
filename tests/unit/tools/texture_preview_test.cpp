// Runs the texture-preview tool (its path comes from the build as
// TEXTURE_PREVIEW_PATH) into a temporary directory and reads back its PNGs.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "texgen/texel_sampling.h"
#include "texgen/texels.h"

namespace {

// The exit status of one tool run, together with everything the tool wrote to standard error.
struct ToolRun {
  int status;
  std::string err;
};

// Runs the tool with a shell-quoted argument string, capturing stderr.
ToolRun RunPreview(const std::string& arguments, const std::string& scratch) {
  // Standard error is captured in a file inside scratch, read back, then deleted. This keeps the
  // directory holding only what the tool wrote.
  const std::string err_path = scratch + "/stderr.txt";
  const std::string command = std::string("'") + TEXTURE_PREVIEW_PATH + "' " + arguments +
                              " >/dev/null 2>'" + err_path + "'";
  const int raw = std::system(command.c_str());
  std::ifstream err_file(err_path);
  std::stringstream err;
  err << err_file.rdbuf();
  std::remove(err_path.c_str());
  // The status is -1 when the tool did not exit normally, for example when a signal killed it.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, err.str()};
}

class TexturePreview : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/texture-preview-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
  }
  void TearDown() override {
    // If mkdtemp failed, the ASSERT in SetUp returned before directory_ was set, so there is
    // nothing to remove.
    if (!directory_.empty()) {
      const std::string command = "rm -rf '" + directory_ + "'";
      EXPECT_EQ(std::system(command.c_str()), 0);
    }
  }
  std::string directory_;
};

// One PNG the tool should write: its file name, the texel function that generates it, its square
// side and whether the file keeps an alpha channel.
struct Expected {
  const char* file;
  TexelFunction generator;
  int size;
  bool alpha;
};

// Paper and wood are opaque at 256 and 512 pixels; the five circles are 32 pixels with alpha.
const Expected kFiles[] = {
    {"paper.png", PaperTexel, 256, false},
    {"wood.png", WoodTexel, 512, false},
    {"circle-neutral.png", NeutralCircleTexel, 32, true},
    {"circle-red.png", RedCircleTexel, 32, true},
    {"circle-green.png", GreenCircleTexel, 32, true},
    {"circle-blue.png", BlueCircleTexel, 32, true},
    {"circle-yellow.png", YellowCircleTexel, 32, true},
};

}  // namespace

// Each image holds its sampled texture, RGB or RGBA, with the row of the
// largest t at the top.
TEST_F(TexturePreview, WritesTheSevenTexturesAsPng) {
  // The output directory doubles as scratch space; RunPreview deletes its capture file before the
  // checks below.
  const ToolRun run = RunPreview("'" + directory_ + "'", directory_);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const Expected& expected : kFiles) {
    SCOPED_TRACE(expected.file);
    const std::string path = directory_ + "/" + expected.file;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << image.message;
    EXPECT_EQ(image.width, static_cast<png_uint_32>(expected.size));
    EXPECT_EQ(image.height, static_cast<png_uint_32>(expected.size));
    // The alpha flag in the file's own format shows whether the tool wrote RGBA or RGB.
    EXPECT_EQ((image.format & PNG_FORMAT_FLAG_ALPHA) != 0, expected.alpha);
    // Converting to RGBA gives both kinds the same 4-byte layout; libpng fills alpha with 255 for
    // RGB files.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> read(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr), 0) << image.message;

    std::vector<unsigned char> sampled;
    ASSERT_TRUE(SampleTexels(expected.size, expected.size, expected.generator, sampled));
    const int row_bytes = expected.size * 4;
    for (int row = 0; row < expected.size; ++row) {
      const unsigned char* from_file = &read[row * row_bytes];
      // sampled holds the bottom row first, so image row r pairs with texel row size - 1 - r; for
      // a 32-pixel circle, image row 0 is texel row 31.
      const unsigned char* from_texels = &sampled[(expected.size - 1 - row) * row_bytes];
      for (int byte = 0; byte < row_bytes; ++byte) {
        const bool alpha_byte = byte % 4 == 3;
        // Opaque textures lose their alpha bytes in the file (bytes 3, 7, 11 and so on of each
        // row), so these must read back as 255 whatever the generator produced.
        const int want = alpha_byte && !expected.alpha ? 255 : from_texels[byte];
        // ASSERT stops at the first mismatch rather than reporting every differing byte of a
        // broken image.
        ASSERT_EQ(from_file[byte], want) << "image row " << row << ", byte " << byte;
      }
    }
  }
}

TEST_F(TexturePreview, RefusesAMissingDirectory) {
  const ToolRun run = RunPreview("'" + directory_ + "/missing'", directory_);
  // stat fails on the missing path, and the message names that path before the system's reason.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("error: cannot use " + directory_ + "/missing: "), std::string::npos)
      << run.err;
}

TEST_F(TexturePreview, RefusesAFileInPlaceOfTheDirectory) {
  const std::string file = directory_ + "/plain";
  // A plain file exists, so stat succeeds; the tool must then refuse it as not a directory.
  std::ofstream(file) << "x";
  const ToolRun run = RunPreview("'" + file + "'", directory_);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("not a directory"), std::string::npos) << run.err;
}

TEST_F(TexturePreview, ReportsAFileItCannotWrite) {
  // A directory in place of paper.png makes the first write fail, even for
  // root, whom permission bits do not stop.
  ASSERT_EQ(mkdir((directory_ + "/paper.png").c_str(), 0700), 0);
  const ToolRun run = RunPreview("'" + directory_ + "'", directory_);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("error: cannot write " + directory_ + "/paper.png: "), std::string::npos)
      << run.err;
  struct stat status;
  // wood.png must be absent, which shows the tool stops at the first failed write instead of going
  // on with the rest.
  EXPECT_NE(stat((directory_ + "/wood.png").c_str(), &status), 0);
}

TEST_F(TexturePreview, ShowsUsageOnWrongArguments) {
  // No argument, two arguments and one empty argument are each wrong usage.
  for (const char* arguments : {"", "a b", "''"}) {
    const ToolRun run = RunPreview(arguments, directory_);
    EXPECT_EQ(run.status, 2) << arguments;
    // rfind at position 0 checks that standard error begins with the usage line.
    EXPECT_EQ(run.err.rfind("usage: texture-preview DIR\n", 0), 0u) << run.err;
  }
}
