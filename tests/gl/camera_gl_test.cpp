// The camera's matrices against what GL holds after the render pass has
// sent the camera: dragging unprojects with the former, the window shows
// the latter.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "gl/gl_headers.h"
#include "gl/gl_state.h"
#include "gl_test_window.h"
#include "render/camera.h"
#include "render/render_scene.h"

namespace {

// Formats the camera and window size for SCOPED_TRACE, so that a failed expectation names the case
// that failed it.
std::string Describe(const Camera& camera, int width, int height) {
  char text[96];
  std::snprintf(text, sizeof text, "zoom %g, yaw %g, pitch %g in %d x %d", camera.zoom,
                camera.yaw, camera.pitch, width, height);
  return text;
}

TEST(CameraGL, MatricesAreWhatTheRenderPassLeavesInGL) {
  // Every check reads matrices back from a live GL context, so without a window there is nothing
  // to test.
  if (!OpenTestWindow(640, 480)) GTEST_SKIP() << "no X display";
  GLState state;
  glViewport(0, 0, 640, 480);
  // Drains any errors already pending, so the check at the end sees only errors raised by the
  // render passes below.
  while (glGetError() != GL_NO_ERROR) {
  }
  // A scene without content: the pass still sends the whole camera.
  Scene scene{};
  const float zooms[] = {-1.3f, -0.1f, -9.5f};
  const float yaws[] = {0.03f, -3.7f, 12.25f};
  const float pitches[] = {0.85f, 0.2f, 1.0f};
  // Beside ordinary and extreme aspect ratios, the sizes include a zero width, a zero height and
  // both, where the two sides must still agree.
  const int sizes[][2] = {{640, 480}, {480, 640}, {1920, 1}, {1, 1000}, {0, 480}, {640, 0}, {0, 0}};
  // 3 zooms × 3 yaws × 3 pitches × 7 sizes give 189 cases.
  for (float zoom : zooms) {
    for (float yaw : yaws) {
      for (float pitch : pitches) {
        for (const auto& size : sizes) {
          scene.camera = Camera{zoom, yaw, pitch};
          scene.width = size[0];
          scene.height = size[1];
          RenderScene(&state, scene, false, 0, 0);
          Matrix4 projection;
          Matrix4 modelview;
          glGetFloatv(GL_PROJECTION_MATRIX, projection.m);
          glGetFloatv(GL_MODELVIEW_MATRIX, modelview.m);
          // Built from the same camera and size the scene was given, so each element must match
          // what GL holds to within 1e-5.
          const CameraMatrices ours = ComputeCameraMatrices(scene.camera, size[0], size[1]);
          SCOPED_TRACE(Describe(scene.camera, size[0], size[1]));
          for (int i = 0; i < 16; ++i) {
            EXPECT_NEAR(ours.projection.m[i], projection.m[i], 1e-5f) << "projection " << i;
            EXPECT_NEAR(ours.modelview.m[i], modelview.m[i], 1e-5f) << "modelview " << i;
          }
        }
      }
    }
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
