// CaptureGLState: the state cache's record read back from the current
// context, asking only for the state that its version and extensions have.
#include "gl/gl_state.h"

#include <cstdint>
#include <type_traits>

#include "gl/gl_info.h"
#include "gl/gl_loader.h"

namespace {

// Any result other than GL_TRUE counts as disabled, so a capability GL does not know, which makes
// GL record an error, reads as false.
bool IsEnabled(GLenum capability) { return glIsEnabled(capability) == GL_TRUE; }

// Starts at 0 so that a query GL rejects, which leaves the destination untouched, yields 0 rather
// than an uninitialised value.
GLint GetInteger(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

// Same pattern as GetInteger: GL_FALSE is kept when the query writes nothing, and only GL_TRUE
// maps to true.
bool GetBoolean(GLenum name) {
  GLboolean value = GL_FALSE;
  glGetBooleanv(name, &value);
  return value == GL_TRUE;
}

// GL may report more units, lights or clip planes than the record holds.
int LimitCount(GLint count, int limit) {
  // Negative counts become 0 and counts above the record's capacity are cut to it; with a limit of
  // 32, a count of 8 stays 8, 40 becomes 32 and -1 becomes 0.
  if (count < 0) return 0;
  return count > limit ? limit : count;
}

// GLhandleARB is an integer on most platforms and a pointer on others.
template <typename Handle>
GLint HandleValue(Handle handle) {
  // A pointer handle goes through uintptr_t before narrowing to GLint, because static_cast cannot
  // turn a pointer into an integer directly.
  if constexpr (std::is_pointer_v<Handle>) {
    return static_cast<GLint>(reinterpret_cast<std::uintptr_t>(handle));
  } else {
    return static_cast<GLint>(handle);
  }
}

void CaptureBlend(GLStateData* data) {
  data->blend_enabled = IsEnabled(GL_BLEND);
  glGetIntegerv(GL_BLEND_SRC, &data->blend_src);
  glGetIntegerv(GL_BLEND_DST, &data->blend_dst);

  // The && stops before LoadGL20 on versions below 2.0, and a failed load (non-zero) falls through
  // to the single-equation paths, so separate RGB and alpha equations are read only when that
  // group is usable.
  if (GLVersionAtLeast(2, 0) && LoadGL20() == 0) {
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &data->blend_equation_rgb);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &data->blend_equation_alpha);
  } else if (((HasGLExtension("GL_EXT_blend_minmax") || HasGLExtension("GL_EXT_blend_subtract")) &&
              LoadEXTBlendEquation() == 0) ||
             (GLVersionAtLeast(1, 2) && LoadGL12() == 0)) {
    // These paths have one equation for both channels, so the alpha slot copies the RGB one. On a
    // 1.2 context listing neither blend extension, both HasGLExtension calls fail,
    // LoadEXTBlendEquation is skipped and LoadGL12 decides.
    glGetIntegerv(GL_BLEND_EQUATION, &data->blend_equation_rgb);
    data->blend_equation_alpha = data->blend_equation_rgb;
  } else {
    data->blend_equation_rgb = -1;
    data->blend_equation_alpha = -1;
  }

  // Separate alpha factors are read only from 1.4 with its group loaded; otherwise the slots get
  // -1, the header's marker for unreadable factors.
  if (GLVersionAtLeast(1, 4) && LoadGL14() == 0) {
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &data->blend_src_alpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &data->blend_dst_alpha);
  } else {
    data->blend_src_alpha = -1;
    data->blend_dst_alpha = -1;
  }

  // Without GL_ARB_imaging, blend_color keeps the zeros of the freshly allocated record.
  if (HasGLExtension("GL_ARB_imaging")) glGetFloatv(GL_BLEND_COLOR, data->blend_color);
}

void CaptureStencil(GLStateData* data) {
  LoadGL20();  // looks up the separate stencil entry points tested below
  // Two-sided stencil needs version 2.0 and all three separate entry points resolved; one null
  // pointer is enough to leave the back face mirrored from the front.
  data->two_sided_stencil_available = GLVersionAtLeast(2, 0) &&
                                      glproc::glStencilFuncSeparate != nullptr &&
                                      glproc::glStencilOpSeparate != nullptr &&
                                      glproc::glStencilMaskSeparate != nullptr;

  data->stencil_test_enabled = IsEnabled(GL_STENCIL_TEST);
  // The unsuffixed stencil queries report the front face, so they fill index 1.
  const int front = kGLStateFront;
  glGetIntegerv(GL_STENCIL_FUNC, &data->stencil_func[front]);
  glGetIntegerv(GL_STENCIL_REF, &data->stencil_ref[front]);
  glGetIntegerv(GL_STENCIL_VALUE_MASK, &data->stencil_value_mask[front]);
  glGetIntegerv(GL_STENCIL_FAIL, &data->stencil_fail[front]);
  glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &data->stencil_pass_depth_fail[front]);
  glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &data->stencil_pass_depth_pass[front]);

  const int back = kGLStateBack;
  if (data->two_sided_stencil_available) {
    glGetIntegerv(GL_STENCIL_BACK_FUNC, &data->stencil_func[back]);
    glGetIntegerv(GL_STENCIL_BACK_REF, &data->stencil_ref[back]);
    glGetIntegerv(GL_STENCIL_BACK_VALUE_MASK, &data->stencil_value_mask[back]);
    glGetIntegerv(GL_STENCIL_BACK_FAIL, &data->stencil_fail[back]);
    glGetIntegerv(GL_STENCIL_BACK_PASS_DEPTH_FAIL, &data->stencil_pass_depth_fail[back]);
    glGetIntegerv(GL_STENCIL_BACK_PASS_DEPTH_PASS, &data->stencil_pass_depth_pass[back]);
    glGetIntegerv(GL_STENCIL_BACK_WRITEMASK, &data->stencil_write_mask[back]);
  } else {
    // Without separate stencil one setting covers both faces, so the back entries copy the front
    // ones; the write-mask copy relies on CaptureGLState having read the front write mask before
    // calling this.
    data->stencil_func[back] = data->stencil_func[front];
    data->stencil_ref[back] = data->stencil_ref[front];
    data->stencil_value_mask[back] = data->stencil_value_mask[front];
    data->stencil_fail[back] = data->stencil_fail[front];
    data->stencil_pass_depth_fail[back] = data->stencil_pass_depth_fail[front];
    data->stencil_pass_depth_pass[back] = data->stencil_pass_depth_pass[front];
    data->stencil_write_mask[back] = data->stencil_write_mask[front];
  }
}

// Without multitexture there is one unit and glActiveTexture is never called, so its entry point
// need not be loaded.
void SelectUnit(bool multitexture, int unit) {
  if (multitexture) glproc::glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
}

void CaptureTextureUnits(GLStateData* data, bool multitexture) {
  // Each pass switches GL's active unit, so every enable and binding query below reads that unit's
  // state.
  for (int unit = 0; unit < data->texture_unit_count; ++unit) {
    SelectUnit(multitexture, unit);
    data->texture_enabled[TEXTURE_TARGET_1D][unit] = IsEnabled(GL_TEXTURE_1D);
    data->texture_enabled[TEXTURE_TARGET_2D][unit] = IsEnabled(GL_TEXTURE_2D);
    glGetIntegerv(GL_TEXTURE_BINDING_1D, &data->texture_binding[TEXTURE_TARGET_1D][unit]);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &data->texture_binding[TEXTURE_TARGET_2D][unit]);
    // 3D and cube-map targets are queried only where the version or an extension provides them;
    // otherwise they are recorded as disabled with binding 0.
    if (GLVersionAtLeast(1, 2) || HasGLExtension("GL_EXT_texture3D")) {
      data->texture_enabled[TEXTURE_TARGET_3D][unit] = IsEnabled(GL_TEXTURE_3D);
      glGetIntegerv(GL_TEXTURE_BINDING_3D, &data->texture_binding[TEXTURE_TARGET_3D][unit]);
    } else {
      data->texture_enabled[TEXTURE_TARGET_3D][unit] = false;
      data->texture_binding[TEXTURE_TARGET_3D][unit] = 0;
    }
    if (GLVersionAtLeast(1, 3) || HasGLExtension("GL_ARB_texture_cube_map")) {
      data->texture_enabled[TEXTURE_TARGET_CUBE_MAP][unit] = IsEnabled(GL_TEXTURE_CUBE_MAP);
      glGetIntegerv(GL_TEXTURE_BINDING_CUBE_MAP,
                    &data->texture_binding[TEXTURE_TARGET_CUBE_MAP][unit]);
    } else {
      data->texture_enabled[TEXTURE_TARGET_CUBE_MAP][unit] = false;
      data->texture_binding[TEXTURE_TARGET_CUBE_MAP][unit] = 0;
    }
  }
  // Restores the unit read before the loop, so GL's active unit again matches active_texture_unit;
  // that field must be set before this function runs.
  SelectUnit(multitexture, data->active_texture_unit);
}

void CaptureLighting(GLStateData* data) {
  data->lighting_enabled = IsEnabled(GL_LIGHTING);
  // For example, an implementation reporting 8 lights fills entries 0 to 7; later entries keep the
  // zeros of the allocation and are never consulted.
  data->light_count = LimitCount(GetInteger(GL_MAX_LIGHTS), kGLStateMaxLights);
  for (int i = 0; i < data->light_count; ++i) {
    const GLenum light = static_cast<GLenum>(GL_LIGHT0 + i);
    GLLight& record = data->lights[i];
    data->light_enabled[i] = IsEnabled(light);
    glGetLightfv(light, GL_AMBIENT, record.ambient);
    glGetLightfv(light, GL_DIFFUSE, record.diffuse);
    glGetLightfv(light, GL_SPECULAR, record.specular);
    glGetLightfv(light, GL_SPOT_EXPONENT, &record.spot_exponent);
    glGetLightfv(light, GL_SPOT_CUTOFF, &record.spot_cutoff);
    glGetLightfv(light, GL_CONSTANT_ATTENUATION, &record.constant_attenuation);
    glGetLightfv(light, GL_LINEAR_ATTENUATION, &record.linear_attenuation);
    glGetLightfv(light, GL_QUADRATIC_ATTENUATION, &record.quadratic_attenuation);
  }

  glGetFloatv(GL_LIGHT_MODEL_AMBIENT, data->light_model_ambient);
  data->light_model_local_viewer = GetBoolean(GL_LIGHT_MODEL_LOCAL_VIEWER);
  data->light_model_two_side = GetBoolean(GL_LIGHT_MODEL_TWO_SIDE);
  // Without separate specular colour support the query is skipped and GL_SINGLE_COLOR is recorded.
  if (HasGLExtension("GL_EXT_separate_specular_color") || GLVersionAtLeast(1, 2)) {
    glGetIntegerv(GL_LIGHT_MODEL_COLOR_CONTROL, &data->light_model_color_control);
  } else {
    data->light_model_color_control = GL_SINGLE_COLOR;
  }

  // Indexing faces by the record's face constants keeps the material pairs in the same
  // back-then-front layout as the stencil pairs.
  const GLenum faces[2] = {GL_BACK, GL_FRONT};
  static_assert(kGLStateBack == 0 && kGLStateFront == 1, "faces are read back first");
  for (int face = 0; face < 2; ++face) {
    glGetMaterialfv(faces[face], GL_AMBIENT, data->material_ambient[face]);
    glGetMaterialfv(faces[face], GL_DIFFUSE, data->material_diffuse[face]);
    glGetMaterialfv(faces[face], GL_SPECULAR, data->material_specular[face]);
    glGetMaterialfv(faces[face], GL_EMISSION, data->material_emission[face]);
    glGetMaterialfv(faces[face], GL_SHININESS, &data->material_shininess[face]);
  }
}

void CaptureTexGen(GLStateData* data, bool multitexture) {
  for (int unit = 0; unit < data->texture_unit_count; ++unit) {
    SelectUnit(multitexture, unit);
    // c runs over S, T, R, Q; GL_S and GL_TEXTURE_GEN_S each start a run of consecutive
    // enumerants, so adding c reaches each coordinate's name and its enable.
    for (int c = 0; c < 4; ++c) {
      const GLenum coordinate = static_cast<GLenum>(GL_S + c);
      data->texgen_enabled[unit][c] = IsEnabled(static_cast<GLenum>(GL_TEXTURE_GEN_S + c));
      glGetTexGeniv(coordinate, GL_TEXTURE_GEN_MODE, &data->texgen_mode[unit][c]);
      glGetTexGenfv(coordinate, GL_OBJECT_PLANE, data->texgen_object_plane[unit][c]);
    }
  }
  // Restores the active unit as in CaptureTextureUnits, for the same reason.
  SelectUnit(multitexture, data->active_texture_unit);
}

void CapturePrograms(GLStateData* data) {
  // An ARB program type counts as available only when its extension is listed and its entry points
  // load; && skips the load when the extension is absent.
  data->arb_fragment_program_available =
      HasGLExtension("GL_ARB_fragment_program") && LoadARBFragmentProgram() == 0;
  data->arb_vertex_program_available =
      HasGLExtension("GL_ARB_vertex_program") && LoadARBVertexProgram() == 0;

  // Program state that is unavailable is recorded as unbound and disabled.
  if (data->arb_vertex_program_available) {
    data->vertex_program_enabled = IsEnabled(GL_VERTEX_PROGRAM_ARB);
    glGetIntegerv(GL_VERTEX_PROGRAM_ARB, &data->vertex_program);
  } else {
    data->vertex_program = 0;
    data->vertex_program_enabled = false;
  }
  if (data->arb_fragment_program_available) {
    data->fragment_program_enabled = IsEnabled(GL_FRAGMENT_PROGRAM_ARB);
    glGetIntegerv(GL_FRAGMENT_PROGRAM_ARB, &data->fragment_program);
  } else {
    data->fragment_program = 0;
    data->fragment_program_enabled = false;
  }

  // The || short-circuits: LoadARBVertexShader runs only when GL_ARB_fragment_shader is absent and
  // GL_ARB_vertex_shader is listed, and a failed load there makes shader objects unavailable.
  // LoadARBShaderObjects runs last, only after every other test passed.
  data->arb_shader_objects_available =
      (HasGLExtension("GL_ARB_fragment_shader") ||
       (HasGLExtension("GL_ARB_vertex_shader") && LoadARBVertexShader() == 0)) &&
      HasGLExtension("GL_ARB_shader_objects") && HasGLExtension("GL_ARB_shading_language_100") &&
      LoadARBShaderObjects() == 0;
  data->gl20_shading_available =
      GLVersionAtLeast(2, 0) &&
      (HasGLExtension("GL_ARB_fragment_shader") || HasGLExtension("GL_ARB_vertex_shader")) &&
      HasGLExtension("GL_ARB_shading_language_100") && LoadGL20() == 0;

  // The GL 2.0 query takes precedence; the ARB path reads the program object handle, which
  // HandleValue turns into a GLint, and with neither path the program is recorded as 0.
  if (data->gl20_shading_available) {
    glGetIntegerv(GL_CURRENT_PROGRAM, &data->current_program);
  } else if (data->arb_shader_objects_available) {
    data->current_program = HandleValue(glproc::glGetHandleARB(GL_PROGRAM_OBJECT_ARB));
  } else {
    data->current_program = 0;
  }
}

void CaptureBuffers(GLStateData* data) {
  data->vertex_buffer_objects_available =
      HasGLExtension("GL_ARB_vertex_buffer_object") && LoadARBVertexBufferObject() == 0;
  // Pixel buffer objects count as available only together with the vertex buffer group, the only
  // group loaded here.
  data->pixel_buffer_objects_available =
      data->vertex_buffer_objects_available && HasGLExtension("GL_ARB_pixel_buffer_object");
  // Bindings of unavailable buffer kinds are recorded as 0, meaning nothing bound.
  if (data->vertex_buffer_objects_available) {
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING_ARB, &data->array_buffer_binding);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING_ARB, &data->element_array_buffer_binding);
  } else {
    data->array_buffer_binding = 0;
    data->element_array_buffer_binding = 0;
  }
  if (data->pixel_buffer_objects_available) {
    glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING_ARB, &data->pixel_pack_buffer_binding);
    glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING_ARB, &data->pixel_unpack_buffer_binding);
  } else {
    data->pixel_pack_buffer_binding = 0;
    data->pixel_unpack_buffer_binding = 0;
  }
}

}  // namespace

// The order of the queries is part of the contract (and of the tests): the
// version and extension tests come before every query they guard, and each
// entry-point group is loaded only where its condition got that far.
void CaptureGLState(GLStateData* data) {
  glGetFloatv(GL_CURRENT_COLOR, data->current_color);
  CaptureBlend(data);

  glGetIntegerv(GL_FRONT_FACE, &data->front_face);
  data->cull_face_enabled = IsEnabled(GL_CULL_FACE);
  glGetIntegerv(GL_CULL_FACE_MODE, &data->cull_face_mode);

  data->depth_write_mask = GetBoolean(GL_DEPTH_WRITEMASK);
  // GL writes four GLboolean values; each becomes true only for exactly GL_TRUE.
  GLboolean colour_mask[4] = {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE};
  glGetBooleanv(GL_COLOR_WRITEMASK, colour_mask);
  for (int i = 0; i < 4; ++i) data->color_write_mask[i] = colour_mask[i] == GL_TRUE;
  // Read before CaptureStencil, which copies this front mask to the back face when two-sided
  // stencil is unavailable.
  glGetIntegerv(GL_STENCIL_WRITEMASK, &data->stencil_write_mask[kGLStateFront]);

  glGetFloatv(GL_COLOR_CLEAR_VALUE, data->clear_color);
  glGetDoublev(GL_DEPTH_CLEAR_VALUE, &data->depth_clear_value);
  glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &data->stencil_clear_value);

  data->alpha_test_enabled = IsEnabled(GL_ALPHA_TEST);
  glGetIntegerv(GL_ALPHA_TEST_FUNC, &data->alpha_test_func);
  glGetFloatv(GL_ALPHA_TEST_REF, &data->alpha_test_ref);

  data->depth_test_enabled = IsEnabled(GL_DEPTH_TEST);
  glGetIntegerv(GL_DEPTH_FUNC, &data->depth_func);

  CaptureStencil(data);

  // LoadGL13 runs only on 1.3 or later; a failed load leaves the single-unit path.
  const bool multitexture = GLVersionAtLeast(1, 3) && LoadGL13() == 0;
  if (multitexture) {
    data->texture_unit_count =
        LimitCount(GetInteger(GL_MAX_TEXTURE_UNITS), kGLStateMaxTextureUnits);
    // GL reports an enumerant, so subtracting GL_TEXTURE0 gives the index: GL_TEXTURE0 + 2 becomes
    // 2.
    data->active_texture_unit = GetInteger(GL_ACTIVE_TEXTURE) - static_cast<GLint>(GL_TEXTURE0);
  } else {
    data->active_texture_unit = 0;
    data->texture_unit_count = 1;
  }
  // Must follow the assignments above, since the loop bound and the unit restored at its end come
  // from them.
  CaptureTextureUnits(data, multitexture);

  CaptureLighting(data);

  data->fog_enabled = IsEnabled(GL_FOG);
  glGetIntegerv(GL_FOG_MODE, &data->fog_mode);
  glGetFloatv(GL_FOG_COLOR, data->fog_color);
  glGetFloatv(GL_FOG_START, &data->fog_start);
  glGetFloatv(GL_FOG_DENSITY, &data->fog_density);
  glGetFloatv(GL_FOG_END, &data->fog_end);

  glGetIntegerv(GL_SHADE_MODEL, &data->shade_model);
  glGetIntegerv(GL_POLYGON_MODE, data->polygon_mode);
  glGetFloatv(GL_LINE_WIDTH, &data->line_width);
  glGetFloatv(GL_POINT_SIZE, &data->point_size);

  // Like CaptureTextureUnits, this depends on texture_unit_count and active_texture_unit being
  // set.
  CaptureTexGen(data, multitexture);

  // Only the enables of the first clip_plane_count planes are read; plane equations are not kept.
  data->clip_plane_count = LimitCount(GetInteger(GL_MAX_CLIP_PLANES), kGLStateMaxClipPlanes);
  for (int i = 0; i < data->clip_plane_count; ++i) {
    data->clip_plane_enabled[i] = IsEnabled(static_cast<GLenum>(GL_CLIP_PLANE0 + i));
  }

  // Polygon offset enables are queried only from GL 1.1; below it they are recorded as false.
  data->gl11_available = GLVersionAtLeast(1, 1);
  if (data->gl11_available) {
    data->polygon_offset_fill_enabled = IsEnabled(GL_POLYGON_OFFSET_FILL);
    data->polygon_offset_line_enabled = IsEnabled(GL_POLYGON_OFFSET_LINE);
    data->polygon_offset_point_enabled = IsEnabled(GL_POLYGON_OFFSET_POINT);
    data->polygon_offset[0] = 0.0f;
    data->polygon_offset[1] = 0.0f;
  } else {
    data->polygon_offset_fill_enabled = false;
    data->polygon_offset_line_enabled = false;
    data->polygon_offset_point_enabled = false;
  }

  // Programs and buffers come last, and each of these functions makes its own availability tests.
  CapturePrograms(data);
  CaptureBuffers(data);
}
