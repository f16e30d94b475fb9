/*
 * Tests that the board surfaces and the figure mesh draw correctly in a small test window. Each
 * test starts from the same fixed orthographic view, draws through the render code, then inspects
 * the results: GL errors, client-array state, the modelview matrix, and the colour or depth of
 * single pixels. The two probe helpers share one mapping from eye space to window pixels, so a
 * probe names a point in eye space rather than a pixel.
 */
#include <gtest/gtest.h>

#include <array>

#include "gl/gl_headers.h"
#include "gl_test_window.h"
#include "render/board_surfaces.h"
#include "render/dude_mesh.h"

namespace {

// A 200 x 200 viewport showing -3 to 3 of eye space in x and y, white
// unlit drawing, clockwise front faces and back-face culling as the render
// pass sets them.
class RenderGL : public testing::Test {
 protected:
  void SetUp() override {
    if (!OpenTestWindow()) GTEST_SKIP() << "no X display";
    // Drains errors left by earlier work, so each test's closing glGetError check sees only the
    // errors its own draws raised.
    while (glGetError() != GL_NO_ERROR) {
    }
    glViewport(0, 0, 200, 200);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The 6 eye-space units across become 200 pixels, and the depth range of -10 to 10 keeps every
    // drawn mesh inside the clip volume.
    glOrtho(-3, 3, -3, 3, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Clockwise front faces with back-face culling are what the facing tests measure against; with
    // the other winding, the surfaces that should show would be culled.
    glFrontFace(GL_CW);
    glColor3f(1, 1, 1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  void TearDown() override {
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glLoadIdentity();
  }

  // Red channel of the pixel showing eye-space (x, y).
  static int RedAt(float x, float y) {
    unsigned char rgba[4] = {};
    // Maps eye space to a window pixel. For example, x = 1.2 gives (4.2 / 6) * 200 = 140, and x =
    // 0 gives the centre column 100.
    glReadPixels(static_cast<GLint>((x + 3) / 6 * 200), static_cast<GLint>((y + 3) / 6 * 200), 1,
                 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0];
  }

  // Uses the same pixel mapping as RedAt but reads the depth buffer instead. The clear leaves a
  // depth of 1, so a value below 1 means something was drawn there.
  static float DepthAt(float x, float y) {
    float depth = 0.0f;
    glReadPixels(static_cast<GLint>((x + 3) / 6 * 200), static_cast<GLint>((y + 3) / 6 * 200), 1,
                 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
  }

  // Turns the board plane to face the eye: board (x, z) shows at (x, -z).
  static void ViewFromAbove() {
    glLoadIdentity();
    glRotatef(90, 1, 0, 0);
  }
  // Rotating -90 degrees about x shows board point (x, z) at (x, z), with the board's underside
  // facing the eye.
  static void ViewFromBelow() {
    glLoadIdentity();
    glRotatef(-90, 1, 0, 0);
  }
};

TEST_F(RenderGL, DrawsEverySurfaceWithoutError) {
  DudeMesh mesh(0.08f, 5, 12);
  ASSERT_TRUE(mesh.HasGeometry());
  mesh.SetShadowExtents(0.0f, -7.0f / 12.0f);
  mesh.BeginArrays();
  mesh.Draw();
  mesh.DrawAt(0.2f, -0.1f);
  mesh.EndArrays();
  DrawPlane(20, 4.0f);
  DrawPlane(10, 1.0f);
  DrawPlane(-3, 1.0f);
  DrawFieldQuad(BoardField{}, ComputeLayout(BoardConfig{}));
  mesh.DrawShadow(0.0f, 0.0f, -1.0f, 3.0f, -1.0f);
  mesh.DrawShadow(-1.0f, -1.0f, -1.0f, 3.0f, -1.0f);
  mesh.DrawShadow(0.5f, 0.5f, -1.0f, 0.0f, -1.0f);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderGL, ArraysPointAtTheInterleavedVertices) {
  const DudeMesh mesh(1.0f, 5, 12);
  mesh.BeginArrays();
  EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
  EXPECT_TRUE(glIsEnabled(GL_NORMAL_ARRAY));
  void* vertex_pointer = nullptr;
  void* normal_pointer = nullptr;
  glGetPointerv(GL_VERTEX_ARRAY_POINTER, &vertex_pointer);
  glGetPointerv(GL_NORMAL_ARRAY_POINTER, &normal_pointer);
  // Both pointers must point into the first vertex, and the stride of 24 bytes separates one
  // interleaved vertex from the next.
  EXPECT_EQ(vertex_pointer, &mesh.Vertices()[0].x);
  EXPECT_EQ(normal_pointer, &mesh.Vertices()[0].nx);
  GLint stride = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &stride);
  EXPECT_EQ(stride, 24);
  mesh.EndArrays();
  EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderGL, DrawAtRestoresTheModelview) {
  const DudeMesh mesh(1.0f, 5, 12);
  glTranslatef(0.1f, 0.2f, 0.3f);
  std::array<float, 16> before{};
  std::array<float, 16> after{};
  glGetFloatv(GL_MODELVIEW_MATRIX, before.data());
  mesh.BeginArrays();
  mesh.DrawAt(1.5f, -2.0f);
  mesh.EndArrays();
  glGetFloatv(GL_MODELVIEW_MATRIX, after.data());
  // The 16 elements are compared exactly, so DrawAt must restore the matrix precisely and not
  // merely approximately.
  EXPECT_EQ(before, after);
}

TEST_F(RenderGL, MeshWithoutGeometryDrawsNothing) {
  const DudeMesh mesh(1.0f, 0, 12);
  ASSERT_FALSE(mesh.HasGeometry());
  // With culling off, geometry of either winding would light the centre pixel, so a red value of 0
  // proves that nothing was drawn.
  glDisable(GL_CULL_FACE);
  mesh.BeginArrays();
  EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
  mesh.Draw();
  mesh.DrawAt(0.0f, 0.0f);
  mesh.EndArrays();
  EXPECT_EQ(RedAt(0.0f, 0.0f), 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Seen from the side with the depth test on, culling must keep the figure's
// near wall: what is left after culling is as near as the nearest surface.
TEST_F(RenderGL, MeshFacesOutwardUnderClockwiseFrontFaces) {
  const DudeMesh mesh(2.0f, 5, 12);  // 3.5 tall, 1.5 across the base
  // Moving the figure down by half its height centres its middle on the eye-space origin.
  glTranslatef(0.0f, -1.75f, 0.0f);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);

  // Redraws from a cleared buffer with the given culling and front face, then returns the depth at
  // a point on the figure.
  auto depth_at_centre = [&](bool cull, GLenum front) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (cull) {
      glEnable(GL_CULL_FACE);
    } else {
      glDisable(GL_CULL_FACE);
    }
    glFrontFace(front);
    mesh.BeginArrays();
    mesh.Draw();
    mesh.EndArrays();
    return DepthAt(0.0f, 0.2f);
  };
  // Without culling, the depth test keeps the nearest surface. Culling with clockwise fronts must
  // leave that same depth, while counter-clockwise fronts cull the near wall and leave a deeper
  // one.
  const float nearest = depth_at_centre(false, GL_CW);
  ASSERT_LT(nearest, 1.0f);
  EXPECT_FLOAT_EQ(depth_at_centre(true, GL_CW), nearest);
  EXPECT_GT(depth_at_centre(true, GL_CCW), nearest);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Both ways of sending the vertices draw the same surfaces, and client
// arrays leave no array enabled behind.
TEST_F(RenderGL, FlatSurfacesFaceUp) {
  const BoardLayout layout = ComputeLayout(BoardConfig{});
  BoardField field;
  field.column = 5;
  field.row = 5;  // the centre field
  DudeMesh mesh(1.0f, 5, 12);
  mesh.SetShadowExtents(0.0f, -7.0f / 12.0f);

  using Draw = void (*)(const BoardLayout&, const BoardField&, const DudeMesh&, VertexPath);
  struct Case {
    const char* name;
    Draw draw;
    float x, z;  // a board point inside the surface
  };
  const Case cases[] = {
      {"plane",
       [](const BoardLayout&, const BoardField&, const DudeMesh&, VertexPath path) {
         DrawPlane(20, 4.0f, path);
       },
       0.3f, -0.7f},
      {"field",
       [](const BoardLayout& l, const BoardField& f, const DudeMesh&, VertexPath path) {
         DrawFieldQuad(f, l, path);
       },
       0.0f, 0.0f},
      {"shadow",
       [](const BoardLayout&, const BoardField&, const DudeMesh& m, VertexPath path) {
         m.DrawShadow(0.0f, 0.0f, -1.0f, 3.0f, -1.0f, path);
       },
       1.2f, 1.2f},
  };
  for (VertexPath path : {VertexPath::kImmediate, VertexPath::kClientArrays}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << c.name << (path == VertexPath::kImmediate ? ", immediate" : ", arrays"));
      glClear(GL_COLOR_BUFFER_BIT);
      ViewFromAbove();
      c.draw(layout, field, mesh, path);
      // Seen from above, the surface faces the eye and must be drawn white. Seen from below, it
      // must be culled and stay black.
      EXPECT_EQ(RedAt(c.x, -c.z), 255);

      glClear(GL_COLOR_BUFFER_BIT);
      ViewFromBelow();
      c.draw(layout, field, mesh, path);
      EXPECT_EQ(RedAt(c.x, c.z), 0);
      EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
      EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    }
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
