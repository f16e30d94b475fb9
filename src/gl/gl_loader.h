#ifndef TABLETOP_GL_GL_LOADER_H
#define TABLETOP_GL_GL_LOADER_H

#include <vector>

#include "gl/gl_entry_point_types.h"
#include "gl/gl_headers.h"

// Entry points of GL versions after 1.1 and of extensions, looked up by
// name at run time (GL 1.1 is called directly). They live in their own
// namespace so that they do not clash with the prototypes gl.h declares for
// the same names: call them as glproc::glActiveTexture(...). All are null
// until their group is loaded; an entry point shared by several groups has
// one pointer, which each of those loaders writes.
namespace glproc {
#define TABLETOP_GL_ENTRY_POINT(type, name) extern type name;
#include "gl/gl_entry_points.inc"
#undef TABLETOP_GL_ENTRY_POINT
}  // namespace glproc

// Each loader looks up every entry point of its group, in a fixed order,
// through the windowing system's lookup (wglGetProcAddress on Windows,
// glutGetProcAddress elsewhere) with a GL context current, stores each answer
// (null included) in its pointer and returns how many were null: 0 means
// the group is complete. Calling a loader again repeats every lookup.
int LoadGL12();                   // OpenGL 1.2 with the imaging subset: 38
int LoadGL13();                   // OpenGL 1.3, multitexture: 34
int LoadGL14();                   // OpenGL 1.4: 45
int LoadGL20();                   // OpenGL 2.0: 93
int LoadARBVertexProgram();       // GL_ARB_vertex_program: 62
int LoadARBFragmentProgram();     // GL_ARB_fragment_program: 19
int LoadARBVertexShader();        // GL_ARB_vertex_shader: 46
int LoadARBShaderObjects();       // GL_ARB_shader_objects: 39
int LoadARBVertexBufferObject();  // GL_ARB_vertex_buffer_object: 11
int LoadEXTBlendEquation();       // glBlendEquationEXT: 1

// The lookup tables behind the loaders, one entry per lookup in lookup
// order; pointer is the address of the glproc pointer that the lookup fills.
struct GLEntryPoint {
  const char* name;
  void* pointer;
};

struct GLEntryPointGroup {
  const char* loader;  // e.g. "LoadGL13"
  int (*load)();
  const GLEntryPoint* begin;
  const GLEntryPoint* end;
};

// The ten groups, in the order the loaders are declared above.
const std::vector<GLEntryPointGroup>& GLEntryPointGroups();

#endif
