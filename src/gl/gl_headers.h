#ifndef TABLETOP_GL_GL_HEADERS_H
#define TABLETOP_GL_GL_HEADERS_H

// The platform's OpenGL headers: GL 1.1 prototypes from gl.h, and the
// enumerants and entry-point types (PFN...PROC) of later versions and of
// extensions from glext.h. Windows' gl.h needs windows.h before it.

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include <GL/gl.h>
#include <GL/glext.h>

#endif
