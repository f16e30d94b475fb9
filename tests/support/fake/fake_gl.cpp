/*
 * Defines the GL, GLU and proc-lookup entry points that a test binary links in place of a driver:
 * each entry point appends a Call (name, numeric arguments, text) to one process-wide FakeContext,
 * and some also update that context so later queries agree with earlier calls. Queries go through
 * Lookup, which checks the active texture unit's table before the global one; a name in neither
 * answers a single 0 and is noted as unknown. A test calls Reset, then prepares answers with the
 * Set, Queue and Deny functions, runs the code under test, and reads back Calls, Primitives and
 * LastTexImage. Drawing builds Primitives from glBegin, glVertex3f and glEnd, or from client
 * arrays in glDrawArrays. Selection mode hands back the records given to SetSelectionResult when
 * glRenderMode leaves GL_SELECT.
 */
#include "fake_gl.h"

// The fake defines functions that Windows' headers declare dllimport; the
// import pointers at the end of this file stand in for the import library.
#if defined(_WIN32)
#pragma GCC diagnostic ignored "-Wattributes"
#endif

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <map>
#include <ostream>
#include <set>
#include <tuple>
#include <utility>

namespace fake_gl {
namespace {

using Values = std::vector<double>;

// All state the entry points read or write. There is one instance per process, reached through
// Context() and replaced as a whole by Reset.
struct FakeContext {
  // What glGetString(GL_VERSION) returns; while version_null is set it returns null instead, so a
  // caller's handling of a missing string can be exercised. The extensions pair works the same way
  // for GL_EXTENSIONS.
  std::string version = "1.1";
  bool version_null = false;
  std::string extensions;
  bool extensions_null = false;

  // Global query answers keyed by enum, each a list of doubles in the order the get functions
  // write them out; LoadInitialState fills it and SetState overrides single entries.
  std::map<GLenum, Values> state;
  // Per-unit answers keyed by (texture unit, enum): texture enables, texgen enables and texture
  // bindings live here. Lookup reads it only for the active unit and prefers it over state.
  std::map<std::pair<int, GLenum>, Values> unit_state;
  // Only values a test or nothing else has stored; the getters fall back to DefaultLight,
  // DefaultMaterial and DefaultTexGen for any key not present.
  std::map<std::pair<GLenum, GLenum>, Values> lights;
  std::map<std::pair<GLenum, GLenum>, Values> materials;
  std::map<std::tuple<int, GLenum, GLenum>, Values> texgen;
  // Keyed by target, texture name and parameter.
  std::map<std::tuple<GLenum, GLuint, GLenum>, Values> tex_parameters;
  // Each name asked for that no table holds, in call order and with repeats kept, so a test can
  // spot queries the initial state does not cover.
  std::vector<GLenum> unknown_queries;
  int active_unit = 0;

  // Consulted by LookUp: a name in missing_procs, or any name while all_procs_missing is set,
  // resolves to null even if proc_overrides holds an address for it.
  std::set<std::string> missing_procs;
  bool all_procs_missing = false;
  std::map<std::string, GLUTproc> proc_overrides;

  // Names glGenTextures hands out before counting on from next_name; generated_names holds those
  // handed out and not deleted, and only they become texture objects when bound.
  std::deque<GLuint> queued_names;
  GLuint next_name = 1;
  std::set<GLuint> generated_names;
  // A name lands here only when it was generated and then bound; glDeleteTextures removes it
  // again.
  std::set<GLuint> texture_objects;  // names bound at least once, not deleted
  // glIsTexture answers false for these even when they are bound texture objects.
  std::set<GLuint> denied_textures;
  // glGetError returns and removes one of these per call, front first, then GL_NO_ERROR once
  // empty.
  std::deque<GLenum> queued_errors;

  // Kept apart from state[GL_RENDER_MODE], though glRenderMode sets both. select_buffer points at
  // the caller's memory and is not owned here.
  GLenum render_mode = GL_RENDER;
  GLuint* select_buffer = nullptr;
  GLsizei select_buffer_size = 0;
  GLint select_hits = 0;
  std::vector<GLuint> select_records;

  // Client arrays of floats: components per element, stride in bytes, the
  // first element. Enabled or not is in state, as glIsEnabled answers it.
  struct ClientArray {
    // size stays 0 and pointer null when the array was given a type other than GL_FLOAT, so
    // glDrawArrays reads no vertices from it.
    int size = 0;
    std::size_t stride = 0;
    const GLfloat* pointer = nullptr;
  };
  ClientArray vertex_array;
  ClientArray texcoord_array;
  ClientArray normal_array;
  // The last glTexCoord2f pair; glVertex3f and untextured glDrawArrays attach it to every vertex
  // they record.
  std::array<double, 2> current_texcoord = {0, 0};
  // Set by glBegin and cleared by glEnd; glVertex3f outside a begin/end pair is logged but adds no
  // vertex.
  bool inside_begin = false;
  Primitive open_primitive{};
  std::vector<Primitive> primitives;

  // The log, in call order; tests compare it with expected Call lists or search it with
  // CallsNamed, Count and IndexOf.
  std::vector<Call> calls;
  // RGBA bytes of the last glTexImage2D that passed RGBA unsigned bytes; any other glTexImage2D
  // leaves it empty.
  std::vector<unsigned char> tex_image;
};

// A function-local static, constructed on the first call. Until Reset runs, state is empty, so
// every query answers 0 and is recorded as unknown.
FakeContext& Context() {
  static FakeContext context;
  return context;
}

// Leaves text empty; only LookUp fills the text of a Call.
void Log(const char* name, Values args = {}) {
  Context().calls.push_back(Call{name, std::move(args), std::string()});
}

// A null array gives an empty list, so a call logged with a null pointer shows only its leading
// arguments.
template <typename T>
Values ArrayValues(const T* values, int count) {
  Values result;
  if (values == nullptr) return result;
  for (int i = 0; i < count; ++i) result.push_back(static_cast<double>(values[i]));
  return result;
}

// Appends tail to head; used to log the enum arguments first and the array contents after them.
Values Join(Values head, const Values& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Logs 1 for a pointer and 0 for null, so logs compare equal across runs whatever addresses the
// memory gets.
double PointerArg(const void* pointer) { return pointer != nullptr ? 1.0 : 0.0; }

// These enables belong to a texture unit, so SetEnabled stores them per unit:
// glEnable(GL_TEXTURE_2D) with unit 1 active writes the key (1, GL_TEXTURE_2D) and leaves unit 0's
// flag alone.
bool IsUnitCapability(GLenum name) {
  switch (name) {
    case GL_TEXTURE_1D:
    case GL_TEXTURE_2D:
    case GL_TEXTURE_3D:
    case GL_TEXTURE_CUBE_MAP:
    case GL_TEXTURE_GEN_S:
    case GL_TEXTURE_GEN_T:
    case GL_TEXTURE_GEN_R:
    case GL_TEXTURE_GEN_Q:
      return true;
    default:
      return false;
  }
}

// The query enum holding a target's bound name; 0 for any other target, which callers take as no
// binding to read or store.
GLenum BindingName(GLenum target) {
  switch (target) {
    case GL_TEXTURE_1D:
      return GL_TEXTURE_BINDING_1D;
    case GL_TEXTURE_2D:
      return GL_TEXTURE_BINDING_2D;
    case GL_TEXTURE_3D:
      return GL_TEXTURE_BINDING_3D;
    case GL_TEXTURE_CUBE_MAP:
      return GL_TEXTURE_BINDING_CUBE_MAP;
    default:
      return 0;
  }
}

// Looks up the answer for name; false for an unknown name.
bool Lookup(GLenum name, Values* values) {
  FakeContext& context = Context();
  if (name == GL_ACTIVE_TEXTURE) {
    *values = {static_cast<double>(GL_TEXTURE0 + context.active_unit)};
    return true;
  }
  const auto unit = context.unit_state.find({context.active_unit, name});
  if (unit != context.unit_state.end()) {
    *values = unit->second;
    return true;
  }
  const auto global = context.state.find(name);
  if (global != context.state.end()) {
    *values = global->second;
    return true;
  }
  return false;
}

// Unlike Lookup, records an unknown name and answers it as a single 0, so every getter writes at
// least one value.
Values Answer(GLenum name) {
  Values values;
  if (!Lookup(name, &values)) {
    Context().unknown_queries.push_back(name);
    values = {0.0};
  }
  return values;
}

// Going through int64 first keeps the conversion from double defined for values above INT_MAX;
// 4294967295.0 becomes int64 4294967295, then uint32 keeps its low 32 bits. A stored -1.0 ends in
// the same bits.
GLint ToInt(double value) {
  // Masks such as 0xFFFFFFFF are stored as unsigned numbers; GL hands them
  // back as the same 32 bits.
  return static_cast<GLint>(static_cast<std::uint32_t>(static_cast<std::int64_t>(value)));
}

// Writes as many values as are stored, so the caller's buffer must have room for that count; a
// null out writes nothing.
template <typename T, typename Convert>
void Write(const Values& values, T* out, Convert convert) {
  if (out == nullptr) return;
  for (std::size_t i = 0; i < values.size(); ++i) out[i] = convert(values[i]);
}

// Initial light values: GL_LIGHT0 starts with white diffuse and specular, every other light with
// black; any name not listed answers a single 0.
Values DefaultLight(GLenum light, GLenum name) {
  const bool first = light == GL_LIGHT0;
  switch (name) {
    case GL_AMBIENT:
      return {0, 0, 0, 1};
    case GL_DIFFUSE:
    case GL_SPECULAR:
      return first ? Values{1, 1, 1, 1} : Values{0, 0, 0, 1};
    case GL_POSITION:
      return {0, 0, 1, 0};
    case GL_SPOT_DIRECTION:
      return {0, 0, -1};
    case GL_SPOT_CUTOFF:
      return {180};
    case GL_CONSTANT_ATTENUATION:
      return {1};
    default:
      return {0};
  }
}

// Initial material values, the same for every face; a name not listed answers a single 0.
Values DefaultMaterial(GLenum name) {
  switch (name) {
    case GL_AMBIENT:
      return {0.2, 0.2, 0.2, 1};
    case GL_DIFFUSE:
      return {0.8, 0.8, 0.8, 1};
    case GL_SPECULAR:
    case GL_EMISSION:
      return {0, 0, 0, 1};
    default:
      return {0};
  }
}

// Eye-linear mode; the S plane starts as (1, 0, 0, 0), the T plane as (0, 1, 0, 0), and R and Q as
// all zeros.
Values DefaultTexGen(GLenum coordinate, GLenum name) {
  if (name == GL_TEXTURE_GEN_MODE) return {GL_EYE_LINEAR};
  Values plane = {0, 0, 0, 0};
  if (coordinate == GL_S) plane[0] = 1;
  if (coordinate == GL_T) plane[1] = 1;
  return plane;
}

// Initial parameters of a texture object that has had none stored; used by TexParameter when no
// entry matches.
Values DefaultTexParameter(GLenum name) {
  switch (name) {
    case GL_TEXTURE_WRAP_S:
    case GL_TEXTURE_WRAP_T:
    case GL_TEXTURE_WRAP_R:
      return {GL_REPEAT};
    case GL_TEXTURE_MIN_FILTER:
      return {GL_NEAREST_MIPMAP_LINEAR};
    case GL_TEXTURE_MAG_FILTER:
      return {GL_LINEAR};
    case GL_TEXTURE_BORDER_COLOR:
      return {0, 0, 0, 0};
    case GL_TEXTURE_PRIORITY:
    case GL_TEXTURE_MAX_ANISOTROPY_EXT:
      return {1};
    case GL_TEXTURE_MIN_LOD:
      return {-1000};
    case GL_TEXTURE_MAX_LOD:
    case GL_TEXTURE_MAX_LEVEL:
      return {1000};
    case GL_DEPTH_TEXTURE_MODE:
      return {GL_LUMINANCE};
    case GL_TEXTURE_COMPARE_FUNC:
      return {GL_LEQUAL};
    default:
      return {0};
  }
}

// The name bound to target on the active unit, or 0 when the target has no binding enum or none is
// stored.
GLuint BoundTexture(GLenum target) {
  Values values;
  const GLenum binding = BindingName(target);
  if (binding == 0 || !Lookup(binding, &values) || values.empty()) return 0;
  return static_cast<GLuint>(values[0]);
}

// Parameters belong to texture objects, so the key includes the name bound now on the active unit:
// rebinding changes what a query reads, and with nothing bound they belong to name 0.
Values TexParameter(GLenum target, GLenum name) {
  const auto& parameters = Context().tex_parameters;
  const auto found = parameters.find({target, BoundTexture(target), name});
  return found != parameters.end() ? found->second : DefaultTexParameter(name);
}

// Stores under the same (target, bound name, parameter) key that TexParameter reads, so a later
// query of the same bound texture sees the value.
void StoreTexParameter(GLenum target, GLenum name, Values values) {
  Context().tex_parameters[{target, BoundTexture(target), name}] = std::move(values);
}

// Per-unit capabilities go into unit_state for the active unit, all others into the global table,
// stored as 1 or 0.
void SetEnabled(GLenum capability, bool on) {
  FakeContext& context = Context();
  if (IsUnitCapability(capability)) {
    context.unit_state[{context.active_unit, capability}] = {on ? 1.0 : 0.0};
  } else {
    context.state[capability] = {on ? 1.0 : 0.0};
  }
}

// The answers a fresh context gives; a queried name outside this list counts as unknown. Texture
// units start at four, the viewport at 640 by 480, and every matrix at identity.
void LoadInitialState() {
  FakeContext& context = Context();
  auto& s = context.state;
  s[GL_CURRENT_COLOR] = {1, 1, 1, 1};
  s[GL_CURRENT_NORMAL] = {0, 0, 1};
  s[GL_CURRENT_TEXTURE_COORDS] = {0, 0, 0, 1};
  s[GL_COLOR_CLEAR_VALUE] = {0, 0, 0, 0};
  s[GL_DEPTH_CLEAR_VALUE] = {1};
  s[GL_STENCIL_CLEAR_VALUE] = {0};
  s[GL_BLEND] = {0};
  s[GL_BLEND_SRC] = {GL_ONE};
  s[GL_BLEND_DST] = {GL_ZERO};
  s[GL_BLEND_SRC_ALPHA] = {GL_ONE};
  s[GL_BLEND_DST_ALPHA] = {GL_ZERO};
  s[GL_BLEND_EQUATION_RGB] = {GL_FUNC_ADD};
  s[GL_BLEND_EQUATION_ALPHA] = {GL_FUNC_ADD};
  s[GL_BLEND_COLOR] = {0, 0, 0, 0};
  s[GL_FRONT_FACE] = {GL_CCW};
  s[GL_CULL_FACE] = {0};
  s[GL_CULL_FACE_MODE] = {GL_BACK};
  s[GL_ALPHA_TEST] = {0};
  s[GL_ALPHA_TEST_FUNC] = {GL_ALWAYS};
  s[GL_ALPHA_TEST_REF] = {0};
  s[GL_DEPTH_TEST] = {0};
  s[GL_DEPTH_FUNC] = {GL_LESS};
  s[GL_DEPTH_WRITEMASK] = {1};
  s[GL_COLOR_WRITEMASK] = {1, 1, 1, 1};
  s[GL_STENCIL_TEST] = {0};
  // Front and back stencil settings are stored under separate enums, so both are listed.
  for (GLenum name : {GL_STENCIL_FUNC, GL_STENCIL_BACK_FUNC}) s[name] = {GL_ALWAYS};
  for (GLenum name : {GL_STENCIL_REF, GL_STENCIL_BACK_REF}) s[name] = {0};
  for (GLenum name : {GL_STENCIL_VALUE_MASK, GL_STENCIL_BACK_VALUE_MASK, GL_STENCIL_WRITEMASK,
                      GL_STENCIL_BACK_WRITEMASK}) {
    // The masks are stored as 4294967295; ToInt hands them back to glGetIntegerv as all 32 bits
    // set.
    s[name] = {0xFFFFFFFFu};
  }
  for (GLenum name : {GL_STENCIL_FAIL, GL_STENCIL_PASS_DEPTH_FAIL, GL_STENCIL_PASS_DEPTH_PASS,
                      GL_STENCIL_BACK_FAIL, GL_STENCIL_BACK_PASS_DEPTH_FAIL,
                      GL_STENCIL_BACK_PASS_DEPTH_PASS}) {
    s[name] = {GL_KEEP};
  }
  s[GL_MAX_TEXTURE_UNITS] = {4};
  s[GL_MAX_TEXTURE_SIZE] = {2048};
  for (GLenum name : {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP,
                      GL_TEXTURE_BINDING_1D, GL_TEXTURE_BINDING_2D, GL_TEXTURE_BINDING_3D,
                      GL_TEXTURE_BINDING_CUBE_MAP, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T,
                      GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q}) {
    s[name] = {0};
  }
  s[GL_LIGHTING] = {0};
  s[GL_MAX_LIGHTS] = {8};
  // Enable flags for 32 consecutive enums from GL_LIGHT0, beyond the 8 that GL_MAX_LIGHTS answers,
  // so a query of any of them reads 0 instead of counting as unknown.
  for (int i = 0; i < 32; ++i) s[static_cast<GLenum>(GL_LIGHT0 + i)] = {0};
  s[GL_LIGHT_MODEL_AMBIENT] = {0.2, 0.2, 0.2, 1};
  s[GL_LIGHT_MODEL_LOCAL_VIEWER] = {0};
  s[GL_LIGHT_MODEL_TWO_SIDE] = {0};
  s[GL_LIGHT_MODEL_COLOR_CONTROL] = {GL_SINGLE_COLOR};
  s[GL_COLOR_MATERIAL] = {0};
  s[GL_NORMALIZE] = {0};
  s[GL_FOG] = {0};
  s[GL_FOG_MODE] = {GL_EXP};
  s[GL_FOG_COLOR] = {0, 0, 0, 0};
  s[GL_FOG_DENSITY] = {1};
  s[GL_FOG_START] = {0};
  s[GL_FOG_END] = {1};
  s[GL_SHADE_MODEL] = {GL_SMOOTH};
  s[GL_POLYGON_MODE] = {GL_FILL, GL_FILL};
  s[GL_LINE_WIDTH] = {1};
  s[GL_POINT_SIZE] = {1};
  s[GL_MAX_CLIP_PLANES] = {6};
  // Same for clip planes: 32 enable flags from GL_CLIP_PLANE0 though GL_MAX_CLIP_PLANES answers 6.
  for (int i = 0; i < 32; ++i) s[static_cast<GLenum>(GL_CLIP_PLANE0 + i)] = {0};
  s[GL_POLYGON_OFFSET_FILL] = {0};
  s[GL_POLYGON_OFFSET_LINE] = {0};
  s[GL_POLYGON_OFFSET_POINT] = {0};
  s[GL_VERTEX_PROGRAM_ARB] = {0};
  s[GL_FRAGMENT_PROGRAM_ARB] = {0};
  s[GL_CURRENT_PROGRAM] = {0};
  s[GL_PROGRAM_OBJECT_ARB] = {0};
  s[GL_ARRAY_BUFFER_BINDING_ARB] = {0};
  s[GL_ELEMENT_ARRAY_BUFFER_BINDING_ARB] = {0};
  s[GL_PIXEL_PACK_BUFFER_BINDING_ARB] = {0};
  s[GL_PIXEL_UNPACK_BUFFER_BINDING_ARB] = {0};
  s[GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT] = {16};
  // Sixteen values, the order glGetFloatv writes them; identity reads the same by rows or columns.
  const Values identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  s[GL_MODELVIEW_MATRIX] = identity;
  s[GL_PROJECTION_MATRIX] = identity;
  s[GL_TEXTURE_MATRIX] = identity;
  s[GL_MATRIX_MODE] = {GL_MODELVIEW};
  s[GL_VIEWPORT] = {0, 0, 640, 480};
  s[GL_DEPTH_RANGE] = {0, 1};
  s[GL_RENDER_MODE] = {GL_RENDER};
  // Client array enables live in the global table, where ArrayEnabled and glIsEnabled both read
  // them.
  for (GLenum array : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY, GL_INDEX_ARRAY,
                       GL_TEXTURE_COORD_ARRAY, GL_EDGE_FLAG_ARRAY}) {
    s[array] = {0};
  }
}

// An array that was never set, or has an empty entry, counts as disabled.
bool ArrayEnabled(GLenum array) {
  const auto found = Context().state.find(array);
  return found != Context().state.end() && !found->second.empty() && found->second[0] != 0;
}

void SetArrayEnabled(GLenum array, bool enabled) { Context().state[array] = {enabled ? 1.0 : 0.0}; }

// A stride of 0 means tightly packed: size 3 gives 12 bytes between elements. Any non-float type
// gives an empty array that is never read.
FakeContext::ClientArray FloatArray(int size, GLenum type, GLsizei stride, const GLvoid* pointer) {
  FakeContext::ClientArray array;
  if (type != GL_FLOAT) return array;  // not read
  array.size = size;
  array.stride = stride != 0 ? static_cast<std::size_t>(stride) : size * sizeof(GLfloat);
  array.pointer = static_cast<const GLfloat*>(pointer);
  return array;
}

// Steps by stride bytes, not by floats: with a stride of 20, index 2 starts 40 bytes after the
// pointer.
const GLfloat* Element(const FakeContext::ClientArray& array, GLint index) {
  if (array.pointer == nullptr) return nullptr;
  return reinterpret_cast<const GLfloat*>(reinterpret_cast<const unsigned char*>(array.pointer) +
                                          static_cast<std::size_t>(index) * array.stride);
}

// Reached only through LookUp; GL_TEXTURE1 makes unit 1 active for every later per-unit read and
// write.
void ActiveTexture(GLenum texture) {
  Log("glActiveTexture", {static_cast<double>(texture)});
  Context().active_unit = static_cast<int>(texture) - static_cast<int>(GL_TEXTURE0);
}

// Answers from the same tables as glGetIntegerv, e.g. a test's SetState(GL_PROGRAM_OBJECT_ARB,
// ...) value.
GLhandleARB GetHandleARB(GLenum name) {
  Log("glGetHandleARB", {static_cast<double>(name)});
  const Values values = Answer(name);
  return static_cast<GLhandleARB>(values.empty() ? 0 : values[0]);
}

// LookUp returns this for any name without its own function, so calling such a pointer leaves a
// marker in the log instead of jumping nowhere.
void UnexpectedEntryPoint() { Log("unexpected entry point"); }

// NaN matches NaN and 0.0 differs from -0.0, so an expected list must match every argument bit for
// bit in sign.
bool SameArg(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

// Name, text and every argument must match, compared with SameArg.
bool operator==(const Call& a, const Call& b) {
  return a.name == b.name && a.text == b.text && a.args.size() == b.args.size() &&
         std::equal(a.args.begin(), a.args.end(), b.args.begin(), SameArg);
}

bool operator!=(const Call& a, const Call& b) { return !(a == b); }

// Googletest finds this overload when printing a Call in a failure message. A whole number from
// 0x100 up to below 0x100000 prints in hexadecimal (4096 as 0x1000); 255 or 0.5 print as decimals.
void PrintTo(const Call& call, std::ostream* out) {
  *out << call.name << "(";
  if (!call.text.empty()) *out << '"' << call.text << '"';
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    if (i > 0 || !call.text.empty()) *out << ", ";
    const double value = call.args[i];
    // Enumerants read best in hexadecimal, as the GL headers list them.
    if (value >= 0x100 && value < 0x100000 && value == std::floor(value)) {
      *out << "0x" << std::hex << static_cast<long>(value) << std::dec;
    } else {
      *out << value;
    }
  }
  *out << ")";
}

// Equal vertex lists compare all five numbers of each vertex in order.
bool operator==(const Primitive& a, const Primitive& b) {
  return a.mode == b.mode && a.vertices == b.vertices;
}

// Each vertex prints as (s, t; x, y, z), texture coordinates before position.
void PrintTo(const Primitive& primitive, std::ostream* out) {
  *out << "primitive 0x" << std::hex << primitive.mode << std::dec << " of "
       << primitive.vertices.size() << " vertices";
  for (const auto& v : primitive.vertices) {
    *out << " (" << v[0] << ", " << v[1] << "; " << v[2] << ", " << v[3] << ", " << v[4] << ")";
  }
}

// Drops the log, primitives, queues, overrides and stored values together, then loads the initial
// answers; state set before a Reset does not survive it.
void Reset() {
  Context() = FakeContext();
  LoadInitialState();
}

// Null makes glGetString(GL_VERSION) return null; the stored text is then empty but never read.
void SetVersion(const char* version) {
  Context().version_null = version == nullptr;
  Context().version = version != nullptr ? version : "";
}

void SetExtensions(const char* extensions) {
  Context().extensions_null = extensions == nullptr;
  Context().extensions = extensions != nullptr ? extensions : "";
}

// Writes the global table only, so a per-unit entry for the same name on the active unit still
// wins in Lookup.
void SetState(GLenum name, std::vector<double> values) {
  Context().state[name] = std::move(values);
}

void SetUnitState(int unit, GLenum name, std::vector<double> values) {
  Context().unit_state[{unit, name}] = std::move(values);
}

// Reads like a query but records nothing as unknown; an unknown name gives an empty list.
std::vector<double> State(GLenum name) {
  Values values;
  Lookup(name, &values);
  return values;
}

// In the order asked; Reset empties it, ClearCalls does not.
const std::vector<GLenum>& UnknownQueries() { return Context().unknown_queries; }

// Overrides what glGetLightfv answers for that light and parameter; the values are returned as
// given, whatever their count.
void SetLight(GLenum light, GLenum name, std::vector<double> values) {
  Context().lights[{light, name}] = std::move(values);
}

void SetMaterial(GLenum face, GLenum name, std::vector<double> values) {
  Context().materials[{face, name}] = std::move(values);
}

// The unit is given here explicitly; glGetTexGen reads the entry for whichever unit is active when
// it is called.
void SetTexGen(int unit, GLenum coordinate, GLenum name, std::vector<double> values) {
  Context().texgen[{unit, coordinate, name}] = std::move(values);
}

// Stored for the texture bound now on the active unit, the same as a glTexParameter call but
// without a log entry.
void SetTexParameter(GLenum target, GLenum name, std::vector<double> values) {
  StoreTexParameter(target, name, std::move(values));
}

// Changes the active unit without logging, unlike glActiveTexture.
void SetActiveUnit(int unit) { Context().active_unit = unit; }
int ActiveUnit() { return Context().active_unit; }

// Adds or removes one name; all_procs_missing overrides this set either way.
void SetProcMissing(const std::string& name, bool missing) {
  if (missing) {
    Context().missing_procs.insert(name);
  } else {
    Context().missing_procs.erase(name);
  }
}

void SetAllProcsMissing(bool missing) { Context().all_procs_missing = missing; }

// The address LookUp returns for name in place of the built-in ones, unless the name is marked
// missing.
void SetProcAddress(const std::string& name, GLUTproc address) {
  Context().proc_overrides[name] = address;
}

// Appended behind any names already queued; glGenTextures uses them front first.
void QueueTextureNames(std::vector<GLuint> names) {
  for (GLuint name : names) Context().queued_names.push_back(name);
}

// Appended behind errors already queued; each glGetError call returns one.
void QueueErrors(std::vector<GLenum> errors) {
  for (GLenum error : errors) Context().queued_errors.push_back(error);
}

// Only affects glIsTexture; binding and deleting the name work as for any other.
void DenyTexture(GLuint name) { Context().denied_textures.insert(name); }

// The hit count glRenderMode returns and the records it copies when leaving GL_SELECT, whatever
// was drawn in between.
void SetSelectionResult(GLint hits, std::vector<GLuint> records) {
  Context().select_hits = hits;
  Context().select_records = std::move(records);
}

const std::vector<Call>& Calls() { return Context().calls; }
// Empties the log and the recorded primitives but keeps all stored state, queues and overrides.
void ClearCalls() {
  Context().calls.clear();
  Context().primitives.clear();
}

std::vector<Call> CallsNamed(const std::string& name) {
  std::vector<Call> result;
  for (const Call& call : Context().calls) {
    if (call.name == name) result.push_back(call);
  }
  return result;
}

std::vector<std::string> CallNames() {
  std::vector<std::string> names;
  for (const Call& call : Context().calls) names.push_back(call.name);
  return names;
}

int Count(const std::string& name) { return static_cast<int>(CallsNamed(name).size()); }

// Counts calls whose first argument equals first_arg exactly; calls logged without arguments never
// count.
int Count(const std::string& name, double first_arg) {
  int count = 0;
  for (const Call& call : Context().calls) {
    if (call.name == name && !call.args.empty() && call.args[0] == first_arg) ++count;
  }
  return count;
}

// The first match in the log, or -1; comparing two indices lets a test check which call came
// first.
int IndexOf(const std::string& name) {
  const auto& calls = Context().calls;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int IndexOf(const std::string& name, double first_arg) {
  const auto& calls = Context().calls;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].name == name && !calls[i].args.empty() && calls[i].args[0] == first_arg) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The text of each entry logged under kEntryPointLookup, i.e. the names asked for, in order and
// with repeats.
std::vector<std::string> Lookups() {
  std::vector<std::string> names;
  for (const Call& call : Context().calls) {
    if (call.name == kEntryPointLookup) names.push_back(call.text);
  }
  return names;
}

// Empty when the last glTexImage2D was not RGBA unsigned bytes or had no pixels.
const std::vector<unsigned char>& LastTexImage() { return Context().tex_image; }

const std::vector<Primitive>& Primitives() { return Context().primitives; }

}  // namespace fake_gl

using fake_gl::Log;
using fake_gl::Context;
using fake_gl::Values;

// ---- Entry-point lookup ----------------------------------------------------

namespace {

// Logs first, so null and missing names still appear in the log. Then, in order: a null name
// returns null, a missing name returns null, an override wins, two names map to built-in
// functions, and everything else returns UnexpectedEntryPoint.
GLUTproc LookUp(const char* logged_as, const char* name) {
  auto& context = Context();
  context.calls.push_back(fake_gl::Call{logged_as, {}, name != nullptr ? name : ""});
  if (name == nullptr) return nullptr;
  const std::string key = name;
  if (context.all_procs_missing || context.missing_procs.count(key) != 0) return nullptr;
  const auto override_address = context.proc_overrides.find(key);
  if (override_address != context.proc_overrides.end()) return override_address->second;
  if (key == "glActiveTexture") return reinterpret_cast<GLUTproc>(&fake_gl::ActiveTexture);
  if (key == "glGetHandleARB") return reinterpret_cast<GLUTproc>(&fake_gl::GetHandleARB);
  return &fake_gl::UnexpectedEntryPoint;
}

}  // namespace

// Logged with the name glutGetProcAddress in the Call's name and the asked-for name in its text.
GLUTproc FGAPIENTRY glutGetProcAddress(const char* name) {
  return LookUp("glutGetProcAddress", name);
}

#if defined(_WIN32)
// Same lookup, logged as wglGetProcAddress and cast to Windows' PROC type.
PROC WINAPI wglGetProcAddress(LPCSTR name) {
  return reinterpret_cast<PROC>(LookUp("wglGetProcAddress", name));
}
#endif

// ---- Queries ---------------------------------------------------------------

const GLubyte* GLAPIENTRY glGetString(GLenum name) {
  // Vendor and renderer share one fixed text; any other name returns null.
  Log("glGetString", {static_cast<double>(name)});
  auto& context = Context();
  static const char vendor[] = "tabletop fake GL";
  const char* text = nullptr;
  switch (name) {
    case GL_VERSION:
      // Points into the context's string, valid until the next SetVersion or Reset.
      text = context.version_null ? nullptr : context.version.c_str();
      break;
    case GL_EXTENSIONS:
      text = context.extensions_null ? nullptr : context.extensions.c_str();
      break;
    case GL_VENDOR:
    case GL_RENDERER:
      text = vendor;
      break;
    default:
      break;
  }
  return reinterpret_cast<const GLubyte*>(text);
}

// Every getter logs only the name asked for; the answer is written from Answer, with unknown names
// answering 0.
void GLAPIENTRY glGetIntegerv(GLenum name, GLint* params) {
  Log("glGetIntegerv", {static_cast<double>(name)});
  fake_gl::Write(fake_gl::Answer(name), params, fake_gl::ToInt);
}

void GLAPIENTRY glGetFloatv(GLenum name, GLfloat* params) {
  Log("glGetFloatv", {static_cast<double>(name)});
  // Each stored double is narrowed to float; answers are written in stored order.
  fake_gl::Write(fake_gl::Answer(name), params, [](double v) { return static_cast<GLfloat>(v); });
}

void GLAPIENTRY glGetDoublev(GLenum name, GLdouble* params) {
  Log("glGetDoublev", {static_cast<double>(name)});
  fake_gl::Write(fake_gl::Answer(name), params, [](double v) { return v; });
}

void GLAPIENTRY glGetBooleanv(GLenum name, GLboolean* params) {
  Log("glGetBooleanv", {static_cast<double>(name)});
  // Any nonzero stored value reads as GL_TRUE.
  fake_gl::Write(fake_gl::Answer(name), params,
                 [](double v) -> GLboolean { return v != 0 ? GL_TRUE : GL_FALSE; });
}

// An unknown capability answers false and is recorded as unknown.
GLboolean GLAPIENTRY glIsEnabled(GLenum capability) {
  Log("glIsEnabled", {static_cast<double>(capability)});
  const Values values = fake_gl::Answer(capability);
  return !values.empty() && values[0] != 0 ? GL_TRUE : GL_FALSE;
}

// A stored light entry wins; otherwise the light's initial value is written.
void GLAPIENTRY glGetLightfv(GLenum light, GLenum name, GLfloat* params) {
  Log("glGetLightfv", {static_cast<double>(light), static_cast<double>(name)});
  const auto& lights = Context().lights;
  const auto found = lights.find({light, name});
  const Values values = found != lights.end() ? found->second : fake_gl::DefaultLight(light, name);
  fake_gl::Write(values, params, [](double v) { return static_cast<GLfloat>(v); });
}

// A stored entry for that face wins; otherwise the initial material value, which is the same for
// every face.
void GLAPIENTRY glGetMaterialfv(GLenum face, GLenum name, GLfloat* params) {
  Log("glGetMaterialfv", {static_cast<double>(face), static_cast<double>(name)});
  const auto& materials = Context().materials;
  const auto found = materials.find({face, name});
  const Values values = found != materials.end() ? found->second : fake_gl::DefaultMaterial(name);
  fake_gl::Write(values, params, [](double v) { return static_cast<GLfloat>(v); });
}

namespace {

// Keyed by the active unit, so the same coordinate can answer differently per unit.
Values TexGenValues(GLenum coordinate, GLenum name) {
  auto& context = Context();
  const auto found = context.texgen.find({context.active_unit, coordinate, name});
  return found != context.texgen.end() ? found->second : fake_gl::DefaultTexGen(coordinate, name);
}

}  // namespace

// ToInt converts, so a stored GL_EYE_LINEAR mode reads back as that enum.
void GLAPIENTRY glGetTexGeniv(GLenum coordinate, GLenum name, GLint* params) {
  Log("glGetTexGeniv", {static_cast<double>(coordinate), static_cast<double>(name)});
  fake_gl::Write(TexGenValues(coordinate, name), params, fake_gl::ToInt);
}

void GLAPIENTRY glGetTexGenfv(GLenum coordinate, GLenum name, GLfloat* params) {
  Log("glGetTexGenfv", {static_cast<double>(coordinate), static_cast<double>(name)});
  fake_gl::Write(TexGenValues(coordinate, name), params,
                 [](double v) { return static_cast<GLfloat>(v); });
}

// Reads the parameter of the texture bound now on the active unit.
void GLAPIENTRY glGetTexParameteriv(GLenum target, GLenum name, GLint* params) {
  Log("glGetTexParameteriv", {static_cast<double>(target), static_cast<double>(name)});
  fake_gl::Write(fake_gl::TexParameter(target, name), params, fake_gl::ToInt);
}

void GLAPIENTRY glGetTexParameterfv(GLenum target, GLenum name, GLfloat* params) {
  Log("glGetTexParameterfv", {static_cast<double>(target), static_cast<double>(name)});
  fake_gl::Write(fake_gl::TexParameter(target, name), params,
                 [](double v) { return static_cast<GLfloat>(v); });
}

// Writes 0 for every level parameter; nothing about uploaded images is kept for these queries.
void GLAPIENTRY glGetTexLevelParameteriv(GLenum target, GLint level, GLenum name, GLint* params) {
  Log("glGetTexLevelParameteriv",
      {static_cast<double>(target), static_cast<double>(level), static_cast<double>(name)});
  if (params != nullptr) *params = 0;
}

// Returns queued errors one per call, front first, then GL_NO_ERROR.
GLenum GLAPIENTRY glGetError() {
  Log("glGetError");
  auto& errors = Context().queued_errors;
  if (errors.empty()) return GL_NO_ERROR;
  const GLenum error = errors.front();
  errors.pop_front();
  return error;
}

// ---- Server state ----------------------------------------------------------

void GLAPIENTRY glEnable(GLenum capability) {
  // The flag is stored after logging, so a later glIsEnabled or glGetBooleanv reads it back.
  Log("glEnable", {static_cast<double>(capability)});
  fake_gl::SetEnabled(capability, true);
}

void GLAPIENTRY glDisable(GLenum capability) {
  Log("glDisable", {static_cast<double>(capability)});
  fake_gl::SetEnabled(capability, false);
}

// Only logged: the GL_BLEND_SRC and GL_BLEND_DST answers keep their initial values whatever is
// passed here.
void GLAPIENTRY glBlendFunc(GLenum source, GLenum destination) {
  Log("glBlendFunc", {static_cast<double>(source), static_cast<double>(destination)});
}

void GLAPIENTRY glAlphaFunc(GLenum function, GLclampf reference) {
  Log("glAlphaFunc", {static_cast<double>(function), reference});
}

// Depth, color mask, face and line settings below are only logged; their query answers stay as
// LoadInitialState or SetState left them.
void GLAPIENTRY glDepthFunc(GLenum function) { Log("glDepthFunc", {static_cast<double>(function)}); }
void GLAPIENTRY glDepthMask(GLboolean flag) { Log("glDepthMask", {static_cast<double>(flag)}); }

void GLAPIENTRY glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
  Log("glColorMask", {static_cast<double>(red), static_cast<double>(green),
                      static_cast<double>(blue), static_cast<double>(alpha)});
}

void GLAPIENTRY glCullFace(GLenum mode) { Log("glCullFace", {static_cast<double>(mode)}); }
void GLAPIENTRY glFrontFace(GLenum mode) { Log("glFrontFace", {static_cast<double>(mode)}); }
void GLAPIENTRY glLineWidth(GLfloat width) { Log("glLineWidth", {width}); }
void GLAPIENTRY glShadeModel(GLenum mode) { Log("glShadeModel", {static_cast<double>(mode)}); }

void GLAPIENTRY glPolygonOffset(GLfloat factor, GLfloat units) {
  Log("glPolygonOffset", {factor, units});
}

void GLAPIENTRY glHint(GLenum target, GLenum mode) {
  Log("glHint", {static_cast<double>(target), static_cast<double>(mode)});
}

void GLAPIENTRY glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
  Log("glClearColor", {red, green, blue, alpha});
}

void GLAPIENTRY glClear(GLbitfield mask) { Log("glClear", {static_cast<double>(mask)}); }

// Only logged: GL_VIEWPORT keeps answering 0, 0, 640, 480 unless a test sets it.
void GLAPIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  Log("glViewport", {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                     static_cast<double>(height)});
}

void GLAPIENTRY glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
  Log("glScissor", {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                    static_cast<double>(height)});
}

// Nothing is queued, so both only log.
void GLAPIENTRY glFlush() { Log("glFlush"); }
void GLAPIENTRY glFinish() { Log("glFinish"); }

void GLAPIENTRY glPixelStorei(GLenum name, GLint value) {
  Log("glPixelStorei", {static_cast<double>(name), static_cast<double>(value)});
}

// ---- Lighting and materials ------------------------------------------------

namespace {

// How many floats the vector forms read from params: four for colors, positions and the model
// ambient, three for the spot direction, one for any other name.
int LightValueCount(GLenum name) {
  switch (name) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_POSITION:
    case GL_EMISSION:
    case GL_AMBIENT_AND_DIFFUSE:
    case GL_LIGHT_MODEL_AMBIENT:
      return 4;
    case GL_SPOT_DIRECTION:
      return 3;
    default:
      return 1;
  }
}

}  // namespace

// Logs light and name followed by the values read; nothing is stored, so glGetLightfv still
// answers defaults or what SetLight stored.
void GLAPIENTRY glLightfv(GLenum light, GLenum name, const GLfloat* params) {
  Log("glLightfv", fake_gl::Join({static_cast<double>(light), static_cast<double>(name)},
                                 fake_gl::ArrayValues(params, LightValueCount(name))));
}

void GLAPIENTRY glLightf(GLenum light, GLenum name, GLfloat param) {
  Log("glLightf", {static_cast<double>(light), static_cast<double>(name), param});
}

void GLAPIENTRY glLightModeli(GLenum name, GLint param) {
  Log("glLightModeli", {static_cast<double>(name), static_cast<double>(param)});
}

void GLAPIENTRY glLightModelf(GLenum name, GLfloat param) {
  Log("glLightModelf", {static_cast<double>(name), param});
}

// GL_LIGHT_MODEL_AMBIENT reads four values, any other name one.
void GLAPIENTRY glLightModelfv(GLenum name, const GLfloat* params) {
  Log("glLightModelfv", fake_gl::Join({static_cast<double>(name)},
                                      fake_gl::ArrayValues(params, LightValueCount(name))));
}

// Uses the light counts, e.g. GL_DIFFUSE logs four values and GL_SHININESS one.
void GLAPIENTRY glMaterialfv(GLenum face, GLenum name, const GLfloat* params) {
  Log("glMaterialfv", fake_gl::Join({static_cast<double>(face), static_cast<double>(name)},
                                    fake_gl::ArrayValues(params, LightValueCount(name))));
}

void GLAPIENTRY glMaterialf(GLenum face, GLenum name, GLfloat param) {
  Log("glMaterialf", {static_cast<double>(face), static_cast<double>(name), param});
}

// ---- Textures --------------------------------------------------------------

void GLAPIENTRY glGenTextures(GLsizei count, GLuint* names) {
  // Queued names go first: with 5 queued and next_name 1, a request for two gives 5, then 6, since
  // next_name jumps to 6 after 5. A queued 0 is handed out but never recorded as generated. names
  // must have room for count.
  Log("glGenTextures", {static_cast<double>(count)});
  auto& context = Context();
  for (GLsizei i = 0; i < count; ++i) {
    GLuint name;
    if (!context.queued_names.empty()) {
      name = context.queued_names.front();
      context.queued_names.pop_front();
      context.next_name = std::max(context.next_name, name + 1);
    } else {
      name = context.next_name++;
    }
    if (name != 0) context.generated_names.insert(name);
    names[i] = name;
  }
}

// Name 0 is skipped. Bindings are cleared only in the per-unit table, on every unit, so a deleted
// name no longer reads back from any unit.
void GLAPIENTRY glDeleteTextures(GLsizei count, const GLuint* names) {
  Log("glDeleteTextures", fake_gl::Join({static_cast<double>(count)},
                                        fake_gl::ArrayValues(names, count)));
  auto& context = Context();
  for (GLsizei i = 0; i < count; ++i) {
    const GLuint name = names[i];
    if (name == 0) continue;
    context.generated_names.erase(name);
    context.texture_objects.erase(name);
    // GL resets every binding of a deleted texture to 0.
    for (auto& entry : context.unit_state) {
      const GLenum pname = entry.first.second;
      if ((pname == GL_TEXTURE_BINDING_1D || pname == GL_TEXTURE_BINDING_2D ||
           pname == GL_TEXTURE_BINDING_3D || pname == GL_TEXTURE_BINDING_CUBE_MAP) &&
          !entry.second.empty() && entry.second[0] == name) {
        entry.second[0] = 0;
      }
    }
  }
}

// Records the binding for the active unit. A name never generated, or already deleted, is bound
// but does not become a texture object, so glIsTexture still answers false for it.
void GLAPIENTRY glBindTexture(GLenum target, GLuint name) {
  Log("glBindTexture", {static_cast<double>(target), static_cast<double>(name)});
  auto& context = Context();
  const GLenum binding = fake_gl::BindingName(target);
  if (binding != 0) context.unit_state[{context.active_unit, binding}] = {static_cast<double>(name)};
  if (name != 0 && context.generated_names.count(name) != 0) context.texture_objects.insert(name);
}

// True only for a nonzero name that was generated, bound, not deleted and not denied.
GLboolean GLAPIENTRY glIsTexture(GLuint name) {
  Log("glIsTexture", {static_cast<double>(name)});
  const auto& context = Context();
  const bool known = name != 0 && context.texture_objects.count(name) != 0 &&
                     context.denied_textures.count(name) == 0;
  return known ? GL_TRUE : GL_FALSE;
}

void GLAPIENTRY glTexParameteri(GLenum target, GLenum name, GLint param) {
  Log("glTexParameteri", {static_cast<double>(target), static_cast<double>(name),
                          static_cast<double>(param)});
  fake_gl::StoreTexParameter(target, name, {static_cast<double>(param)});
}

void GLAPIENTRY glTexParameterf(GLenum target, GLenum name, GLfloat param) {
  Log("glTexParameterf", {static_cast<double>(target), static_cast<double>(name), param});
  fake_gl::StoreTexParameter(target, name, {param});
}

// GL_TEXTURE_BORDER_COLOR reads four values, every other name one; the values are both logged and
// stored.
void GLAPIENTRY glTexParameteriv(GLenum target, GLenum name, const GLint* params) {
  const int count = name == GL_TEXTURE_BORDER_COLOR ? 4 : 1;
  const Values values = fake_gl::ArrayValues(params, count);
  Log("glTexParameteriv",
      fake_gl::Join({static_cast<double>(target), static_cast<double>(name)}, values));
  fake_gl::StoreTexParameter(target, name, values);
}

void GLAPIENTRY glTexParameterfv(GLenum target, GLenum name, const GLfloat* params) {
  const int count = name == GL_TEXTURE_BORDER_COLOR ? 4 : 1;
  const Values values = fake_gl::ArrayValues(params, count);
  Log("glTexParameterfv",
      fake_gl::Join({static_cast<double>(target), static_cast<double>(name)}, values));
  fake_gl::StoreTexParameter(target, name, values);
}

// Only RGBA unsigned bytes with pixels and a positive size are copied, width times height times
// four bytes: 2 by 3 copies 24. Any other call clears the kept image.
void GLAPIENTRY glTexImage2D(GLenum target, GLint level, GLint internal_format, GLsizei width,
                             GLsizei height, GLint border, GLenum format, GLenum type,
                             const GLvoid* pixels) {
  Log("glTexImage2D",
      {static_cast<double>(target), static_cast<double>(level),
       static_cast<double>(internal_format), static_cast<double>(width),
       static_cast<double>(height), static_cast<double>(border), static_cast<double>(format),
       static_cast<double>(type), fake_gl::PointerArg(pixels)});
  auto& image = Context().tex_image;
  image.clear();
  if (pixels != nullptr && format == GL_RGBA && type == GL_UNSIGNED_BYTE && width > 0 &&
      height > 0) {
    const auto* bytes = static_cast<const unsigned char*>(pixels);
    image.assign(bytes, bytes + static_cast<std::size_t>(width) * height * 4);
  }
}

// Only logged; the image kept by glTexImage2D is not updated.
void GLAPIENTRY glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width,
                                GLsizei height, GLenum format, GLenum type, const GLvoid* pixels) {
  Log("glTexSubImage2D",
      {static_cast<double>(target), static_cast<double>(level), static_cast<double>(x),
       static_cast<double>(y), static_cast<double>(width), static_cast<double>(height),
       static_cast<double>(format), static_cast<double>(type), fake_gl::PointerArg(pixels)});
}

void GLAPIENTRY glCopyTexImage2D(GLenum target, GLint level, GLenum internal_format, GLint x,
                                 GLint y, GLsizei width, GLsizei height, GLint border) {
  Log("glCopyTexImage2D",
      {static_cast<double>(target), static_cast<double>(level),
       static_cast<double>(internal_format), static_cast<double>(x), static_cast<double>(y),
       static_cast<double>(width), static_cast<double>(height), static_cast<double>(border)});
}

void GLAPIENTRY glCopyTexSubImage2D(GLenum target, GLint level, GLint x_offset, GLint y_offset,
                                    GLint x, GLint y, GLsizei width, GLsizei height) {
  Log("glCopyTexSubImage2D",
      {static_cast<double>(target), static_cast<double>(level), static_cast<double>(x_offset),
       static_cast<double>(y_offset), static_cast<double>(x), static_cast<double>(y),
       static_cast<double>(width), static_cast<double>(height)});
}

void GLAPIENTRY glTexEnvi(GLenum target, GLenum name, GLint param) {
  Log("glTexEnvi",
      {static_cast<double>(target), static_cast<double>(name), static_cast<double>(param)});
}

void GLAPIENTRY glTexEnvf(GLenum target, GLenum name, GLfloat param) {
  Log("glTexEnvf", {static_cast<double>(target), static_cast<double>(name), param});
}

// Only logged; nothing is written to pixels.
void GLAPIENTRY glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                             GLenum type, GLvoid* pixels) {
  Log("glReadPixels", {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                       static_cast<double>(height), static_cast<double>(format),
                       static_cast<double>(type), fake_gl::PointerArg(pixels)});
}

// ---- Drawing ---------------------------------------------------------------

void GLAPIENTRY glBegin(GLenum mode) {
  // A new glBegin replaces any primitive still open, which is then not recorded.
  Log("glBegin", {static_cast<double>(mode)});
  Context().inside_begin = true;
  Context().open_primitive = fake_gl::Primitive{mode, {}};
}

// An unmatched glEnd is logged but adds no primitive.
void GLAPIENTRY glEnd() {
  Log("glEnd");
  auto& context = Context();
  if (!context.inside_begin) return;
  context.inside_begin = false;
  context.primitives.push_back(std::move(context.open_primitive));
}

// Only logged: neither this nor glVertex3fv adds a vertex to the open primitive; glVertex3f is the
// one that does.
void GLAPIENTRY glVertex2f(GLfloat x, GLfloat y) { Log("glVertex2f", {x, y}); }

// Each vertex records the current texture coordinates ahead of its position, as (s, t, x, y, z).
void GLAPIENTRY glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
  Log("glVertex3f", {x, y, z});
  auto& context = Context();
  if (!context.inside_begin) return;
  context.open_primitive.vertices.push_back(
      {context.current_texcoord[0], context.current_texcoord[1], x, y, z});
}

void GLAPIENTRY glVertex3fv(const GLfloat* v) {
  Log("glVertex3fv", fake_gl::ArrayValues(v, 3));
}

void GLAPIENTRY glNormal3f(GLfloat x, GLfloat y, GLfloat z) { Log("glNormal3f", {x, y, z}); }

void GLAPIENTRY glNormal3fv(const GLfloat* v) {
  Log("glNormal3fv", fake_gl::ArrayValues(v, 3));
}

// glTexCoord2fv only logs, so only this form changes what later vertices carry.
void GLAPIENTRY glTexCoord2f(GLfloat s, GLfloat t) {
  Log("glTexCoord2f", {s, t});
  Context().current_texcoord = {s, t};
}

void GLAPIENTRY glTexCoord2fv(const GLfloat* v) {
  Log("glTexCoord2fv", fake_gl::ArrayValues(v, 2));
}

void GLAPIENTRY glColor3f(GLfloat red, GLfloat green, GLfloat blue) {
  Log("glColor3f", {red, green, blue});
}

void GLAPIENTRY glColor3fv(const GLfloat* v) { Log("glColor3fv", fake_gl::ArrayValues(v, 3)); }

void GLAPIENTRY glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  Log("glColor4f", {red, green, blue, alpha});
}

void GLAPIENTRY glColor4fv(const GLfloat* v) { Log("glColor4fv", fake_gl::ArrayValues(v, 4)); }

// Stored so GL_MATRIX_MODE queries follow it; matrices are never computed, so GL_MODELVIEW_MATRIX
// and the others keep answering identity.
void GLAPIENTRY glMatrixMode(GLenum mode) {
  Log("glMatrixMode", {static_cast<double>(mode)});
  Context().state[GL_MATRIX_MODE] = {static_cast<double>(mode)};
}

void GLAPIENTRY glLoadIdentity() { Log("glLoadIdentity"); }

void GLAPIENTRY glLoadMatrixf(const GLfloat* m) {
  Log("glLoadMatrixf", fake_gl::ArrayValues(m, 16));
}

void GLAPIENTRY glMultMatrixf(const GLfloat* m) {
  Log("glMultMatrixf", fake_gl::ArrayValues(m, 16));
}

void GLAPIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z) { Log("glTranslatef", {x, y, z}); }

void GLAPIENTRY glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
  Log("glRotatef", {angle, x, y, z});
}

void GLAPIENTRY glScalef(GLfloat x, GLfloat y, GLfloat z) { Log("glScalef", {x, y, z}); }
void GLAPIENTRY glPushMatrix() { Log("glPushMatrix"); }
void GLAPIENTRY glPopMatrix() { Log("glPopMatrix"); }

void GLAPIENTRY glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
                        GLdouble near_value, GLdouble far_value) {
  Log("glOrtho", {left, right, bottom, top, near_value, far_value});
}

void GLAPIENTRY glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top,
                          GLdouble near_value, GLdouble far_value) {
  Log("glFrustum", {left, right, bottom, top, near_value, far_value});
}

// T2F_V3F holds 5 floats per vertex, texture coordinates first and the vertex from float 2;
// N3F_V3F holds 6, normals first and the vertex from float 3. A stride of 0 becomes 20 or 24
// bytes. Other formats are only logged.
void GLAPIENTRY glInterleavedArrays(GLenum format, GLsizei stride, const GLvoid* pointer) {
  Log("glInterleavedArrays",
      {static_cast<double>(format), static_cast<double>(stride), fake_gl::PointerArg(pointer)});
  // The two layouts the program uses; GL sets every array's state.
  const std::size_t floats = format == GL_T2F_V3F ? 5 : format == GL_N3F_V3F ? 6 : 0;
  if (floats == 0) return;
  auto& context = Context();
  const GLsizei step = stride != 0 ? stride : static_cast<GLsizei>(floats * sizeof(GLfloat));
  const GLfloat* base = static_cast<const GLfloat*>(pointer);
  const bool textured = format == GL_T2F_V3F;
  context.texcoord_array = fake_gl::FloatArray(2, GL_FLOAT, step, base);
  context.normal_array = fake_gl::FloatArray(3, GL_FLOAT, step, base);
  // floats - 3 skips the leading texture coordinates or normal: 2 floats for T2F_V3F, 3 for
  // N3F_V3F.
  context.vertex_array = fake_gl::FloatArray(3, GL_FLOAT, step, base + (floats - 3));
  fake_gl::SetArrayEnabled(GL_TEXTURE_COORD_ARRAY, textured);
  fake_gl::SetArrayEnabled(GL_NORMAL_ARRAY, !textured);
  fake_gl::SetArrayEnabled(GL_VERTEX_ARRAY, true);
  for (GLenum array : {GL_COLOR_ARRAY, GL_INDEX_ARRAY, GL_EDGE_FLAG_ARRAY}) {
    fake_gl::SetArrayEnabled(array, false);
  }
}

// The client pointer calls only record where to read; the data is read when glDrawArrays runs.
void GLAPIENTRY glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
  Log("glVertexPointer", {static_cast<double>(size), static_cast<double>(type),
                          static_cast<double>(stride), fake_gl::PointerArg(pointer)});
  Context().vertex_array = fake_gl::FloatArray(size, type, stride, pointer);
}

void GLAPIENTRY glNormalPointer(GLenum type, GLsizei stride, const GLvoid* pointer) {
  Log("glNormalPointer",
      {static_cast<double>(type), static_cast<double>(stride), fake_gl::PointerArg(pointer)});
  Context().normal_array = fake_gl::FloatArray(3, type, stride, pointer);
}

void GLAPIENTRY glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
  Log("glTexCoordPointer", {static_cast<double>(size), static_cast<double>(type),
                            static_cast<double>(stride), fake_gl::PointerArg(pointer)});
  Context().texcoord_array = fake_gl::FloatArray(size, type, stride, pointer);
}

// The enable flag is what glDrawArrays checks before reading an array.
void GLAPIENTRY glEnableClientState(GLenum array) {
  Log("glEnableClientState", {static_cast<double>(array)});
  fake_gl::SetArrayEnabled(array, true);
}

void GLAPIENTRY glDisableClientState(GLenum array) {
  Log("glDisableClientState", {static_cast<double>(array)});
  fake_gl::SetArrayEnabled(array, false);
}

// Always records a primitive, empty when the vertex array is disabled or narrower than 2. first 2
// and count 3 read elements 2, 3 and 4; a two-float array gives z 0. Texture coordinates come from
// the array when enabled and at least 2 wide, otherwise from the current pair.
void GLAPIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  Log("glDrawArrays",
      {static_cast<double>(mode), static_cast<double>(first), static_cast<double>(count)});
  auto& context = Context();
  fake_gl::Primitive primitive{mode, {}};
  const bool textured =
      fake_gl::ArrayEnabled(GL_TEXTURE_COORD_ARRAY) && context.texcoord_array.size >= 2;
  if (fake_gl::ArrayEnabled(GL_VERTEX_ARRAY) && context.vertex_array.size >= 2) {
    for (GLint i = first; i < first + count; ++i) {
      const GLfloat* v = fake_gl::Element(context.vertex_array, i);
      // An array with no pointer ends the vertex list early.
      if (v == nullptr) break;
      std::array<double, 5> vertex = {context.current_texcoord[0], context.current_texcoord[1],
                                      v[0], v[1], context.vertex_array.size > 2 ? v[2] : 0.0};
      if (textured) {
        const GLfloat* t = fake_gl::Element(context.texcoord_array, i);
        vertex[0] = t[0];
        vertex[1] = t[1];
      }
      primitive.vertices.push_back(vertex);
    }
  }
  context.primitives.push_back(std::move(primitive));
}

// Only logged; no primitive is recorded for indexed drawing.
void GLAPIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
  Log("glDrawElements", {static_cast<double>(mode), static_cast<double>(count),
                         static_cast<double>(type), fake_gl::PointerArg(indices)});
}

// ---- Selection -------------------------------------------------------------

void GLAPIENTRY glSelectBuffer(GLsizei size, GLuint* buffer) {
  // Keeps the caller's pointer and size; the memory must stay valid until glRenderMode leaves
  // GL_SELECT.
  Log("glSelectBuffer", {static_cast<double>(size), fake_gl::PointerArg(buffer)});
  Context().select_buffer = buffer;
  Context().select_buffer_size = size;
}

// Only a switch away from GL_SELECT returns hits and fills the buffer, copying as many records as
// it has room for: with room for 4 and 6 records, the first 4. Any other switch returns 0 and
// writes nothing.
GLint GLAPIENTRY glRenderMode(GLenum mode) {
  Log("glRenderMode", {static_cast<double>(mode)});
  auto& context = Context();
  GLint result = 0;
  if (context.render_mode == GL_SELECT && mode != GL_SELECT) {
    result = context.select_hits;
    const std::size_t room =
        context.select_buffer != nullptr ? static_cast<std::size_t>(context.select_buffer_size) : 0;
    const std::size_t count = std::min(room, context.select_records.size());
    std::copy_n(context.select_records.begin(), count, context.select_buffer);
  }
  context.render_mode = mode;
  context.state[GL_RENDER_MODE] = {static_cast<double>(mode)};
  return result;
}

// Name-stack calls are only logged; the records returned come from SetSelectionResult.
void GLAPIENTRY glInitNames() { Log("glInitNames"); }
void GLAPIENTRY glPushName(GLuint name) { Log("glPushName", {static_cast<double>(name)}); }
void GLAPIENTRY glPopName() { Log("glPopName"); }
void GLAPIENTRY glLoadName(GLuint name) { Log("glLoadName", {static_cast<double>(name)}); }

// ---- GLU ---------------------------------------------------------------------

void GLAPIENTRY gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble near_value,
                               GLdouble far_value) {
  // Only logged; the projection answer stays identity.
  Log("gluPerspective", {fovy, aspect, near_value, far_value});
}

void GLAPIENTRY gluPickMatrix(GLdouble x, GLdouble y, GLdouble width, GLdouble height,
                              GLint* viewport) {
  // Logs the four numbers, then the viewport's four values, or none when viewport is null.
  Log("gluPickMatrix",
      fake_gl::Join({x, y, width, height}, fake_gl::ArrayValues(viewport, 4)));
}

// ---- Windows import pointers ------------------------------------------------

#if defined(_WIN32)
// Windows' gl.h declares the GL functions dllimport: code compiled against
// it calls each through a pointer __imp_<name> that opengl32's import
// library provides. In its place the fake provides those pointers, aimed at
// its own functions; a fake function missing here fails the link with an
// undefined __imp_ reference.
#define TABLETOP_FAKE_IMPORT(name) \
  extern "C" {                       \
  const void* __imp_##name = reinterpret_cast<const void*>(&name); \
  }
// Listed alphabetically; wglGetProcAddress is among them, while gluPerspective, gluPickMatrix and
// glutGetProcAddress are not.
TABLETOP_FAKE_IMPORT(glAlphaFunc)
TABLETOP_FAKE_IMPORT(glBegin)
TABLETOP_FAKE_IMPORT(glBindTexture)
TABLETOP_FAKE_IMPORT(glBlendFunc)
TABLETOP_FAKE_IMPORT(glClear)
TABLETOP_FAKE_IMPORT(glClearColor)
TABLETOP_FAKE_IMPORT(glColor3f)
TABLETOP_FAKE_IMPORT(glColor3fv)
TABLETOP_FAKE_IMPORT(glColor4f)
TABLETOP_FAKE_IMPORT(glColor4fv)
TABLETOP_FAKE_IMPORT(glColorMask)
TABLETOP_FAKE_IMPORT(glCopyTexImage2D)
TABLETOP_FAKE_IMPORT(glCopyTexSubImage2D)
TABLETOP_FAKE_IMPORT(glCullFace)
TABLETOP_FAKE_IMPORT(glDeleteTextures)
TABLETOP_FAKE_IMPORT(glDepthFunc)
TABLETOP_FAKE_IMPORT(glDepthMask)
TABLETOP_FAKE_IMPORT(glDisable)
TABLETOP_FAKE_IMPORT(glDisableClientState)
TABLETOP_FAKE_IMPORT(glDrawArrays)
TABLETOP_FAKE_IMPORT(glDrawElements)
TABLETOP_FAKE_IMPORT(glEnable)
TABLETOP_FAKE_IMPORT(glEnableClientState)
TABLETOP_FAKE_IMPORT(glEnd)
TABLETOP_FAKE_IMPORT(glFinish)
TABLETOP_FAKE_IMPORT(glFlush)
TABLETOP_FAKE_IMPORT(glFrontFace)
TABLETOP_FAKE_IMPORT(glFrustum)
TABLETOP_FAKE_IMPORT(glGenTextures)
TABLETOP_FAKE_IMPORT(glGetBooleanv)
TABLETOP_FAKE_IMPORT(glGetDoublev)
TABLETOP_FAKE_IMPORT(glGetError)
TABLETOP_FAKE_IMPORT(glGetFloatv)
TABLETOP_FAKE_IMPORT(glGetIntegerv)
TABLETOP_FAKE_IMPORT(glGetLightfv)
TABLETOP_FAKE_IMPORT(glGetMaterialfv)
TABLETOP_FAKE_IMPORT(glGetString)
TABLETOP_FAKE_IMPORT(glGetTexGenfv)
TABLETOP_FAKE_IMPORT(glGetTexGeniv)
TABLETOP_FAKE_IMPORT(glGetTexLevelParameteriv)
TABLETOP_FAKE_IMPORT(glGetTexParameterfv)
TABLETOP_FAKE_IMPORT(glGetTexParameteriv)
TABLETOP_FAKE_IMPORT(glHint)
TABLETOP_FAKE_IMPORT(glInitNames)
TABLETOP_FAKE_IMPORT(glInterleavedArrays)
TABLETOP_FAKE_IMPORT(glIsEnabled)
TABLETOP_FAKE_IMPORT(glIsTexture)
TABLETOP_FAKE_IMPORT(glLightModelf)
TABLETOP_FAKE_IMPORT(glLightModelfv)
TABLETOP_FAKE_IMPORT(glLightModeli)
TABLETOP_FAKE_IMPORT(glLightf)
TABLETOP_FAKE_IMPORT(glLightfv)
TABLETOP_FAKE_IMPORT(glLineWidth)
TABLETOP_FAKE_IMPORT(glLoadIdentity)
TABLETOP_FAKE_IMPORT(glLoadMatrixf)
TABLETOP_FAKE_IMPORT(glLoadName)
TABLETOP_FAKE_IMPORT(glMaterialf)
TABLETOP_FAKE_IMPORT(glMaterialfv)
TABLETOP_FAKE_IMPORT(glMatrixMode)
TABLETOP_FAKE_IMPORT(glMultMatrixf)
TABLETOP_FAKE_IMPORT(glNormal3f)
TABLETOP_FAKE_IMPORT(glNormal3fv)
TABLETOP_FAKE_IMPORT(glNormalPointer)
TABLETOP_FAKE_IMPORT(glOrtho)
TABLETOP_FAKE_IMPORT(glPixelStorei)
TABLETOP_FAKE_IMPORT(glPolygonOffset)
TABLETOP_FAKE_IMPORT(glPopMatrix)
TABLETOP_FAKE_IMPORT(glPopName)
TABLETOP_FAKE_IMPORT(glPushMatrix)
TABLETOP_FAKE_IMPORT(glPushName)
TABLETOP_FAKE_IMPORT(glReadPixels)
TABLETOP_FAKE_IMPORT(glRenderMode)
TABLETOP_FAKE_IMPORT(glRotatef)
TABLETOP_FAKE_IMPORT(glScalef)
TABLETOP_FAKE_IMPORT(glScissor)
TABLETOP_FAKE_IMPORT(glSelectBuffer)
TABLETOP_FAKE_IMPORT(glShadeModel)
TABLETOP_FAKE_IMPORT(glTexCoord2f)
TABLETOP_FAKE_IMPORT(glTexCoord2fv)
TABLETOP_FAKE_IMPORT(glTexCoordPointer)
TABLETOP_FAKE_IMPORT(glTexEnvf)
TABLETOP_FAKE_IMPORT(glTexEnvi)
TABLETOP_FAKE_IMPORT(glTexImage2D)
TABLETOP_FAKE_IMPORT(glTexParameterf)
TABLETOP_FAKE_IMPORT(glTexParameterfv)
TABLETOP_FAKE_IMPORT(glTexParameteri)
TABLETOP_FAKE_IMPORT(glTexParameteriv)
TABLETOP_FAKE_IMPORT(glTexSubImage2D)
TABLETOP_FAKE_IMPORT(glTranslatef)
TABLETOP_FAKE_IMPORT(glVertex2f)
TABLETOP_FAKE_IMPORT(glVertex3f)
TABLETOP_FAKE_IMPORT(glVertex3fv)
TABLETOP_FAKE_IMPORT(glVertexPointer)
TABLETOP_FAKE_IMPORT(glViewport)
TABLETOP_FAKE_IMPORT(wglGetProcAddress)
#undef TABLETOP_FAKE_IMPORT
#endif
