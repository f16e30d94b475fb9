// Times GLUT programs from exec to their first frame on screen and reads
// their peak memory, side by side: the programs run one after the other,
// taking turns, each with the first_swap_shim preloaded, which reports the
// time of the first glXSwapBuffers and ends the process there. The first
// program is the subject; it is compared with each of the others.
//
//   startup_compare [--runs N] [--warmup N] [--timeout SECONDS]
//                   SHIM "SUBJECT [ARGS]" "REFERENCE [ARGS]" ...
//
// The start time is taken right before the spawn and the swap time by the
// shim, both on CLOCK_MONOTONIC. Peak memory is the child's ru_maxrss from
// wait4; beside it, the anonymous memory and the file pages (mostly the
// code of the shared libraries, libLLVM's among them) that /proc/self/status
// shows at the first swap. CPU time is the child's user plus system time,
// all threads (llvmpipe's rasterisers) included. Warm-up runs, one of each
// program by default, are not counted. Commands are split on white space.
// Exit status 1 when any run fails to show a frame.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Program {
  std::vector<std::string> argv;
  std::string label;
  std::vector<double> startup_ms;
  std::vector<double> peak_mib;
  std::vector<double> anon_mib;
  std::vector<double> file_mib;
  std::vector<double> cpu_ms;
};

struct Sample {
  double startup_ms;
  double peak_mib;
  double anon_mib;
  double file_mib;
  double cpu_ms;
};

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The value in MiB of a "Name:   1234 kB" line of the shim's report.
double KibLine(const std::string& report, const char* name) {
  const std::size_t at = report.find(std::string("\n") + name + ":");
  if (at == std::string::npos) return 0.0;
  return std::atof(report.c_str() + at + std::strlen(name) + 2) / 1024.0;
}

std::string ReadFile(const char* path) {
  std::string text;
  if (FILE* file = std::fopen(path, "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
  }
  return text;
}

// One run up to the first swapped frame. False, with the reason printed,
// when the program ends, fails or times out without showing one.
bool RunOnce(const Program& program, const std::string& shim, int timeout_s, Sample* sample) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    std::perror("pipe2");
    return false;
  }
  // The write end stays open across exec; the shim finds it by number.
  fcntl(fds[1], F_SETFD, 0);

  char stderr_path[] = "/tmp/startup_compare_stderr_XXXXXX";
  const int stderr_fd = mkstemp(stderr_path);

  std::vector<std::string> env_strings;
  std::string preload = "LD_PRELOAD=" + shim;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, "LD_PRELOAD=", 11) == 0) {
      preload += ":";
      preload += *e + 11;
    } else if (std::strncmp(*e, "FIRST_SWAP_FD=", 14) != 0) {
      env_strings.push_back(*e);
    }
  }
  env_strings.push_back(preload);
  env_strings.push_back("FIRST_SWAP_FD=" + std::to_string(fds[1]));
  std::vector<char*> envp;
  for (std::string& s : env_strings) envp.push_back(&s[0]);
  envp.push_back(nullptr);
  std::vector<std::string> args = program.argv;
  std::vector<char*> argv;
  for (std::string& s : args) argv.push_back(&s[0]);
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (stderr_fd >= 0) posix_spawn_file_actions_adddup2(&actions, stderr_fd, 2);

  pid_t pid = 0;
  const long long start = MonotonicNs();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (stderr_fd >= 0) close(stderr_fd);
  if (spawned != 0) {
    std::fprintf(stderr, "error: cannot start %s: %s\n", argv[0], std::strerror(spawned));
    close(fds[0]);
    unlink(stderr_path);
    return false;
  }

  std::string reply;
  pollfd wait_for{fds[0], POLLIN, 0};
  const long long deadline = start + static_cast<long long>(timeout_s) * 1000000000LL;
  bool timed_out = false;
  for (;;) {
    const long long left_ms = (deadline - MonotonicNs()) / 1000000;
    if (left_ms <= 0) {
      timed_out = true;
      break;
    }
    const int ready = poll(&wait_for, 1, static_cast<int>(left_ms));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      timed_out = ready == 0;
      break;
    }
    char buffer[64];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    reply.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (timed_out) kill(pid, SIGKILL);

  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  const std::string errors = ReadFile(stderr_path);
  unlink(stderr_path);

  const bool ok = !timed_out && !reply.empty() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!ok) {
    std::fprintf(stderr, "error: %s showed no frame (%s)\n%s", program.label.c_str(),
                 timed_out             ? "timed out"
                 : WIFSIGNALED(status) ? strsignal(WTERMSIG(status))
                 : reply.empty()       ? "ended before its first swap"
                                       : "bad exit status",
                 errors.c_str());
    return false;
  }
  sample->startup_ms = static_cast<double>(std::atoll(reply.c_str()) - start) / 1e6;
  sample->peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
  sample->anon_mib = KibLine(reply, "RssAnon");
  sample->file_mib = KibLine(reply, "RssFile");
  sample->cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double Min(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

double Max(const std::vector<double>& values) {
  return *std::max_element(values.begin(), values.end());
}

int Usage() {
  std::fputs(
      "usage: startup_compare [--runs N] [--warmup N] [--timeout SECONDS] SHIM "
      "\"SUBJECT [ARGS]\" \"REFERENCE [ARGS]\" ...\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10;
  int warmup = 1;
  int timeout_s = 60;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--runs" || arg == "--warmup" || arg == "--timeout") && i + 1 < argc) {
      const int value = std::atoi(argv[++i]);
      (arg == "--runs" ? runs : arg == "--warmup" ? warmup : timeout_s) = value;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() < 3 || runs < 1 || warmup < 0 || timeout_s < 1) return Usage();
  const std::string shim = positional[0];

  std::vector<Program> programs(positional.size() - 1);
  for (std::size_t p = 0; p < programs.size(); ++p) {
    programs[p].argv = SplitWords(positional[1 + p]);
    if (programs[p].argv.empty()) return Usage();
    programs[p].label = BaseName(programs[p].argv[0]);
    for (std::size_t i = 1; i < programs[p].argv.size(); ++i) {
      programs[p].label += " " + programs[p].argv[i];
    }
  }

  std::printf("%-4s %-24s %10s %10s %10s %10s %8s\n", "run", "program", "startup ms", "peak MiB",
              "anon MiB", "file MiB", "CPU ms");
  for (int run = -warmup; run < runs; ++run) {
    for (Program& program : programs) {
      Sample sample{};
      if (!RunOnce(program, shim, timeout_s, &sample)) return 1;
      std::printf("%-4s %-24s %10.1f %10.1f %10.1f %10.1f %8.1f\n",
                  run < 0 ? "warm" : std::to_string(run + 1).c_str(), program.label.c_str(),
                  sample.startup_ms, sample.peak_mib, sample.anon_mib, sample.file_mib,
                  sample.cpu_ms);
      std::fflush(stdout);
      if (run < 0) continue;
      program.startup_ms.push_back(sample.startup_ms);
      program.peak_mib.push_back(sample.peak_mib);
      program.anon_mib.push_back(sample.anon_mib);
      program.file_mib.push_back(sample.file_mib);
      program.cpu_ms.push_back(sample.cpu_ms);
    }
  }

  std::printf("\nmedians of %d runs each (min-max)\n", runs);
  std::printf("%-24s %-22s %-22s %9s %9s %8s\n", "program", "startup ms", "peak MiB", "anon MiB",
              "file MiB", "CPU ms");
  for (const Program& program : programs) {
    std::printf("%-24s %7.1f (%5.1f-%5.1f)   %5.1f (%5.1f-%5.1f)   %9.1f %9.1f %8.1f\n",
                program.label.c_str(), Median(program.startup_ms), Min(program.startup_ms),
                Max(program.startup_ms), Median(program.peak_mib), Min(program.peak_mib),
                Max(program.peak_mib), Median(program.anon_mib), Median(program.file_mib),
                Median(program.cpu_ms));
  }
  std::puts("");
  const Program& subject = programs[0];
  for (std::size_t p = 1; p < programs.size(); ++p) {
    std::printf("ratio of medians, %s / %s: startup %.2f, peak memory %.2f, CPU %.2f\n",
                subject.label.c_str(), programs[p].label.c_str(),
                Median(subject.startup_ms) / Median(programs[p].startup_ms),
                Median(subject.peak_mib) / Median(programs[p].peak_mib),
                Median(subject.cpu_ms) / Median(programs[p].cpu_ms));
  }
  return 0;
}
