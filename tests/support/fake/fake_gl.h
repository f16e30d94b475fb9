#ifndef TABLETOP_TESTS_SUPPORT_FAKE_GL_H
#define TABLETOP_TESTS_SUPPORT_FAKE_GL_H

// A recording stand-in for libGL, GLU and the entry-point lookup, linked in
// place of the real libraries (target tabletop_fake_gl). It answers the
// state queries from a table that starts as a fresh GL 1.1 context with no
// extensions, keeps just enough state (enables, texture bindings per unit,
// texture parameters per bound texture, the active unit) for queries to see
// earlier calls, and logs every call with its arguments. Not thread-safe.

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>  // before gl.h, which needs its declarations
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/freeglut.h>

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

// The calling convention of the GL functions; Mesa's gl.h names it, Windows'
// does not.
#ifndef GLAPIENTRY
#define GLAPIENTRY APIENTRY
#endif

namespace fake_gl {

// One logged call. Numeric arguments in order, as doubles (enums and floats
// exactly); an array that a call reads (glLightfv, glMaterialfv, ...) is
// expanded in place of its pointer, a pointer that is only passed on shows
// as 1 when it is not null and 0 otherwise. text holds a string argument.
struct Call {
  std::string name;
  std::vector<double> args;
  std::string text;
};

// Same name, text and arguments; NaN arguments equal NaN, -0.0 differs
// from 0.0.
bool operator==(const Call& a, const Call& b);
bool operator!=(const Call& a, const Call& b);
void PrintTo(const Call& call, std::ostream* out);

// Back to a fresh GL 1.1 context with no extensions: the GL's initial
// state, 8 lights, 6 clip planes, 4 texture units (seen by GL 1.3 and
// later), unit 0 active, every entry point present, texture names from 1
// up, no pending error, an empty log.
void Reset();

// nullptr makes glGetString answer null.
void SetVersion(const char* version);
void SetExtensions(const char* extensions);

// Answers of glGetIntegerv, glGetFloatv, glGetDoublev, glGetBooleanv and
// glIsEnabled for name (converted as needed; a boolean is "not 0").
// A query of an unknown name writes one 0 and is listed by UnknownQueries.
void SetState(GLenum name, std::vector<double> values);
// The same for one texture unit; takes precedence over SetState while that
// unit is active (texture enables and bindings, texture generation).
void SetUnitState(int unit, GLenum name, std::vector<double> values);
// The current answer for name on the active unit.
std::vector<double> State(GLenum name);
const std::vector<GLenum>& UnknownQueries();

void SetLight(GLenum light, GLenum name, std::vector<double> values);
void SetMaterial(GLenum face, GLenum name, std::vector<double> values);
void SetTexGen(int unit, GLenum coordinate, GLenum name, std::vector<double> values);
// Parameter of the texture currently bound to target on the active unit.
void SetTexParameter(GLenum target, GLenum name, std::vector<double> values);

// glActiveTexture's unit, from 0; GL_ACTIVE_TEXTURE answers GL_TEXTURE0 + it.
void SetActiveUnit(int unit);
int ActiveUnit();

// The entry-point lookup that the loader calls and the log names:
// wglGetProcAddress on Windows, glutGetProcAddress elsewhere. Both answer
// alike: every name is present unless made missing. Present
// names answer a fake that logs (glActiveTexture, glGetHandleARB) or a
// placeholder that logs "unexpected entry point" if it is ever called;
// SetProcAddress overrides.
#if defined(_WIN32)
constexpr char kEntryPointLookup[] = "wglGetProcAddress";
#else
constexpr char kEntryPointLookup[] = "glutGetProcAddress";
#endif
void SetProcMissing(const std::string& name, bool missing = true);
void SetAllProcsMissing(bool missing);
void SetProcAddress(const std::string& name, GLUTproc address);

// glGenTextures hands out these names first, then counts on from the
// highest name given so far. A queued 0 is handed out as 0.
void QueueTextureNames(std::vector<GLuint> names);
// glGetError answers these in order, then GL_NO_ERROR.
void QueueErrors(std::vector<GLenum> errors);
// glIsTexture answers false for name even when it is a texture.
void DenyTexture(GLuint name);

// What glRenderMode answers when it leaves GL_SELECT, and the records it
// copies into the selection buffer (as far as the buffer reaches).
void SetSelectionResult(GLint hits, std::vector<GLuint> records);

// The log.
const std::vector<Call>& Calls();
void ClearCalls();
std::vector<Call> CallsNamed(const std::string& name);
std::vector<std::string> CallNames();
int Count(const std::string& name);
// Calls of name whose first argument is first_arg.
int Count(const std::string& name, double first_arg);
// Position in the log of the first call of name (with that first argument),
// or -1.
int IndexOf(const std::string& name);
int IndexOf(const std::string& name, double first_arg);
// Names looked up through kEntryPointLookup, in order.
std::vector<std::string> Lookups();

// The image of the last glTexImage2D with GL_RGBA and GL_UNSIGNED_BYTE data.
const std::vector<unsigned char>& LastTexImage();

// A primitive as GL assembles it: the vertices between glBegin and glEnd
// (each glVertex3f with the current glTexCoord2f), or those that
// glDrawArrays reads from the enabled client arrays of floats (set by
// glVertexPointer, glTexCoordPointer, or glInterleavedArrays with
// GL_T2F_V3F or GL_N3F_V3F). Each vertex is s, t, x, y, z; without a
// texture coordinate array, the current texture coordinates. A draw while
// the vertex array is disabled assembles no vertices.
struct Primitive {
  GLenum mode;
  std::vector<std::array<double, 5>> vertices;
};
bool operator==(const Primitive& a, const Primitive& b);
void PrintTo(const Primitive& primitive, std::ostream* out);

// The primitives sent since the log was last cleared, in order.
const std::vector<Primitive>& Primitives();

}  // namespace fake_gl

#endif
