/*
 * Checks the table of entry-point groups that the GL loaders fill. Each group names its loader and
 * spans a begin/end range of entries. Each entry pairs a name with the address of the function
 * pointer it fills. A group's load function looks up every name in table order, stores each answer
 * (null included) and returns how many came back null. Names shared between groups resolve to the
 * same storage in the glproc namespace, so whichever load runs last decides the value.
 */
#include "gl/gl_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "fake_gl.h"

namespace {

// entry.pointer addresses a stored function pointer. memcpy reads its current value as a GLUTproc,
// which avoids casting between object and function pointer types.
GLUTproc PointerValue(const GLEntryPoint& entry) {
  GLUTproc value;
  std::memcpy(&value, entry.pointer, sizeof value);
  return value;
}

// Looks a group up by loader name. On a miss it records a non-fatal failure and returns the first
// group, so the caller still gets a valid reference.
const GLEntryPointGroup& Group(const std::string& loader) {
  for (const GLEntryPointGroup& group : GLEntryPointGroups()) {
    if (loader == group.loader) return group;
  }
  ADD_FAILURE() << "no group " << loader;
  return GLEntryPointGroups().front();
}

// Names are returned in table order, which is also the order the loader looks them up.
std::vector<std::string> Names(const GLEntryPointGroup& group) {
  std::vector<std::string> names;
  for (const GLEntryPoint* entry = group.begin; entry != group.end; ++entry) {
    names.push_back(entry->name);
  }
  return names;
}

class GLLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { fake_gl::Reset(); }
};

struct GroupCase {
  const char* loader;
  int count;
  const char* first;
  const char* last;
};

TEST_F(GLLoaderTest, EachLoaderLooksUpItsWholeGroupInOrder) {
  // The cases follow the order of GLEntryPointGroups(). The size check and the index i depend on
  // that order, so a new group needs a case in the same position.
  const GroupCase cases[] = {
      {"LoadGL12", 38, "glBlendColor", "glCopyTexSubImage3D"},
      {"LoadGL13", 34, "glActiveTexture", "glMultiTexCoord4sv"},
      {"LoadGL14", 45, "glBlendFuncSeparate", "glWindowPos3sv"},
      {"LoadGL20", 93, "glDeleteShader", "glBlendEquationSeparate"},
      {"LoadARBVertexProgram", 62, "glVertexAttrib1sARB", "glIsProgramARB"},
      {"LoadARBFragmentProgram", 19, "glProgramStringARB", "glIsProgramARB"},
      {"LoadARBVertexShader", 46, "glVertexAttrib1fARB", "glGetVertexAttribPointervARB"},
      {"LoadARBShaderObjects", 39, "glDeleteObjectARB", "glGetShaderSourceARB"},
      {"LoadARBVertexBufferObject", 11, "glBindBufferARB", "glGetBufferPointervARB"},
      {"LoadEXTBlendEquation", 1, "glBlendEquationEXT", "glBlendEquationEXT"},
  };
  ASSERT_EQ(GLEntryPointGroups().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const GroupCase& c = cases[i];
    SCOPED_TRACE(c.loader);
    const GLEntryPointGroup& group = GLEntryPointGroups()[i];
    EXPECT_STREQ(group.loader, c.loader);
    const std::vector<std::string> names = Names(group);
    ASSERT_EQ(static_cast<int>(names.size()), c.count);
    EXPECT_EQ(names.front(), c.first);
    EXPECT_EQ(names.back(), c.last);

    // Clearing the log first leaves only this load's lookups in it. The fake answers every name by
    // default, so the load reports 0 missing, and the lookups must equal the table names exactly,
    // once each and in order.
    fake_gl::ClearCalls();
    EXPECT_EQ(group.load(), 0);
    EXPECT_EQ(fake_gl::Lookups(), names);
    for (const GLEntryPoint* entry = group.begin; entry != group.end; ++entry) {
      EXPECT_NE(PointerValue(*entry), nullptr) << entry->name;
    }
  }
}

// Each name must map to one storage address across all groups, and distinct names to distinct
// addresses.
TEST_F(GLLoaderTest, SharedEntryPointsHaveOnePointer) {
  std::map<std::string, void*> pointer_of;
  std::set<void*> pointers;
  int lookups = 0;
  for (const GLEntryPointGroup& group : GLEntryPointGroups()) {
    for (const GLEntryPoint* entry = group.begin; entry != group.end; ++entry) {
      ++lookups;
      const auto [it, inserted] = pointer_of.emplace(entry->name, entry->pointer);
      EXPECT_EQ(it->second, entry->pointer) << entry->name << " has two pointers";
      if (inserted) {
        EXPECT_TRUE(pointers.insert(entry->pointer).second) << entry->name;
      }
    }
  }
  // 388 is the sum of the ten group sizes above: 38+34+45+93+62+19+46+39+11+1. Only 326 names are
  // distinct, so 62 entries repeat a name found in another group; the 19 fragment program entries
  // are among them.
  EXPECT_EQ(lookups, 388);
  EXPECT_EQ(pointer_of.size(), 326u);

  // The 19 program entry points of the fragment program group all belong to
  // the vertex program group too.
  const std::vector<std::string> vertex_program = Names(Group("LoadARBVertexProgram"));
  for (const std::string& name : Names(Group("LoadARBFragmentProgram"))) {
    EXPECT_NE(std::find(vertex_program.begin(), vertex_program.end(), name), vertex_program.end())
        << name;
  }
  EXPECT_EQ(pointer_of["glProgramStringARB"], static_cast<void*>(&glproc::glProgramStringARB));
  EXPECT_EQ(pointer_of["glActiveTexture"], static_cast<void*>(&glproc::glActiveTexture));
}

// One missing name only nulls its own pointer. The loader still looks up all 34 names and returns
// 1.
TEST_F(GLLoaderTest, MissingEntryPointIsCountedAndTheRestStillLoad) {
  fake_gl::SetProcMissing("glMultiTexCoord2f");
  EXPECT_EQ(LoadGL13(), 1);
  EXPECT_EQ(glproc::glMultiTexCoord2f, nullptr);
  EXPECT_NE(glproc::glActiveTexture, nullptr);
  EXPECT_NE(glproc::glMultiTexCoord4sv, nullptr);
  EXPECT_EQ(fake_gl::Lookups().size(), 34u);

  // Missing names accumulate, so glMultiTexCoord2f stays missing and the count becomes 2.
  fake_gl::SetProcMissing("glMultiTexCoord4sv");
  EXPECT_EQ(LoadGL13(), 2);
}

// Because the pointers are shared, a later vertex program load fills the program entry points that
// a failed fragment program load left null.
TEST_F(GLLoaderTest, VertexProgramFillsTheSharedProgramPointers) {
  fake_gl::SetAllProcsMissing(true);
  LoadARBFragmentProgram();
  ASSERT_EQ(glproc::glProgramStringARB, nullptr);

  fake_gl::SetAllProcsMissing(false);
  EXPECT_EQ(LoadARBVertexProgram(), 0);
  EXPECT_NE(glproc::glProgramStringARB, nullptr);
  EXPECT_NE(glproc::glIsProgramARB, nullptr);
}

// A reload stores the new answer even when it is null, overwriting a pointer an earlier load had
// filled. Passing false to SetProcMissing makes a name resolvable again.
TEST_F(GLLoaderTest, ReloadingOverwritesSharedPointersWithTheNewAnswers) {
  EXPECT_EQ(LoadARBVertexProgram(), 0);
  ASSERT_NE(glproc::glBindProgramARB, nullptr);

  fake_gl::SetProcMissing("glBindProgramARB");
  fake_gl::ClearCalls();
  EXPECT_EQ(LoadARBFragmentProgram(), 1);
  EXPECT_EQ(glproc::glBindProgramARB, nullptr);
  EXPECT_EQ(fake_gl::Lookups().size(), 19u);

  fake_gl::SetProcMissing("glVertexAttrib4fARB");
  EXPECT_EQ(LoadARBVertexShader(), 1);
  EXPECT_EQ(glproc::glVertexAttrib4fARB, nullptr);
  fake_gl::SetProcMissing("glVertexAttrib4fARB", false);
  EXPECT_EQ(LoadARBVertexProgram(), 1);  // glBindProgramARB is still missing
  EXPECT_NE(glproc::glVertexAttrib4fARB, nullptr);
}

// With every lookup failing, the loader returns its group size, 93, and makes no calls besides the
// lookups.
TEST_F(GLLoaderTest, LoaderOnAnOlderGLReportsEveryMissingEntryPoint) {
  fake_gl::SetAllProcsMissing(true);
  EXPECT_EQ(LoadGL20(), 93);
  EXPECT_EQ(glproc::glStencilFuncSeparate, nullptr);
  // Nothing but the lookups happens.
  EXPECT_EQ(fake_gl::Calls().size(), 93u);
}

// fake_gl::Reset's address serves only as a recognisable function pointer for the lookup to
// return. It is compared, never called.
TEST_F(GLLoaderTest, StoredPointerIsTheLookupsAnswer) {
  fake_gl::SetProcAddress("glBlendEquationEXT", reinterpret_cast<GLUTproc>(&fake_gl::Reset));
  EXPECT_EQ(LoadEXTBlendEquation(), 0);
  EXPECT_EQ(reinterpret_cast<GLUTproc>(glproc::glBlendEquationEXT),
            reinterpret_cast<GLUTproc>(&fake_gl::Reset));
}

}  // namespace
