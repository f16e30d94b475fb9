// Preloaded into a GLUT program (LD_PRELOAD) to time its start-up from
// outside, without changing the program: the first glXSwapBuffers is passed
// on to GL, the X server is waited for so that the frame is on screen, and
// then the CLOCK_MONOTONIC time in nanoseconds is written as decimal text
// to the file descriptor named by FIRST_SWAP_FD, followed by the memory
// lines of /proc/self/status (VmHWM, RssAnon, RssFile, RssShmem), and the
// process ends at once with status 0. Used by startup_compare for every
// program alike.
#include <GL/glx.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// The resident-memory lines of /proc/self/status, as they stand.
std::string MemoryLines() {
  std::string lines;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
      if (std::strncmp(line, "VmHWM:", 6) == 0 || std::strncmp(line, "Rss", 3) == 0) lines += line;
    }
    std::fclose(status);
  }
  return lines;
}

}  // namespace

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
  using SwapBuffers = void (*)(Display*, GLXDrawable);
  static const auto real = reinterpret_cast<SwapBuffers>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
  if (real != nullptr) real(display, drawable);
  XSync(display, False);

  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* fd_text = std::getenv("FIRST_SWAP_FD");
  if (fd_text != nullptr) {
    const std::string report =
        std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) + "\n" +
        MemoryLines();
    if (write(std::atoi(fd_text), report.data(), report.size()) !=
        static_cast<ssize_t>(report.size())) {
      _exit(2);
    }
  }
  _exit(real != nullptr ? 0 : 3);
}
