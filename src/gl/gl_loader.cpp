#include "gl/gl_loader.h"

#include <GL/freeglut.h>

#include <cstdint>
#include <cstring>
#include <iterator>

namespace glproc {
#define TABLETOP_GL_ENTRY_POINT(type, name) type name = nullptr;
#include "gl/gl_entry_points.inc"
#undef TABLETOP_GL_ENTRY_POINT
}  // namespace glproc

namespace {

// The loaders copy the lookup's answer into pointers of many types, which
// is sound only because every function pointer has the same size.
#define TABLETOP_GL_ENTRY_POINT(type, name) \
  static_assert(sizeof(glproc::name) == sizeof(GLUTproc), "function pointers differ in size");
#include "gl/gl_entry_points.inc"
#undef TABLETOP_GL_ENTRY_POINT

#define TABLETOP_ENTRY(name) GLEntryPoint{#name, &glproc::name}

// OpenGL 1.2, with the imaging subset
const GLEntryPoint kGL12EntryPoints[] = {
    TABLETOP_ENTRY(glBlendColor),
    TABLETOP_ENTRY(glBlendEquation),
    TABLETOP_ENTRY(glDrawRangeElements),
    TABLETOP_ENTRY(glColorTable),
    TABLETOP_ENTRY(glColorTableParameterfv),
    TABLETOP_ENTRY(glColorTableParameteriv),
    TABLETOP_ENTRY(glCopyColorTable),
    TABLETOP_ENTRY(glGetColorTable),
    TABLETOP_ENTRY(glGetColorTableParameterfv),
    TABLETOP_ENTRY(glGetColorTableParameteriv),
    TABLETOP_ENTRY(glColorSubTable),
    TABLETOP_ENTRY(glCopyColorSubTable),
    TABLETOP_ENTRY(glConvolutionFilter1D),
    TABLETOP_ENTRY(glConvolutionFilter2D),
    TABLETOP_ENTRY(glConvolutionParameterf),
    TABLETOP_ENTRY(glConvolutionParameterfv),
    TABLETOP_ENTRY(glConvolutionParameteri),
    TABLETOP_ENTRY(glConvolutionParameteriv),
    TABLETOP_ENTRY(glCopyConvolutionFilter1D),
    TABLETOP_ENTRY(glCopyConvolutionFilter2D),
    TABLETOP_ENTRY(glGetConvolutionFilter),
    TABLETOP_ENTRY(glGetConvolutionParameterfv),
    TABLETOP_ENTRY(glGetConvolutionParameteriv),
    TABLETOP_ENTRY(glGetSeparableFilter),
    TABLETOP_ENTRY(glSeparableFilter2D),
    TABLETOP_ENTRY(glGetHistogram),
    TABLETOP_ENTRY(glGetHistogramParameterfv),
    TABLETOP_ENTRY(glGetHistogramParameteriv),
    TABLETOP_ENTRY(glGetMinmax),
    TABLETOP_ENTRY(glGetMinmaxParameterfv),
    TABLETOP_ENTRY(glGetMinmaxParameteriv),
    TABLETOP_ENTRY(glHistogram),
    TABLETOP_ENTRY(glMinmax),
    TABLETOP_ENTRY(glResetHistogram),
    TABLETOP_ENTRY(glResetMinmax),
    TABLETOP_ENTRY(glTexImage3D),
    TABLETOP_ENTRY(glTexSubImage3D),
    TABLETOP_ENTRY(glCopyTexSubImage3D),
};

// OpenGL 1.3: multitexture
const GLEntryPoint kGL13EntryPoints[] = {
    TABLETOP_ENTRY(glActiveTexture),
    TABLETOP_ENTRY(glClientActiveTexture),
    TABLETOP_ENTRY(glMultiTexCoord1d),
    TABLETOP_ENTRY(glMultiTexCoord1dv),
    TABLETOP_ENTRY(glMultiTexCoord1f),
    TABLETOP_ENTRY(glMultiTexCoord1fv),
    TABLETOP_ENTRY(glMultiTexCoord1i),
    TABLETOP_ENTRY(glMultiTexCoord1iv),
    TABLETOP_ENTRY(glMultiTexCoord1s),
    TABLETOP_ENTRY(glMultiTexCoord1sv),
    TABLETOP_ENTRY(glMultiTexCoord2d),
    TABLETOP_ENTRY(glMultiTexCoord2dv),
    TABLETOP_ENTRY(glMultiTexCoord2f),
    TABLETOP_ENTRY(glMultiTexCoord2fv),
    TABLETOP_ENTRY(glMultiTexCoord2i),
    TABLETOP_ENTRY(glMultiTexCoord2iv),
    TABLETOP_ENTRY(glMultiTexCoord2s),
    TABLETOP_ENTRY(glMultiTexCoord2sv),
    TABLETOP_ENTRY(glMultiTexCoord3d),
    TABLETOP_ENTRY(glMultiTexCoord3dv),
    TABLETOP_ENTRY(glMultiTexCoord3f),
    TABLETOP_ENTRY(glMultiTexCoord3fv),
    TABLETOP_ENTRY(glMultiTexCoord3i),
    TABLETOP_ENTRY(glMultiTexCoord3iv),
    TABLETOP_ENTRY(glMultiTexCoord3s),
    TABLETOP_ENTRY(glMultiTexCoord3sv),
    TABLETOP_ENTRY(glMultiTexCoord4d),
    TABLETOP_ENTRY(glMultiTexCoord4dv),
    TABLETOP_ENTRY(glMultiTexCoord4f),
    TABLETOP_ENTRY(glMultiTexCoord4fv),
    TABLETOP_ENTRY(glMultiTexCoord4i),
    TABLETOP_ENTRY(glMultiTexCoord4iv),
    TABLETOP_ENTRY(glMultiTexCoord4s),
    TABLETOP_ENTRY(glMultiTexCoord4sv),
};

// OpenGL 1.4
const GLEntryPoint kGL14EntryPoints[] = {
    TABLETOP_ENTRY(glBlendFuncSeparate),
    TABLETOP_ENTRY(glFogCoordf),
    TABLETOP_ENTRY(glFogCoordfv),
    TABLETOP_ENTRY(glFogCoordd),
    TABLETOP_ENTRY(glFogCoorddv),
    TABLETOP_ENTRY(glFogCoordPointer),
    TABLETOP_ENTRY(glMultiDrawArrays),
    TABLETOP_ENTRY(glMultiDrawElements),
    TABLETOP_ENTRY(glPointParameterf),
    TABLETOP_ENTRY(glPointParameterfv),
    TABLETOP_ENTRY(glPointParameteri),
    TABLETOP_ENTRY(glPointParameteriv),
    TABLETOP_ENTRY(glSecondaryColor3b),
    TABLETOP_ENTRY(glSecondaryColor3bv),
    TABLETOP_ENTRY(glSecondaryColor3d),
    TABLETOP_ENTRY(glSecondaryColor3dv),
    TABLETOP_ENTRY(glSecondaryColor3f),
    TABLETOP_ENTRY(glSecondaryColor3fv),
    TABLETOP_ENTRY(glSecondaryColor3i),
    TABLETOP_ENTRY(glSecondaryColor3iv),
    TABLETOP_ENTRY(glSecondaryColor3s),
    TABLETOP_ENTRY(glSecondaryColor3sv),
    TABLETOP_ENTRY(glSecondaryColor3ub),
    TABLETOP_ENTRY(glSecondaryColor3ubv),
    TABLETOP_ENTRY(glSecondaryColor3ui),
    TABLETOP_ENTRY(glSecondaryColor3uiv),
    TABLETOP_ENTRY(glSecondaryColor3us),
    TABLETOP_ENTRY(glSecondaryColor3usv),
    TABLETOP_ENTRY(glSecondaryColorPointer),
    TABLETOP_ENTRY(glWindowPos2d),
    TABLETOP_ENTRY(glWindowPos2dv),
    TABLETOP_ENTRY(glWindowPos2f),
    TABLETOP_ENTRY(glWindowPos2fv),
    TABLETOP_ENTRY(glWindowPos2i),
    TABLETOP_ENTRY(glWindowPos2iv),
    TABLETOP_ENTRY(glWindowPos2s),
    TABLETOP_ENTRY(glWindowPos2sv),
    TABLETOP_ENTRY(glWindowPos3d),
    TABLETOP_ENTRY(glWindowPos3dv),
    TABLETOP_ENTRY(glWindowPos3f),
    TABLETOP_ENTRY(glWindowPos3fv),
    TABLETOP_ENTRY(glWindowPos3i),
    TABLETOP_ENTRY(glWindowPos3iv),
    TABLETOP_ENTRY(glWindowPos3s),
    TABLETOP_ENTRY(glWindowPos3sv),
};

// OpenGL 2.0
const GLEntryPoint kGL20EntryPoints[] = {
    TABLETOP_ENTRY(glDeleteShader),
    TABLETOP_ENTRY(glDetachShader),
    TABLETOP_ENTRY(glCreateShader),
    TABLETOP_ENTRY(glShaderSource),
    TABLETOP_ENTRY(glCompileShader),
    TABLETOP_ENTRY(glCreateProgram),
    TABLETOP_ENTRY(glAttachShader),
    TABLETOP_ENTRY(glLinkProgram),
    TABLETOP_ENTRY(glUseProgram),
    TABLETOP_ENTRY(glDeleteProgram),
    TABLETOP_ENTRY(glValidateProgram),
    TABLETOP_ENTRY(glUniform1f),
    TABLETOP_ENTRY(glUniform2f),
    TABLETOP_ENTRY(glUniform3f),
    TABLETOP_ENTRY(glUniform4f),
    TABLETOP_ENTRY(glUniform1i),
    TABLETOP_ENTRY(glUniform2i),
    TABLETOP_ENTRY(glUniform3i),
    TABLETOP_ENTRY(glUniform4i),
    TABLETOP_ENTRY(glUniform1fv),
    TABLETOP_ENTRY(glUniform2fv),
    TABLETOP_ENTRY(glUniform3fv),
    TABLETOP_ENTRY(glUniform4fv),
    TABLETOP_ENTRY(glUniform1iv),
    TABLETOP_ENTRY(glUniform2iv),
    TABLETOP_ENTRY(glUniform3iv),
    TABLETOP_ENTRY(glUniform4iv),
    TABLETOP_ENTRY(glUniformMatrix2fv),
    TABLETOP_ENTRY(glUniformMatrix3fv),
    TABLETOP_ENTRY(glUniformMatrix4fv),
    TABLETOP_ENTRY(glBindAttribLocation),
    TABLETOP_ENTRY(glGetAttribLocation),
    TABLETOP_ENTRY(glVertexAttrib1d),
    TABLETOP_ENTRY(glVertexAttrib1dv),
    TABLETOP_ENTRY(glVertexAttrib1f),
    TABLETOP_ENTRY(glVertexAttrib1fv),
    TABLETOP_ENTRY(glVertexAttrib1s),
    TABLETOP_ENTRY(glVertexAttrib1sv),
    TABLETOP_ENTRY(glVertexAttrib2d),
    TABLETOP_ENTRY(glVertexAttrib2dv),
    TABLETOP_ENTRY(glVertexAttrib2f),
    TABLETOP_ENTRY(glVertexAttrib2fv),
    TABLETOP_ENTRY(glVertexAttrib2s),
    TABLETOP_ENTRY(glVertexAttrib2sv),
    TABLETOP_ENTRY(glVertexAttrib3d),
    TABLETOP_ENTRY(glVertexAttrib3dv),
    TABLETOP_ENTRY(glVertexAttrib3f),
    TABLETOP_ENTRY(glVertexAttrib3fv),
    TABLETOP_ENTRY(glVertexAttrib3s),
    TABLETOP_ENTRY(glVertexAttrib3sv),
    TABLETOP_ENTRY(glVertexAttrib4Nbv),
    TABLETOP_ENTRY(glVertexAttrib4Niv),
    TABLETOP_ENTRY(glVertexAttrib4Nsv),
    TABLETOP_ENTRY(glVertexAttrib4Nub),
    TABLETOP_ENTRY(glVertexAttrib4Nubv),
    TABLETOP_ENTRY(glVertexAttrib4Nuiv),
    TABLETOP_ENTRY(glVertexAttrib4Nusv),
    TABLETOP_ENTRY(glVertexAttrib4bv),
    TABLETOP_ENTRY(glVertexAttrib4d),
    TABLETOP_ENTRY(glVertexAttrib4dv),
    TABLETOP_ENTRY(glVertexAttrib4f),
    TABLETOP_ENTRY(glVertexAttrib4fv),
    TABLETOP_ENTRY(glVertexAttrib4iv),
    TABLETOP_ENTRY(glVertexAttrib4s),
    TABLETOP_ENTRY(glVertexAttrib4sv),
    TABLETOP_ENTRY(glVertexAttrib4ubv),
    TABLETOP_ENTRY(glVertexAttrib4uiv),
    TABLETOP_ENTRY(glVertexAttrib4usv),
    TABLETOP_ENTRY(glVertexAttribPointer),
    TABLETOP_ENTRY(glEnableVertexAttribArray),
    TABLETOP_ENTRY(glDisableVertexAttribArray),
    TABLETOP_ENTRY(glGetVertexAttribdv),
    TABLETOP_ENTRY(glGetVertexAttribfv),
    TABLETOP_ENTRY(glGetVertexAttribiv),
    TABLETOP_ENTRY(glGetVertexAttribPointerv),
    TABLETOP_ENTRY(glIsShader),
    TABLETOP_ENTRY(glIsProgram),
    TABLETOP_ENTRY(glGetShaderiv),
    TABLETOP_ENTRY(glGetProgramiv),
    TABLETOP_ENTRY(glGetAttachedShaders),
    TABLETOP_ENTRY(glGetShaderInfoLog),
    TABLETOP_ENTRY(glGetProgramInfoLog),
    TABLETOP_ENTRY(glGetUniformLocation),
    TABLETOP_ENTRY(glGetActiveUniform),
    TABLETOP_ENTRY(glGetUniformfv),
    TABLETOP_ENTRY(glGetUniformiv),
    TABLETOP_ENTRY(glGetShaderSource),
    TABLETOP_ENTRY(glGetActiveAttrib),
    TABLETOP_ENTRY(glDrawBuffers),
    TABLETOP_ENTRY(glStencilFuncSeparate),
    TABLETOP_ENTRY(glStencilOpSeparate),
    TABLETOP_ENTRY(glStencilMaskSeparate),
    TABLETOP_ENTRY(glBlendEquationSeparate),
};

// GL_ARB_vertex_program
const GLEntryPoint kARBVertexProgramEntryPoints[] = {
    TABLETOP_ENTRY(glVertexAttrib1sARB),
    TABLETOP_ENTRY(glVertexAttrib1fARB),
    TABLETOP_ENTRY(glVertexAttrib1dARB),
    TABLETOP_ENTRY(glVertexAttrib2sARB),
    TABLETOP_ENTRY(glVertexAttrib2fARB),
    TABLETOP_ENTRY(glVertexAttrib2dARB),
    TABLETOP_ENTRY(glVertexAttrib3sARB),
    TABLETOP_ENTRY(glVertexAttrib3fARB),
    TABLETOP_ENTRY(glVertexAttrib3dARB),
    TABLETOP_ENTRY(glVertexAttrib4sARB),
    TABLETOP_ENTRY(glVertexAttrib4fARB),
    TABLETOP_ENTRY(glVertexAttrib4dARB),
    TABLETOP_ENTRY(glVertexAttrib4NubARB),
    TABLETOP_ENTRY(glVertexAttrib1svARB),
    TABLETOP_ENTRY(glVertexAttrib1fvARB),
    TABLETOP_ENTRY(glVertexAttrib1dvARB),
    TABLETOP_ENTRY(glVertexAttrib2svARB),
    TABLETOP_ENTRY(glVertexAttrib2fvARB),
    TABLETOP_ENTRY(glVertexAttrib2dvARB),
    TABLETOP_ENTRY(glVertexAttrib3svARB),
    TABLETOP_ENTRY(glVertexAttrib3fvARB),
    TABLETOP_ENTRY(glVertexAttrib3dvARB),
    TABLETOP_ENTRY(glVertexAttrib4bvARB),
    TABLETOP_ENTRY(glVertexAttrib4svARB),
    TABLETOP_ENTRY(glVertexAttrib4ivARB),
    TABLETOP_ENTRY(glVertexAttrib4ubvARB),
    TABLETOP_ENTRY(glVertexAttrib4usvARB),
    TABLETOP_ENTRY(glVertexAttrib4uivARB),
    TABLETOP_ENTRY(glVertexAttrib4fvARB),
    TABLETOP_ENTRY(glVertexAttrib4dvARB),
    TABLETOP_ENTRY(glVertexAttrib4NbvARB),
    TABLETOP_ENTRY(glVertexAttrib4NsvARB),
    TABLETOP_ENTRY(glVertexAttrib4NivARB),
    TABLETOP_ENTRY(glVertexAttrib4NubvARB),
    TABLETOP_ENTRY(glVertexAttrib4NusvARB),
    TABLETOP_ENTRY(glVertexAttrib4NuivARB),
    TABLETOP_ENTRY(glVertexAttribPointerARB),
    TABLETOP_ENTRY(glEnableVertexAttribArrayARB),
    TABLETOP_ENTRY(glDisableVertexAttribArrayARB),
    TABLETOP_ENTRY(glProgramStringARB),
    TABLETOP_ENTRY(glBindProgramARB),
    TABLETOP_ENTRY(glDeleteProgramsARB),
    TABLETOP_ENTRY(glGenProgramsARB),
    TABLETOP_ENTRY(glProgramEnvParameter4dARB),
    TABLETOP_ENTRY(glProgramEnvParameter4dvARB),
    TABLETOP_ENTRY(glProgramEnvParameter4fARB),
    TABLETOP_ENTRY(glProgramEnvParameter4fvARB),
    TABLETOP_ENTRY(glProgramLocalParameter4dARB),
    TABLETOP_ENTRY(glProgramLocalParameter4dvARB),
    TABLETOP_ENTRY(glProgramLocalParameter4fARB),
    TABLETOP_ENTRY(glProgramLocalParameter4fvARB),
    TABLETOP_ENTRY(glGetProgramEnvParameterdvARB),
    TABLETOP_ENTRY(glGetProgramEnvParameterfvARB),
    TABLETOP_ENTRY(glGetProgramLocalParameterdvARB),
    TABLETOP_ENTRY(glGetProgramLocalParameterfvARB),
    TABLETOP_ENTRY(glGetProgramivARB),
    TABLETOP_ENTRY(glGetProgramStringARB),
    TABLETOP_ENTRY(glGetVertexAttribdvARB),
    TABLETOP_ENTRY(glGetVertexAttribfvARB),
    TABLETOP_ENTRY(glGetVertexAttribivARB),
    TABLETOP_ENTRY(glGetVertexAttribPointervARB),
    TABLETOP_ENTRY(glIsProgramARB),
};

// GL_ARB_fragment_program
const GLEntryPoint kARBFragmentProgramEntryPoints[] = {
    TABLETOP_ENTRY(glProgramStringARB),
    TABLETOP_ENTRY(glBindProgramARB),
    TABLETOP_ENTRY(glDeleteProgramsARB),
    TABLETOP_ENTRY(glGenProgramsARB),
    TABLETOP_ENTRY(glProgramEnvParameter4dARB),
    TABLETOP_ENTRY(glProgramEnvParameter4dvARB),
    TABLETOP_ENTRY(glProgramEnvParameter4fARB),
    TABLETOP_ENTRY(glProgramEnvParameter4fvARB),
    TABLETOP_ENTRY(glProgramLocalParameter4dARB),
    TABLETOP_ENTRY(glProgramLocalParameter4dvARB),
    TABLETOP_ENTRY(glProgramLocalParameter4fARB),
    TABLETOP_ENTRY(glProgramLocalParameter4fvARB),
    TABLETOP_ENTRY(glGetProgramEnvParameterdvARB),
    TABLETOP_ENTRY(glGetProgramEnvParameterfvARB),
    TABLETOP_ENTRY(glGetProgramLocalParameterdvARB),
    TABLETOP_ENTRY(glGetProgramLocalParameterfvARB),
    TABLETOP_ENTRY(glGetProgramivARB),
    TABLETOP_ENTRY(glGetProgramStringARB),
    TABLETOP_ENTRY(glIsProgramARB),
};

// GL_ARB_vertex_shader
const GLEntryPoint kARBVertexShaderEntryPoints[] = {
    TABLETOP_ENTRY(glVertexAttrib1fARB),
    TABLETOP_ENTRY(glVertexAttrib1sARB),
    TABLETOP_ENTRY(glVertexAttrib1dARB),
    TABLETOP_ENTRY(glVertexAttrib2fARB),
    TABLETOP_ENTRY(glVertexAttrib2sARB),
    TABLETOP_ENTRY(glVertexAttrib2dARB),
    TABLETOP_ENTRY(glVertexAttrib3fARB),
    TABLETOP_ENTRY(glVertexAttrib3sARB),
    TABLETOP_ENTRY(glVertexAttrib3dARB),
    TABLETOP_ENTRY(glVertexAttrib4fARB),
    TABLETOP_ENTRY(glVertexAttrib4sARB),
    TABLETOP_ENTRY(glVertexAttrib4dARB),
    TABLETOP_ENTRY(glVertexAttrib4NubARB),
    TABLETOP_ENTRY(glVertexAttrib1fvARB),
    TABLETOP_ENTRY(glVertexAttrib1svARB),
    TABLETOP_ENTRY(glVertexAttrib1dvARB),
    TABLETOP_ENTRY(glVertexAttrib2fvARB),
    TABLETOP_ENTRY(glVertexAttrib2svARB),
    TABLETOP_ENTRY(glVertexAttrib2dvARB),
    TABLETOP_ENTRY(glVertexAttrib3fvARB),
    TABLETOP_ENTRY(glVertexAttrib3svARB),
    TABLETOP_ENTRY(glVertexAttrib3dvARB),
    TABLETOP_ENTRY(glVertexAttrib4fvARB),
    TABLETOP_ENTRY(glVertexAttrib4svARB),
    TABLETOP_ENTRY(glVertexAttrib4dvARB),
    TABLETOP_ENTRY(glVertexAttrib4ivARB),
    TABLETOP_ENTRY(glVertexAttrib4bvARB),
    TABLETOP_ENTRY(glVertexAttrib4ubvARB),
    TABLETOP_ENTRY(glVertexAttrib4usvARB),
    TABLETOP_ENTRY(glVertexAttrib4uivARB),
    TABLETOP_ENTRY(glVertexAttrib4NbvARB),
    TABLETOP_ENTRY(glVertexAttrib4NsvARB),
    TABLETOP_ENTRY(glVertexAttrib4NivARB),
    TABLETOP_ENTRY(glVertexAttrib4NubvARB),
    TABLETOP_ENTRY(glVertexAttrib4NusvARB),
    TABLETOP_ENTRY(glVertexAttrib4NuivARB),
    TABLETOP_ENTRY(glVertexAttribPointerARB),
    TABLETOP_ENTRY(glEnableVertexAttribArrayARB),
    TABLETOP_ENTRY(glDisableVertexAttribArrayARB),
    TABLETOP_ENTRY(glBindAttribLocationARB),
    TABLETOP_ENTRY(glGetActiveAttribARB),
    TABLETOP_ENTRY(glGetAttribLocationARB),
    TABLETOP_ENTRY(glGetVertexAttribdvARB),
    TABLETOP_ENTRY(glGetVertexAttribfvARB),
    TABLETOP_ENTRY(glGetVertexAttribivARB),
    TABLETOP_ENTRY(glGetVertexAttribPointervARB),
};

// GL_ARB_shader_objects
const GLEntryPoint kARBShaderObjectsEntryPoints[] = {
    TABLETOP_ENTRY(glDeleteObjectARB),
    TABLETOP_ENTRY(glGetHandleARB),
    TABLETOP_ENTRY(glDetachObjectARB),
    TABLETOP_ENTRY(glCreateShaderObjectARB),
    TABLETOP_ENTRY(glShaderSourceARB),
    TABLETOP_ENTRY(glCompileShaderARB),
    TABLETOP_ENTRY(glCreateProgramObjectARB),
    TABLETOP_ENTRY(glAttachObjectARB),
    TABLETOP_ENTRY(glLinkProgramARB),
    TABLETOP_ENTRY(glUseProgramObjectARB),
    TABLETOP_ENTRY(glValidateProgramARB),
    TABLETOP_ENTRY(glUniform1fARB),
    TABLETOP_ENTRY(glUniform2fARB),
    TABLETOP_ENTRY(glUniform3fARB),
    TABLETOP_ENTRY(glUniform4fARB),
    TABLETOP_ENTRY(glUniform1iARB),
    TABLETOP_ENTRY(glUniform2iARB),
    TABLETOP_ENTRY(glUniform3iARB),
    TABLETOP_ENTRY(glUniform4iARB),
    TABLETOP_ENTRY(glUniform1fvARB),
    TABLETOP_ENTRY(glUniform2fvARB),
    TABLETOP_ENTRY(glUniform3fvARB),
    TABLETOP_ENTRY(glUniform4fvARB),
    TABLETOP_ENTRY(glUniform1ivARB),
    TABLETOP_ENTRY(glUniform2ivARB),
    TABLETOP_ENTRY(glUniform3ivARB),
    TABLETOP_ENTRY(glUniform4ivARB),
    TABLETOP_ENTRY(glUniformMatrix2fvARB),
    TABLETOP_ENTRY(glUniformMatrix3fvARB),
    TABLETOP_ENTRY(glUniformMatrix4fvARB),
    TABLETOP_ENTRY(glGetObjectParameterfvARB),
    TABLETOP_ENTRY(glGetObjectParameterivARB),
    TABLETOP_ENTRY(glGetInfoLogARB),
    TABLETOP_ENTRY(glGetAttachedObjectsARB),
    TABLETOP_ENTRY(glGetUniformLocationARB),
    TABLETOP_ENTRY(glGetActiveUniformARB),
    TABLETOP_ENTRY(glGetUniformfvARB),
    TABLETOP_ENTRY(glGetUniformivARB),
    TABLETOP_ENTRY(glGetShaderSourceARB),
};

// GL_ARB_vertex_buffer_object
const GLEntryPoint kARBVertexBufferObjectEntryPoints[] = {
    TABLETOP_ENTRY(glBindBufferARB),
    TABLETOP_ENTRY(glDeleteBuffersARB),
    TABLETOP_ENTRY(glGenBuffersARB),
    TABLETOP_ENTRY(glIsBufferARB),
    TABLETOP_ENTRY(glBufferDataARB),
    TABLETOP_ENTRY(glBufferSubDataARB),
    TABLETOP_ENTRY(glGetBufferSubDataARB),
    TABLETOP_ENTRY(glMapBufferARB),
    TABLETOP_ENTRY(glUnmapBufferARB),
    TABLETOP_ENTRY(glGetBufferParameterivARB),
    TABLETOP_ENTRY(glGetBufferPointervARB),
};

// GL_EXT_blend_minmax and GL_EXT_blend_subtract
const GLEntryPoint kEXTBlendEquationEntryPoints[] = {
    TABLETOP_ENTRY(glBlendEquationEXT),
};

#undef TABLETOP_ENTRY

// The windowing system's lookup of an entry point of the current context.
// On Windows that is wglGetProcAddress, which some drivers answer with 1, 2,
// 3 or -1 instead of null for a name they lack. Elsewhere GLUT's lookup asks
// GLX (or its equivalent) in the same way.
GLUTproc LookUpEntryPoint(const char* name) {
#if defined(_WIN32)
  const PROC address = wglGetProcAddress(name);
  const auto value = reinterpret_cast<std::intptr_t>(address);
  if (value == 0 || value == 1 || value == 2 || value == 3 || value == -1) return nullptr;
  return reinterpret_cast<GLUTproc>(address);
#else
  return glutGetProcAddress(name);
#endif
}

int LoadEntryPoints(const GLEntryPoint* begin, const GLEntryPoint* end) {
  int missing = 0;
  for (const GLEntryPoint* entry = begin; entry != end; ++entry) {
    const GLUTproc address = LookUpEntryPoint(entry->name);
    std::memcpy(entry->pointer, &address, sizeof address);
    if (address == nullptr) ++missing;
  }
  return missing;
}

template <std::size_t N>
int Load(const GLEntryPoint (&table)[N]) {
  return LoadEntryPoints(std::begin(table), std::end(table));
}

}  // namespace

int LoadGL12() { return Load(kGL12EntryPoints); }
int LoadGL13() { return Load(kGL13EntryPoints); }
int LoadGL14() { return Load(kGL14EntryPoints); }
int LoadGL20() { return Load(kGL20EntryPoints); }
int LoadARBVertexProgram() { return Load(kARBVertexProgramEntryPoints); }
int LoadARBFragmentProgram() { return Load(kARBFragmentProgramEntryPoints); }
int LoadARBVertexShader() { return Load(kARBVertexShaderEntryPoints); }
int LoadARBShaderObjects() { return Load(kARBShaderObjectsEntryPoints); }
int LoadARBVertexBufferObject() { return Load(kARBVertexBufferObjectEntryPoints); }
int LoadEXTBlendEquation() { return Load(kEXTBlendEquationEntryPoints); }

const std::vector<GLEntryPointGroup>& GLEntryPointGroups() {
#define TABLETOP_GROUP(loader, table) \
  GLEntryPointGroup{#loader, &loader, std::begin(table), std::end(table)}
  static const std::vector<GLEntryPointGroup> groups = {
      TABLETOP_GROUP(LoadGL12, kGL12EntryPoints),
      TABLETOP_GROUP(LoadGL13, kGL13EntryPoints),
      TABLETOP_GROUP(LoadGL14, kGL14EntryPoints),
      TABLETOP_GROUP(LoadGL20, kGL20EntryPoints),
      TABLETOP_GROUP(LoadARBVertexProgram, kARBVertexProgramEntryPoints),
      TABLETOP_GROUP(LoadARBFragmentProgram, kARBFragmentProgramEntryPoints),
      TABLETOP_GROUP(LoadARBVertexShader, kARBVertexShaderEntryPoints),
      TABLETOP_GROUP(LoadARBShaderObjects, kARBShaderObjectsEntryPoints),
      TABLETOP_GROUP(LoadARBVertexBufferObject, kARBVertexBufferObjectEntryPoints),
      TABLETOP_GROUP(LoadEXTBlendEquation, kEXTBlendEquationEntryPoints),
  };
#undef TABLETOP_GROUP
  return groups;
}
