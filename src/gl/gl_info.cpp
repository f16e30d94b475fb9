/*
 * Answers questions about the current GL context from the strings glGetString returns: its version
 * and whether an extension is in the space-separated list. A null string or a version that does
 * not parse makes the answers false, or -1 for the number.
 */
#include "gl/gl_info.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "gl/gl_headers.h"

namespace {

bool ParseGLVersion(int* major, int* minor) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (version == nullptr) return false;
  // Reads only the leading numbers, so "2.1.0" followed by vendor text gives 2 and 1.
  return std::sscanf(version, "%d.%d", major, minor) == 2;
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool GLVersionAtLeast(int major, int minor) {
  int gl_major = 0;
  int gl_minor = 0;
  if (!ParseGLVersion(&gl_major, &gl_minor)) return false;
  return gl_major > major || (gl_major == major && gl_minor >= minor);
}

int GLVersionNumber() {
  int gl_major = 0;
  int gl_minor = 0;
  if (!ParseGLVersion(&gl_major, &gl_minor)) return -1;
  // E.g. version 2.1 gives 21.
  return gl_major * 10 + gl_minor;
}

bool HasGLExtension(const char* name) {
  if (name == nullptr || *name == '\0') return false;
  const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (list == nullptr) return false;
  const std::size_t length = std::strlen(name);
  const char* search = list;
  for (;;) {
    const char* found = std::strstr(search, name);
    if (found == nullptr) return false;
    // A match counts only as a whole word, so a name found inside a longer one is skipped.
    const bool starts_word = found == list || IsSpace(found[-1]);
    const bool ends_word = found[length] == '\0' || IsSpace(found[length]);
    if (starts_word && ends_word) return true;
    // One character on, not past the occurrence: a name that first shows up
    // inside a longer name may still be listed on its own further on.
    search = found + 1;
    if (*search == '\0') return false;
  }
}
