// The state cache's cost per operation when nothing changes, which is what
// the render pass meets on every frame after the first, and the cost of a
// change that reaches (the fake) GL for comparison.

#include <benchmark/benchmark.h>

#include "fake_gl.h"
#include "gl/gl_state.h"

namespace {

const float kAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
const float kDiffuse[4] = {0.8f, 0.6f, 0.4f, 1.0f};
const float kSpecular[4] = {1.0f, 1.0f, 1.0f, 1.0f};

// Fifteen state requests of the kind a frame makes.
void FrameOfStateRequests(GLState& state) {
  state.EnableDepthTest();
  state.EnableCullFace();
  state.FrontFace(GL_CW);
  state.EnableLighting();
  state.EnableLight(0);
  state.LightAmbient(0, kAmbient);
  state.LightDiffuse(0, kDiffuse);
  state.LightSpecular(0, kSpecular);
  state.MaterialAmbient(kAmbient);
  state.MaterialDiffuse(kDiffuse);
  state.MaterialSpecular(kSpecular);
  state.MaterialShininess(32.0f);
  state.EnableTexture2D();
  state.BindTexture2D(3);
  state.Color3f(1.0f, 1.0f, 1.0f);
}

void BM_UnchangedStateRequests(benchmark::State& bench) {
  fake_gl::Reset();
  fake_gl::SetVersion("2.1");
  GLState state;
  FrameOfStateRequests(state);
  fake_gl::ClearCalls();
  for (auto _ : bench) {
    FrameOfStateRequests(state);
    benchmark::ClobberMemory();
  }
  if (!fake_gl::Calls().empty()) bench.SkipWithError("an unchanged request reached GL");
  bench.SetItemsProcessed(bench.iterations() * 15);
}
BENCHMARK(BM_UnchangedStateRequests);

void BM_ChangedStateRequests(benchmark::State& bench) {
  fake_gl::Reset();
  fake_gl::SetVersion("2.1");
  GLState state;
  float shininess = 0.0f;
  for (auto _ : bench) {
    state.MaterialShininess(shininess);
    shininess = shininess == 0.0f ? 1.0f : 0.0f;
    // Keeps the fake's log from growing without bound.
    if (fake_gl::Calls().size() > 4096) fake_gl::ClearCalls();
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_ChangedStateRequests);

}  // namespace

BENCHMARK_MAIN();
