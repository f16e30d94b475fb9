#ifndef TABLETOP_GL_GL_STATE_H
#define TABLETOP_GL_GL_STATE_H

#include "gl/gl_headers.h"

// A copy of the GL context's state, so that a state change reaches GL only
// when it differs from what GL is known to hold. Every GLState handle shares
// the one GLStateData record behind g_gl_state_data; the first handle
// captures the record from GL, the last one frees it. After the capture the
// operations rely on the record alone and never query GL, so state changed
// by calling GL directly leaves the record stale.
//
// Fixed sizes: the record holds 32 texture units, 32 lights and 32 clip
// planes; counts that GL reports above 32 are limited to 32. Pairs indexed
// by face hold the back face at 0 and the front face at 1. Single thread
// only: the one that holds the GL context.

constexpr int kGLStateMaxTextureUnits = 32;
constexpr int kGLStateMaxLights = 32;
constexpr int kGLStateMaxClipPlanes = 32;

constexpr int kGLStateBack = 0;
constexpr int kGLStateFront = 1;

// Index of a texture target in the per-target arrays.
enum GLTextureTarget {
  TEXTURE_TARGET_1D,
  TEXTURE_TARGET_2D,
  TEXTURE_TARGET_3D,
  TEXTURE_TARGET_CUBE_MAP,
  TEXTURE_TARGET_COUNT
};

// One light; its position and spot direction are not cached.
struct GLLight {
  float ambient[4];
  float diffuse[4];
  float specular[4];
  float spot_exponent;
  float spot_cutoff;
  float constant_attenuation;
  float linear_attenuation;
  float quadratic_attenuation;
};

// Enumerants are held as GLint. Only the first texture_unit_count,
// light_count and clip_plane_count entries of the per-unit, per-light and
// per-plane arrays are meaningful. Blend factors and equations hold -1
// where the implementation offers no way to read them.
struct GLStateData {
  int reference_count;

  float current_color[4];
  float clear_color[4];
  double depth_clear_value;
  GLint stencil_clear_value;

  bool blend_enabled;
  GLint blend_src;
  GLint blend_dst;
  GLint blend_src_alpha;
  GLint blend_dst_alpha;
  GLint blend_equation_rgb;
  GLint blend_equation_alpha;
  float blend_color[4];  // written only where GL_ARB_imaging is listed

  GLint front_face;
  bool cull_face_enabled;
  GLint cull_face_mode;

  bool alpha_test_enabled;
  GLint alpha_test_func;
  float alpha_test_ref;

  bool depth_test_enabled;
  GLint depth_func;

  bool stencil_test_enabled;
  GLint stencil_func[2];
  GLint stencil_ref[2];
  GLint stencil_value_mask[2];
  GLint stencil_fail[2];
  GLint stencil_pass_depth_fail[2];
  GLint stencil_pass_depth_pass[2];
  bool two_sided_stencil_available;

  bool texture_enabled[TEXTURE_TARGET_COUNT][kGLStateMaxTextureUnits];
  int active_texture_unit;  // from 0; kept for the whole run
  int texture_unit_count;
  GLint texture_binding[TEXTURE_TARGET_COUNT][kGLStateMaxTextureUnits];

  int light_count;
  bool lighting_enabled;
  bool light_enabled[kGLStateMaxLights];
  GLLight lights[kGLStateMaxLights];
  float light_model_ambient[4];
  bool light_model_local_viewer;
  bool light_model_two_side;
  GLint light_model_color_control;

  float material_ambient[2][4];
  float material_diffuse[2][4];
  float material_specular[2][4];
  float material_emission[2][4];
  float material_shininess[2];

  bool fog_enabled;
  GLint fog_mode;
  float fog_color[4];
  float fog_density;
  float fog_start;
  float fog_end;

  GLint shade_model;
  GLint polygon_mode[2];
  float line_width;
  float point_size;

  // Per unit, per coordinate S, T, R, Q.
  bool texgen_enabled[kGLStateMaxTextureUnits][4];
  GLint texgen_mode[kGLStateMaxTextureUnits][4];
  float texgen_object_plane[kGLStateMaxTextureUnits][4][4];

  bool depth_write_mask;
  GLint stencil_write_mask[2];
  bool color_write_mask[4];

  bool gl11_available;
  bool polygon_offset_fill_enabled;
  bool polygon_offset_line_enabled;
  bool polygon_offset_point_enabled;
  float polygon_offset[2];  // factor and units

  bool arb_vertex_program_available;
  bool arb_fragment_program_available;
  GLint vertex_program;
  GLint fragment_program;
  bool vertex_program_enabled;
  bool fragment_program_enabled;
  bool arb_shader_objects_available;
  bool gl20_shading_available;
  GLint current_program;

  bool clip_plane_enabled[kGLStateMaxClipPlanes];
  int clip_plane_count;

  bool vertex_buffer_objects_available;
  bool pixel_buffer_objects_available;
  GLint array_buffer_binding;
  GLint element_array_buffer_binding;
  GLint pixel_pack_buffer_binding;
  GLint pixel_unpack_buffer_binding;
};

// The shared record; null while no handle exists.
extern GLStateData* g_gl_state_data;

// Fills the record from the current GL context. Decides from the version and
// the extension list which state exists and loads the entry-point groups it
// needs, so it asks only for state the implementation has. Called by the
// first GLState constructor.
void CaptureGLState(GLStateData* data);

class GLState {
 public:
  // The first handle allocates the record (zeroed) and captures it; later
  // ones only count themselves. When the record cannot be allocated the
  // handle exists but IsValid is false, and it must not be used.
  GLState();
  // The last handle frees the record.
  ~GLState();
  GLState(const GLState&) = delete;
  GLState& operator=(const GLState&) = delete;

  bool IsValid() const;

  // Each operation compares its arguments with the record and calls GL only
  // on a difference, then records the new value. Colours of four floats are
  // compared by their bits (0.0 and -0.0 differ); single floats by value, so
  // a NaN always reaches GL. Light indices count from 0 (GL_LIGHT0). A light
  // index or an active texture unit the record does not hold is passed to
  // GL without caching.

  void EnableLighting();
  void DisableLighting();
  void EnableLight(int index);
  void EnableBlend();
  void DisableBlend();
  void EnableDepthTest();
  void DisableDepthTest();
  void EnableAlphaTest();
  void DisableAlphaTest();
  void EnableCullFace();

  void LightAmbient(int index, const float* colour);
  void LightDiffuse(int index, const float* colour);
  void LightSpecular(int index, const float* colour);
  void LightSpotExponent(int index, float value);
  void LightSpotCutoff(int index, float value);
  // Not cached: they reach GL on every call.
  void LightPosition(int index, const float* position);
  void LightSpotDirection(int index, const float* direction);

  // Sets the colour and the alpha factors together, as glBlendFunc does.
  void BlendFunc(GLenum source, GLenum destination);
  void AlphaFunc(GLenum function, float reference);
  // glColor3f also sets the current alpha to 1, so a recorded alpha other
  // than 1 makes the call reach GL.
  void Color3f(float red, float green, float blue);
  void ClearColor(float red, float green, float blue, float alpha);
  void FrontFace(GLenum mode);
  void LightModelColorControl(GLenum mode);
  void LineWidth(float width);

  // Both faces at once (GL_FRONT_AND_BACK).
  void MaterialAmbient(const float* colour);
  void MaterialDiffuse(const float* colour);
  void MaterialSpecular(const float* colour);
  void MaterialShininess(float value);

  // Texture operations act on the active texture unit.
  void EnableTexture1D();
  void DisableTexture1D();
  void EnableTexture2D();
  void DisableTexture2D();
  void EnableTexture3D();
  void DisableTexture3D();
  void EnableTextureCubeMap();
  void DisableTextureCubeMap();
  void BindTexture1D(GLuint name);
  void BindTexture2D(GLuint name);
  void BindTexture3D(GLuint name);
  void BindTextureCubeMap(GLuint name);
  // Dispatch to the operations above for GL_TEXTURE_1D, GL_TEXTURE_2D,
  // GL_TEXTURE_3D and GL_TEXTURE_CUBE_MAP; any other target goes to GL
  // uncached.
  void EnableTexture(GLenum target);
  void DisableTexture(GLenum target);
  void BindTexture(GLenum target, GLuint name);

  // Call right after glDeleteTextures: GL resets every binding of a deleted
  // name to 0, and so does this on every unit and target, without a GL call,
  // so that a new texture that receives the same name is bound again.
  // Static because textures hold no handle; does nothing without a record.
  static void ForgetTexture(GLuint name);
};

#endif
