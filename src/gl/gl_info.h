#ifndef TABLETOP_GL_GL_INFO_H
#define TABLETOP_GL_GL_INFO_H

// The GL version and extension queries every optional feature starts from.
// They keep nothing: each call asks glGetString again, so a GL context must
// be current. Meant for start-up and set-up, not for drawing a frame.

// True when the version text starts with "major.minor" numbers (anything may
// follow, e.g. "2.1.2 Vendor") that are at least major.minor.
bool GLVersionAtLeast(int major, int minor);

// major * 10 + minor of the version text (1.2 gives 12), or -1 when the text
// is missing or does not start with two numbers separated by a point.
int GLVersionNumber();

// True when name (e.g. "GL_ARB_imaging") is listed in GL_EXTENSIONS as a
// whole word: at the start or after white space, and at the end or before
// white space. An empty name is never listed.
bool HasGLExtension(const char* name);

#endif
