/*
 * Checks the version and extension queries against a fake GL whose version and extension strings
 * each case sets. GLVersionAtLeast compares major first and then minor. GLVersionNumber packs the
 * version as major times ten plus minor, or gives -1 when the string does not open with
 * "major.minor" after any leading spaces. HasGLExtension matches only a whole whitespace-separated
 * word. None of the three keeps an answer between calls.
 */
#include "gl/gl_info.h"

#include <gtest/gtest.h>

#include "fake_gl.h"

namespace {

class GLInfoTest : public ::testing::Test {
 protected:
  // Each test starts from a freshly reset fake GL, so no version, extension list or call count
  // carries over from an earlier test.
  void SetUp() override { fake_gl::Reset(); }
};

// One version string, the major.minor asked for, and the expected answer.
struct VersionCase {
  const char* version;
  int major;
  int minor;
  bool at_least;
};

TEST_F(GLInfoTest, VersionAtLeastComparesMajorThenMinor) {
  // "2.0.3 Vendor" reads as 2.0 and its third number is ignored, so 2.1 fails. Leading spaces are
  // skipped, but text before the number ("Vendor 2.0"), a lone major ("2") and the empty string
  // all fail even against 0.0 or 1.0.
  const VersionCase cases[] = {
      {"1.2", 1, 2, true},
      {"1.2", 1, 3, false},
      {"1.2", 1, 1, true},
      {"1.2", 0, 9, true},
      {"1.2", 2, 0, false},
      {"2.0.3 Vendor", 1, 4, true},
      {"2.0.3 Vendor", 2, 0, true},
      {"2.0.3 Vendor", 2, 1, false},
      {"1.5", 1, 5, true},
      {"  4.5 (Compatibility Profile) Mesa 22.3.6", 4, 5, true},
      {"Vendor 2.0", 1, 0, false},
      {"2", 1, 0, false},
      {"", 0, 0, false},
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(std::string("version \"") + c.version + "\"");
    fake_gl::SetVersion(c.version);
    EXPECT_EQ(GLVersionAtLeast(c.major, c.minor), c.at_least)
        << "asked for " << c.major << "." << c.minor;
  }
}

TEST_F(GLInfoTest, VersionNumberIsMajorTimesTenPlusMinor) {
  // For example "2.1.2 NVIDIA 1.0" gives 2 * 10 + 1 = 21. ".5" has no major, so it fails like "2"
  // and "".
  const std::pair<const char*, int> cases[] = {
      {"1.2", 12},          {"1.4", 14},   {"2.1.2 NVIDIA 1.0", 21}, {"2.0.3 Vendor", 20},
      {"Vendor 2.0", -1},   {"2", -1},     {"", -1},                 {".5", -1},
  };
  for (const auto& [version, number] : cases) {
    SCOPED_TRACE(std::string("version \"") + version + "\"");
    fake_gl::SetVersion(version);
    EXPECT_EQ(GLVersionNumber(), number);
  }
}

// A null version string makes both queries report failure.
TEST_F(GLInfoTest, MissingVersionFailsBothQueries) {
  fake_gl::SetVersion(nullptr);
  EXPECT_FALSE(GLVersionAtLeast(0, 0));
  EXPECT_EQ(GLVersionNumber(), -1);
}

// There are two version queries and two extension queries, which means two glGetString calls for
// each name, so a result is never cached.
TEST_F(GLInfoTest, EveryQueryAsksGLAgain) {
  fake_gl::SetVersion("1.3");
  GLVersionAtLeast(1, 1);
  GLVersionNumber();
  HasGLExtension("GL_ARB_imaging");
  HasGLExtension("GL_ARB_imaging");
  EXPECT_EQ(fake_gl::Count("glGetString", GL_VERSION), 2);
  EXPECT_EQ(fake_gl::Count("glGetString", GL_EXTENSIONS), 2);
}

struct ExtensionCase {
  const char* list;
  const char* name;
  bool listed;
};

// A match must be bounded by the list's ends or by a space, tab, newline, carriage return,
// vertical tab or form feed. Prefixes and suffixes of a longer name are rejected. An empty name
// never matches, not even the empty word between two spaces.
TEST_F(GLInfoTest, ExtensionMustBeAWholeWord) {
  const ExtensionCase cases[] = {
      {"GL_ARB_shadow_ambient GL_ARB_shadow", "GL_ARB_shadow", true},
      {"GL_ARB_shadow_ambient", "GL_ARB_shadow", false},
      {"XGL_ARB_imaging GL_ARB_imaging_x", "GL_ARB_imaging", false},
      {"GL_ARB_imaging ", "GL_ARB_imaging", true},
      {"GL_ARB_imaging", "ARB_imaging", false},
      {"GL_ARB_imaging", "GL_ARB_imaging", true},
      {"GL_A GL_ARB_imaging GL_B", "GL_ARB_imaging", true},
      {"GL_A\tGL_ARB_imaging\nGL_B", "GL_ARB_imaging", true},
      {"GL_A\rGL_ARB_imaging\vGL_B\f", "GL_ARB_imaging", true},
      // Rejected inside a longer name, then found one character further on.
      {"GL_EXT_fooGL_EXT_foo GL_EXT_foo", "GL_EXT_foo", true},
      {"GL_EXT_fooGL_EXT_foo", "GL_EXT_foo", false},
      {"GL_EXT_foo_bar", "GL_EXT_foo", false},
      {"", "GL_EXT_foo", false},
      {"GL_A  GL_B", "", false},
      {"", "", false},
  };
  for (const ExtensionCase& c : cases) {
    SCOPED_TRACE(std::string("list \"") + c.list + "\", name \"" + c.name + "\"");
    fake_gl::SetExtensions(c.list);
    EXPECT_EQ(HasGLExtension(c.name), c.listed);
  }
}

TEST_F(GLInfoTest, MissingExtensionListListsNothing) {
  fake_gl::SetExtensions(nullptr);
  EXPECT_FALSE(HasGLExtension("GL_ARB_imaging"));
}

}  // namespace
