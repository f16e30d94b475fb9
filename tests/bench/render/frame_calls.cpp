// The GL calls of a frame, counted on the recording fake GL, and a check of
// the state cache: the log of start-up and of two frames is replayed
// against a model of GL's state, and every state call that sets a value GL
// already holds is listed with the state calls around it. The render pass
// makes one state call on GL directly rather than through the cache, the
// white colour of the shadow layer, which is redundant by design; any other
// redundant call is one that the cache let through. The light position and
// spot direction are never cached (GL keeps them in eye coordinates, which
// move with the camera); the model transforms them as GL does and counts
// those that leave them unchanged.
//
//   build/tests/bench/render/frame_calls [--verbose]
//
// The fake answers as llvmpipe does: GL 4.5 compatibility with the
// extensions of that driver that the program asks about. The content is
// the program's own (CreateContent) at house sizes 2 and 8, in a 640 by 480
// window. --verbose lists every call of the second frame at house size 2.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/content.h"
#include "app/game_state.h"
#include "app/scene.h"
#include "fake_gl.h"
#include "gl/texture_params.h"
#include "math/matrix.h"
#include "render/render_scene.h"

namespace {

using fake_gl::Call;
using Values = std::vector<double>;

constexpr char kVersion[] = "4.5 (Compatibility Profile) Mesa 22.3.6";
// Given to the fake before content creation, so start-up's extension checks see exactly these
// names.
constexpr char kExtensions[] =
    "GL_ARB_depth_texture GL_ARB_fragment_program GL_ARB_fragment_shader "
    "GL_ARB_pixel_buffer_object GL_ARB_shader_objects GL_ARB_shading_language_100 GL_ARB_shadow "
    "GL_ARB_texture_cube_map GL_ARB_vertex_buffer_object GL_ARB_vertex_program "
    "GL_ARB_vertex_shader GL_EXT_blend_minmax GL_EXT_blend_subtract "
    "GL_EXT_separate_specular_color GL_EXT_texture3D GL_EXT_texture_filter_anisotropic "
    "GL_EXT_texture_lod_bias GL_SGIS_generate_mipmap GL_SGIS_texture_lod";

// Categories for the per-frame tally; KIND_COUNT sizes kKindNames and FrameCount::by_kind, so a
// new kind needs a name at the same position in kKindNames.
enum Kind { STATE, CLIENT_ARRAYS, MATRICES, VERTEX_DATA, DRAWS, QUERIES, OTHER, KIND_COUNT };
const char* const kKindNames[KIND_COUNT] = {
    "state settings",   "client arrays", "matrices", "immediate-mode vertex data",
    "draws and clears", "queries",       "other"};

// Apply's judgement of one call. NOT_STATE means nothing is compared, CHANGED or REDUNDANT come
// from comparing with the model, and UNMODELLED means the old value is unknown or the call is not
// tracked.
enum Verdict { NOT_STATE, CHANGED, REDUNDANT, UNMODELLED };

// One call as the fake prints it, used for the redundant-call lines and the verbose listing.
std::string Describe(const Call& call) {
  std::ostringstream out;
  fake_gl::PrintTo(call, &out);
  return out.str();
}

// GL's state as the calls set it, from the initial state of a fresh
// context. Only what the program sets is modelled; a state call of any
// other kind is reported as unmodelled, never as redundant.
class StateModel {
 public:
  // Seeds a fresh context's defaults for each key listed here; any other key is UNMODELLED on its
  // first write and known after it.
  StateModel() {
    Set("blend func", {GL_ONE, GL_ZERO});
    Set("alpha func", {GL_ALWAYS, 0});
    Set("clear color", {0, 0, 0, 0});
    Set("front face", {GL_CCW});
    Set("cull face", {GL_BACK});
    Set("depth func", {GL_LESS});
    Set("depth mask", {1});
    Set("color mask", {1, 1, 1, 1});
    Set("shade model", {GL_SMOOTH});
    Set("color", {1, 1, 1, 1});
    Set("active texture", {GL_TEXTURE0});
    Set("matrix mode", {GL_MODELVIEW});
    Set(Key("light model", GL_LIGHT_MODEL_AMBIENT), {0.2, 0.2, 0.2, 1});
    Set(Key("light model", GL_LIGHT_MODEL_LOCAL_VIEWER), {0});
    Set(Key("light model", GL_LIGHT_MODEL_TWO_SIDE), {0});
    Set(Key("light model", GL_LIGHT_MODEL_COLOR_CONTROL), {GL_SINGLE_COLOR});
    for (GLenum face : {GL_FRONT, GL_BACK}) {
      Set(Key("material", face, GL_AMBIENT), {0.2, 0.2, 0.2, 1});
      Set(Key("material", face, GL_DIFFUSE), {0.8, 0.8, 0.8, 1});
      Set(Key("material", face, GL_SPECULAR), {0, 0, 0, 1});
      Set(Key("material", face, GL_EMISSION), {0, 0, 0, 1});
      Set(Key("material", face, GL_SHININESS), {0});
    }
    for (int i = 0; i < 8; ++i) {
      const GLenum light = GL_LIGHT0 + i;
      // Only light 0 starts with white diffuse and specular; the other seven start black.
      const Values colour = i == 0 ? Values{1, 1, 1, 1} : Values{0, 0, 0, 1};
      Set(Key("light", light, GL_AMBIENT), {0, 0, 0, 1});
      Set(Key("light", light, GL_DIFFUSE), colour);
      Set(Key("light", light, GL_SPECULAR), colour);
      Set(Key("light", light, GL_POSITION), {0, 0, 1, 0});
      Set(Key("light", light, GL_SPOT_DIRECTION), {0, 0, -1});
      Set(Key("light", light, GL_SPOT_EXPONENT), {0});
      Set(Key("light", light, GL_SPOT_CUTOFF), {180});
      Set(Key("light", light, GL_CONSTANT_ATTENUATION), {1});
      Set(Key("light", light, GL_LINEAR_ATTENUATION), {0});
      Set(Key("light", light, GL_QUADRATIC_ATTENUATION), {0});
    }
    // The modelview stack starts with the identity, as a fresh context's does.
    modelview_.push_back(Matrix4::Identity());
  }

  // The order of the tests matters: glColor between glBegin and glEnd is vertex data, while
  // outside them it falls through to ApplyState as a state call. The Pointer suffix test comes
  // after the client-state names.
  Verdict Apply(const Call& call, Kind* kind) {
    const std::string& n = call.name;
    const Values& a = call.args;
    *kind = OTHER;
    if (n == "glBegin") {
      inside_begin_ = true;
      *kind = VERTEX_DATA;
      return NOT_STATE;
    }
    if (n == "glEnd") {
      inside_begin_ = false;
      *kind = VERTEX_DATA;
      return NOT_STATE;
    }
    if (n.rfind("glVertex", 0) == 0 || n.rfind("glNormal", 0) == 0 ||
        n.rfind("glTexCoord", 0) == 0 || (inside_begin_ && n.rfind("glColor", 0) == 0)) {
      // Per-vertex colours still update the current colour, so a later glColor outside glBegin and
      // glEnd is compared with the last vertex's colour.
      if (n.rfind("glColor", 0) == 0) Set("color", ColorOf(n, a));
      *kind = VERTEX_DATA;
      return NOT_STATE;
    }
    // Forgetting the colour, rather than setting it, makes the next colour call UNMODELLED instead
    // of wrongly REDUNDANT.
    if (n == "glDrawElements" || n == "glDrawArrays" || n == "glClear") {
      // Drawing from a colour array leaves the current colour undefined.
      if (n != "glClear" && Get(Key("client array", GL_COLOR_ARRAY)) == Values{1}) Forget("color");
      *kind = DRAWS;
      return NOT_STATE;
    }
    if (n.rfind("glGet", 0) == 0 || n == "glIsEnabled" || n == "glIsTexture" ||
        n == "glRenderMode" || n == "glutGetProcAddress") {
      *kind = QUERIES;
      return NOT_STATE;
    }
    if (IsMatrixCall(n)) {
      *kind = MATRICES;
      return ApplyMatrix(call);
    }
    if (n == "glEnableClientState" || n == "glDisableClientState") {
      *kind = CLIENT_ARRAYS;
      return Update(Key("client array", a[0]), {n == "glEnableClientState" ? 1.0 : 0.0});
    }
    if (n == "glInterleavedArrays") {
      *kind = CLIENT_ARRAYS;
      return ApplyInterleavedArrays(a);
    }
    // Any name ending in Pointer sets an array pointer, which is not modelled; the length test
    // keeps the compare in range.
    if (n.size() > 9 && n.compare(n.size() - 7, 7, "Pointer") == 0) {
      *kind = CLIENT_ARRAYS;
      return UNMODELLED;
    }
    *kind = STATE;
    // Everything not caught above counts as a state setting, even when ApplyState does not model
    // it.
    return ApplyState(call);
  }

 private:
  // Builds map keys from a group and one or two enum values, for example Key("light", GL_LIGHT0,
  // GL_AMBIENT) gives "light 16384 4608". The default of b, -1, is no enum and marks it absent.
  static std::string Key(const char* group, double a, double b = -1) {
    std::ostringstream key;
    key << group << " " << static_cast<long long>(a);
    if (b >= 0) key << " " << static_cast<long long>(b);
    return key.str();
  }

  static bool IsMatrixCall(const std::string& n) {
    for (const char* name : {"glMatrixMode", "glLoadIdentity", "glLoadMatrixf", "glMultMatrixf",
                             "glTranslatef", "glRotatef", "glScalef", "glPushMatrix", "glPopMatrix",
                             "glOrtho", "glFrustum", "gluPerspective", "gluPickMatrix"}) {
      if (n == name) return true;
    }
    return false;
  }

  // glColor3f and glColor3fv get alpha 1 appended, so a three-component call compares equal to the
  // stored four-component colour {r, g, b, 1}.
  static Values ColorOf(const std::string& n, const Values& a) {
    Values colour = a;
    if (n == "glColor3f" || n == "glColor3fv") colour.push_back(1.0);
    return colour;
  }

  void Set(const std::string& key, Values values) { state_[key] = std::move(values); }
  // Erasing the key makes it unknown, so its next Update is UNMODELLED.
  void Forget(const std::string& key) { state_.erase(key); }

  // An unknown key reads as an empty list.
  Values Get(const std::string& key) const {
    const auto found = state_.find(key);
    return found != state_.end() ? found->second : Values{};
  }

  // Records the new value; REDUNDANT when GL held it already, UNMODELLED
  // when the old value is not known.
  Verdict Update(const std::string& key, const Values& values) {
    const auto found = state_.find(key);
    const Verdict verdict = found == state_.end()     ? UNMODELLED
                            : found->second == values ? REDUNDANT
                                                      : CHANGED;
    // The new value is stored whatever the verdict, so an UNMODELLED key is known from here on.
    state_[key] = values;
    return verdict;
  }

  // Index of the active texture unit, with GL_TEXTURE0 giving 0; an unknown active texture counts
  // as unit 0.
  int Unit() const {
    const Values unit = Get("active texture");
    return unit.empty() ? 0 : static_cast<int>(unit[0]) - GL_TEXTURE0;
  }

  // Texture targets and texture-coordinate generation are enabled per texture unit in GL, so these
  // capabilities are keyed by unit.
  static bool IsUnitCapability(double capability) {
    for (GLenum c : {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP,
                     GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q}) {
      if (capability == c) return true;
    }
    return false;
  }

  // The texture bound to target on the active unit; GL starts with 0.
  std::string BindingKey(double target) {
    // Bindings are per unit and target. An unseen pair is created as 0, so its first bind is
    // judged rather than UNMODELLED.
    const std::string key = Key("binding", Unit(), target);
    if (state_.count(key) == 0) Set(key, {0});
    return key;
  }

  // A new texture's parameters of the kinds the program sets; empty for
  // the others.
  static Values InitialTexParameter(double name) {
    // These are GL's defaults for a newly created texture object.
    if (name == GL_TEXTURE_MIN_FILTER) return {GL_NEAREST_MIPMAP_LINEAR};
    if (name == GL_TEXTURE_MAG_FILTER) return {GL_LINEAR};
    if (name == GL_TEXTURE_WRAP_S || name == GL_TEXTURE_WRAP_T) return {GL_REPEAT};
    if (name == GL_GENERATE_MIPMAP) return {0};
    if (name == GL_TEXTURE_MAX_ANISOTROPY_EXT) return {1};
    return {};
  }

  std::string CapabilityKey(double capability) const {
    return IsUnitCapability(capability) ? Key("enable unit", Unit(), capability)
                                        : Key("enable", capability);
  }

  Verdict ApplyState(const Call& call) {
    const std::string& n = call.name;
    const Values& a = call.args;
    if (n == "glEnable" || n == "glDisable") {
      const std::string key = CapabilityKey(a[0]);
      // Every capability starts off but dithering and multisampling.
      if (state_.count(key) == 0) {
        Set(key, {a[0] == GL_DITHER || a[0] == GL_MULTISAMPLE ? 1.0 : 0.0});
      }
      // For example, the first glEnable(GL_LIGHTING) seeds the key with 0 and is CHANGED to 1; a
      // second one finds 1 and is REDUNDANT.
      return Update(key, {n == "glEnable" ? 1.0 : 0.0});
    }
    if (n == "glBlendFunc") return Update("blend func", a);
    if (n == "glAlphaFunc") return Update("alpha func", a);
    if (n == "glClearColor") return Update("clear color", a);
    if (n == "glFrontFace") return Update("front face", a);
    if (n == "glCullFace") return Update("cull face", a);
    if (n == "glDepthFunc") return Update("depth func", a);
    if (n == "glDepthMask") return Update("depth mask", a);
    if (n == "glColorMask") return Update("color mask", a);
    if (n == "glShadeModel") return Update("shade model", a);
    // The viewport has no seeded default, so the first glViewport is UNMODELLED; MeasureBoard
    // issues one before the frames so that the frames' own viewport calls are judged.
    if (n == "glViewport") return Update("viewport", a);
    if (n.rfind("glColor", 0) == 0) return Update("color", ColorOf(n, a));
    if (n == "glActiveTexture") return Update("active texture", a);
    // a[0] is the target and a[1] the texture name.
    if (n == "glBindTexture") return Update(BindingKey(a[0]), {a[1]});
    if (n == "glDeleteTextures") {
      // Arguments after the first are the deleted names; every binding that held one returns to 0
      // on every unit and target, as in GL.
      for (std::size_t i = 1; i < a.size(); ++i) {
        for (auto& entry : state_) {
          if (entry.first.rfind("binding ", 0) == 0 && entry.second == Values{a[i]}) {
            entry.second = {0};
          }
        }
      }
      return NOT_STATE;
    }
    if (n.rfind("glTexParameter", 0) == 0) {
      // Parameters belong to the texture bound on the active unit, so the key uses the bound name,
      // not the target; BindingKey makes sure the lookup is never empty.
      const std::string key = Key("texture parameter", Get(BindingKey(a[0]))[0], a[1]);
      if (state_.count(key) == 0) {
        const Values initial = InitialTexParameter(a[1]);
        // A parameter with no known default is recorded, and its first write is judged UNMODELLED.
        if (initial.empty()) return Update(key, Values(a.begin() + 2, a.end()));
        Set(key, initial);
      }
      return Update(key, Values(a.begin() + 2, a.end()));
    }
    if (n.rfind("glTexEnv", 0) == 0) {
      // Texture environment is keyed by unit and pname; the target in a[0] is not part of the key.
      return Update(Key("texture env", Unit(), a[1]), Values(a.begin() + 2, a.end()));
    }
    if (n.rfind("glLightModel", 0) == 0) {
      // Light-model settings are keyed by pname; the arguments after it are the value.
      return Update(Key("light model", a[0]), Values(a.begin() + 1, a.end()));
    }
    if (n == "glLightfv" || n == "glLightf") return ApplyLight(a);
    if (n == "glMaterialfv" || n == "glMaterialf") return ApplyMaterial(a);
    // Any other state call stores nothing and is counted as unmodelled.
    return UNMODELLED;
  }

  // GL keeps the position and the spot direction in eye coordinates.
  Verdict ApplyLight(const Values& a) {
    Values values(a.begin() + 2, a.end());
    if (a[1] == GL_POSITION || a[1] == GL_SPOT_DIRECTION) {
      // Without a known modelview, the eye-space value cannot be computed, so the stored value is
      // dropped; the next placement is then UNMODELLED even if the matrix is known again by then.
      if (!modelview_known_) {
        Forget(Key("light", a[0], a[1]));
        return UNMODELLED;
      }
      const Matrix4& m = modelview_.back();
      Values eye(values.size(), 0.0);
      // A position uses all four components. A direction uses three, so only the upper-left 3x3
      // applies and translation is ignored. With a translation by (0, 0, -5), position {0,0,0,1}
      // becomes {0,0,-5,1}, while direction {0,0,-1} stays {0,0,-1}.
      const int terms = a[1] == GL_POSITION ? 4 : 3;
      for (int row = 0; row < terms; ++row) {
        for (int k = 0; k < terms; ++k) eye[row] += m.m[k * 4 + row] * values[k];
      }
      values = eye;
    }
    return Update(Key("light", a[0], a[1]), values);
  }

  Verdict ApplyMaterial(const Values& a) {
    const Values values(a.begin() + 2, a.end());
    std::vector<GLenum> faces;
    // GL_FRONT_AND_BACK writes both faces and GL_AMBIENT_AND_DIFFUSE writes both colours, so one
    // call can update up to four keys.
    if (a[0] == GL_FRONT || a[0] == GL_FRONT_AND_BACK) faces.push_back(GL_FRONT);
    if (a[0] == GL_BACK || a[0] == GL_FRONT_AND_BACK) faces.push_back(GL_BACK);
    std::vector<GLenum> names = {static_cast<GLenum>(a[1])};
    if (a[1] == GL_AMBIENT_AND_DIFFUSE) names = {GL_AMBIENT, GL_DIFFUSE};
    std::vector<std::string> keys;
    for (GLenum face : faces) {
      for (GLenum name : names) keys.push_back(Key("material", face, name));
    }
    // CHANGED if any key changed; UNMODELLED if none changed but one was unknown; REDUNDANT only
    // when every key already held the value.
    Verdict verdict = REDUNDANT;
    for (const std::string& key : keys) {
      const Verdict one = Update(key, values);
      if (one == CHANGED) verdict = CHANGED;
      if (one == UNMODELLED && verdict == REDUNDANT) verdict = UNMODELLED;
    }
    return verdict;
  }

  // N3F_V3F turns the vertex and normal arrays on and every other array of
  // the active client unit off.
  Verdict ApplyInterleavedArrays(const Values& a) {
    // Only N3F_V3F is modelled; any other format leaves the recorded array states as they were.
    if (a[0] != GL_N3F_V3F) return UNMODELLED;
    // The format key has no seed, so the first call is UNMODELLED unless it switches some array.
    Verdict verdict = Update("interleaved arrays", a);
    for (GLenum array : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY,
                         GL_EDGE_FLAG_ARRAY, GL_INDEX_ARRAY}) {
      const std::string key = Key("client array", array);
      // An unseen array starts disabled, as in a fresh context.
      if (state_.count(key) == 0) Set(key, {0});
      const bool on = array == GL_VERTEX_ARRAY || array == GL_NORMAL_ARRAY;
      if (Update(key, {on ? 1.0 : 0.0}) == CHANGED) verdict = CHANGED;
    }
    return verdict;
  }

  // Only the modelview matrix matters here (for the light); matrix calls
  // are not judged redundant or not.
  Verdict ApplyMatrix(const Call& call) {
    const std::string& n = call.name;
    const Values& a = call.args;
    if (n == "glMatrixMode") return Update("matrix mode", a);
    // Projection and texture matrix calls are ignored, since only the modelview feeds the light
    // transform; glMatrixMode is the one matrix call judged redundant or not.
    if (Get("matrix mode") != Values{GL_MODELVIEW}) return NOT_STATE;
    Matrix4& top = modelview_.back();
    if (n == "glPushMatrix") {
      // Push copies the top; pop never removes the last entry, so the stack is never empty.
      modelview_.push_back(top);
    } else if (n == "glPopMatrix") {
      if (modelview_.size() > 1) modelview_.pop_back();
    } else if (n == "glLoadIdentity") {
      top = Matrix4::Identity();
      modelview_known_ = true;
    } else if (n == "glTranslatef") {
      // Right-multiplies the top, as GL does.
      top = top.Multiply(TranslationMatrix(a[0], a[1], a[2]));
    } else if (n == "glRotatef") {
      top = top.Multiply(RotationMatrix(a[0], a[1], a[2], a[3]));
    } else if (n == "glScalef") {
      top = top.Multiply(ScalingMatrix(a[0], a[1], a[2]));
    } else if (n == "glLoadMatrixf" || n == "glMultMatrixf") {
      Matrix4 m;
      for (int i = 0; i < 16; ++i) m.m[i] = static_cast<float>(a[i]);
      top = n == "glLoadMatrixf" ? m : top.Multiply(m);
      modelview_known_ = true;
    } else {
      // glOrtho, glFrustum, gluPerspective and gluPickMatrix are not computed, so after one in
      // modelview mode, light placements are UNMODELLED until the matrix is loaded again.
      modelview_known_ = false;
    }
    return NOT_STATE;
  }

  // Keys built by Key, or fixed names, mapped to the values GL holds; absence means unknown.
  std::map<std::string, Values> state_;
  // Mirror of the modelview stack; its back is the current matrix.
  std::vector<Matrix4> modelview_;
  // Cleared after a matrix call the model cannot compute.
  bool modelview_known_ = true;
  // True between glBegin and glEnd, where glColor is per-vertex data.
  bool inside_begin_ = false;
};

// Tallies for one replayed stretch of the log. state_changing counts CHANGED state calls including
// light placements, which Print takes back out.
struct FrameCount {
  int calls = 0;
  int by_kind[KIND_COUNT] = {};
  int state_changing = 0;
  int light_placements = 0;  // position and spot direction, never cached
  int light_placements_unchanged = 0;
  int unmodelled = 0;
  std::vector<std::string> redundant;  // each with the state calls around it
};

// The size check keeps args[1] in range; glLightf is never counted as a placement.
bool IsLightPlacement(const Call& call) {
  return call.name == "glLightfv" && call.args.size() > 1 &&
         (call.args[1] == GL_POSITION || call.args[1] == GL_SPOT_DIRECTION);
}

// Applies calls from `from` to the end to the model in order, so the model carries state from one
// stretch to the next. Redundant light placements are counted apart from the listed redundant
// calls.
FrameCount Replay(StateModel& model, const std::vector<Call>& calls, std::size_t from,
                  bool verbose) {
  FrameCount count;
  std::vector<std::size_t> redundant_at;
  std::vector<Kind> kinds;
  for (std::size_t i = from; i < calls.size(); ++i) {
    const Call& call = calls[i];
    Kind kind;
    const Verdict verdict = model.Apply(call, &kind);
    kinds.push_back(kind);
    ++count.calls;
    ++count.by_kind[kind];
    if (verdict == CHANGED && kind == STATE) ++count.state_changing;
    if (verdict == UNMODELLED) ++count.unmodelled;
    if (IsLightPlacement(call)) {
      ++count.light_placements;
      if (verdict == REDUNDANT) ++count.light_placements_unchanged;
    } else if (verdict == REDUNDANT) {
      redundant_at.push_back(i);
    }
    if (verbose) {
      std::printf("    %5zu %s%s\n", i - from, Describe(call).c_str(),
                  verdict == REDUNDANT    ? "  REDUNDANT"
                  : verdict == UNMODELLED ? "  (not modelled)"
                                          : "");
    }
  }
  for (std::size_t at : redundant_at) {
    std::string before = "(none)";
    std::string after = "(none)";
    // Searches backward for the nearest state call in this stretch; the i-- > from form stops at
    // from without unsigned wrap-around.
    for (std::size_t i = at; i-- > from;) {
      if (kinds[i - from] == STATE) {
        before = Describe(calls[i]);
        break;
      }
    }
    // kinds covers this whole forward range, because the loop above consumed every call up to the
    // end.
    for (std::size_t i = at + 1; i < calls.size(); ++i) {
      if (kinds[i - from] == STATE) {
        after = Describe(calls[i]);
        break;
      }
    }
    // Positions are relative to from, matching the verbose listing's numbering.
    count.redundant.push_back("call " + std::to_string(at - from) + " " + Describe(calls[at]) +
                              ", between " + before + " and " + after);
  }
  return count;
}

void Print(const char* title, const FrameCount& count) {
  std::printf("  %s: %d calls\n", title, count.calls);
  for (int kind = 0; kind < KIND_COUNT; ++kind) {
    if (count.by_kind[kind] > 0) {
      std::printf("    %-28s %6d\n", kKindNames[kind], count.by_kind[kind]);
    }
  }
  // Light placements that changed are removed from the state-changing count, since the next line
  // reports them.
  std::printf("    state settings that change GL state %d, redundant %zu\n",
              count.state_changing - (count.light_placements - count.light_placements_unchanged),
              count.redundant.size());
  std::printf(
      "    light position and spot direction (never cached) %d, unchanged in eye "
      "coordinates %d\n",
      count.light_placements, count.light_placements_unchanged);
  if (count.unmodelled > 0) std::printf("    not modelled: %d calls\n", count.unmodelled);
  for (const std::string& line : count.redundant)
    std::printf("      redundant: %s\n", line.c_str());
}

// Start-up's content and two frames on a fresh fake context; the counts of
// both frames. False when the content cannot be made.
bool MeasureBoard(int house_size, bool verbose, FrameCount* first, FrameCount* second) {
  // Resets the fake and the globals, so each house size starts on a fresh context with no
  // capabilities left over from the previous one.
  fake_gl::Reset();
  fake_gl::SetVersion(kVersion);
  fake_gl::SetExtensions(kExtensions);
  g_texture_caps = 0;
  g_board_config = BoardConfig{};
  g_board_config.house_size = house_size;
  g_board_layout = ComputeLayout(g_board_config);
  g_window_width = 640;
  g_window_height = 480;

  // Its progress lines would mix with the report.
  std::fflush(stdout);
  // Standard output points at /dev/null during creation and is restored afterwards; if dup or open
  // fails, creation's lines are not hidden.
  const int saved_stdout = dup(STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (null >= 0) {
    dup2(null, STDOUT_FILENO);
    close(null);
  }
  const bool created = CreateContent();
  if (created) EnableOptionalGLFeatures();
  std::fflush(stdout);
  if (saved_stdout >= 0) {
    dup2(saved_stdout, STDOUT_FILENO);
    close(saved_stdout);
  }
  if (!created) {
    ReleaseContent();
    return false;
  }
  // What the display callback does before its first frame.
  glViewport(0, 0, g_window_width, g_window_height);

  StateModel model;
  // Start-up's calls bring the model to the state the first frame meets; their counts are
  // discarded.
  Replay(model, fake_gl::Calls(), 0, false);
  std::size_t start = fake_gl::Calls().size();
  RenderScene(g_gl_state, CurrentScene(), false, 0, 0);
  *first = Replay(model, fake_gl::Calls(), start, false);
  start = fake_gl::Calls().size();
  // The second frame shows what the cache lets through once its state matches GL's; the first also
  // meets whatever start-up left behind.
  RenderScene(g_gl_state, CurrentScene(), false, 0, 0);
  if (verbose) std::printf("  every call of the second frame, house size %d:\n", house_size);
  *second = Replay(model, fake_gl::Calls(), start, verbose);

  // Unknown queries answered 0 may have steered the program, so they are noted beside the counts.
  if (!fake_gl::UnknownQueries().empty()) {
    std::printf("  note: %zu state queries unknown to the fake answered 0\n",
                fake_gl::UnknownQueries().size());
  }
  if (fake_gl::Count("unexpected entry point") > 0) {
    std::printf("  note: %d calls of entry points the fake does not implement\n",
                fake_gl::Count("unexpected entry point"));
  }
  ReleaseContent();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool verbose = argc > 1 && std::strcmp(argv[1], "--verbose") == 0;
  std::printf("GL calls per frame on the recording fake GL (%s), 640 x 480, default camera\n",
              kVersion);
  // Each house size gets its own fresh fake context and model.
  for (int house_size : {2, 8}) {
    FrameCount first;
    FrameCount second;
    if (!MeasureBoard(house_size, false, &first, &second)) {
      std::fputs("error: the content could not be made on the fake GL\n", stderr);
      return 1;
    }
    std::printf("\nhouse size %d: %zu fields, %zu figures\n", house_size, g_fields.size(),
                g_figures.size());
    Print("first frame", first);
    Print("second frame", second);
  }
  if (verbose) {
    FrameCount first;
    FrameCount second;
    std::puts("");
    // The verbose listing is a separate, third run, so its lines follow the summaries; its result
    // is not checked.
    MeasureBoard(2, true, &first, &second);
  }
  return 0;
}
