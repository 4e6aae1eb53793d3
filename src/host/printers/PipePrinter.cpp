#include "host/printers/PipePrinter.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

extern char** environ;

namespace host {
namespace {

constexpr std::size_t kKeptOutput = 4096;
constexpr std::size_t kToldLines = 5;
// After the command has ended, how long output from anything it left running is still read.
constexpr std::chrono::milliseconds kOutputGrace{200};
// Without a process descriptor to wait on, how often the command's end is looked for.
constexpr int kExitPollMilliseconds = 10;

// A file descriptor, closed when it goes.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd& operator=(Fd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

struct Pipe {
  Fd read;
  Fd write;
};

bool make_pipe(Pipe& pipe) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  pipe.read = Fd(fds[0]);
  pipe.write = Fd(fds[1]);
  return true;
}

// Writing to a command that has stopped reading raises SIGPIPE, which would end the program.
// It is held back while a page is written and a raised one is then taken away, so that the
// write fails with EPIPE instead.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~SigpipeHeld() {
    if (!was_pending_) {
      const timespec no_wait{};
      while (sigtimedwait(&pipe_, nullptr, &no_wait) > 0) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

 private:
  sigset_t pipe_;
  sigset_t old_;
  bool was_pending_ = false;
};

// Starts `sh -c command` in a process group of its own, reading `input` and writing both its
// outputs to `output`, with the signals the program may ignore or hold back set back to their
// defaults. The shell is killed when the program ends in any way, a kill included, so that no
// page is printed by a command the program no longer waits for. Gives the process id, or the
// error number.
std::pair<pid_t, int> start_command(const std::string& command, int input, int output) {
  std::string shell = "sh";
  std::string option = "-c";
  std::string text = command;
  char* argv[] = {shell.data(), option.data(), text.data(), nullptr};
  Pipe exec_error;
  if (!make_pipe(exec_error)) return {-1, errno};
  const pid_t parent = ::getpid();
  // No handler of the program's may run in the child before the defaults are back.
  sigset_t all;
  sigset_t old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only calls that are safe after a fork of a program with threads.
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    ::dup2(input, 0);
    ::dup2(output, 1);
    ::dup2(output, 2);
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    for (const int signal_number : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP})
      ::sigaction(signal_number, &defaults, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve("/bin/sh", argv, environ);
    const int error = errno;
    [[maybe_unused]] const ssize_t told = ::write(exec_error.write.get(), &error, sizeof error);
    ::_exit(127);
  }
  const int fork_error = errno;
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  if (pid < 0) return {-1, fork_error};
  ::setpgid(pid, pid);
  exec_error.write.reset();
  int error = 0;
  ssize_t got = 0;
  do {
    got = ::read(exec_error.read.get(), &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  if (got == static_cast<ssize_t>(sizeof error)) {
    ::waitpid(pid, nullptr, 0);
    return {-1, error};
  }
  return {pid, 0};
}

// `text` with its control characters shown, as ^[ for escape: what a command writes is told
// on the user's terminal and screen, where its escape sequences would act.
std::string visible(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) {
      shown.push_back('^');
      shown.push_back(static_cast<char>(byte ^ 0x40));
    } else if (byte == 0xC2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      // A control character of the second set, in UTF-8 (some terminals act on these too).
      shown += "^[";
      shown.push_back(static_cast<char>(static_cast<unsigned char>(text[++i]) - 0x40));
    } else {
      shown.push_back(text[i]);
    }
  }
  return shown;
}

std::string first_line(const std::string& text) {
  const std::size_t start = text.find_first_not_of("\r\n");
  if (start == std::string::npos) return {};
  return visible(text.substr(start, text.find_first_of("\r\n", start) - start));
}

std::string duration_text(std::chrono::milliseconds span) {
  if (span.count() % 1000 == 0) return std::to_string(span.count() / 1000) + " seconds";
  return std::to_string(span.count()) + " ms";
}

// What came of one page: the bytes the command read, what it wrote (the first kKeptOutput
// bytes), and whether it ended within the time limit, with its wait status.
struct PageRun {
  std::size_t sent = 0;
  std::string said;
  bool exited = false;
  int status = 0;
};

// Feeds `text` to the started command `pid` and collects what it writes, until it has ended
// and its output is closed, or until `limit`; a command still running then is killed with its
// process group, and reaped.
PageRun run_page(pid_t pid, Pipe& input, Pipe& output, std::string_view text,
                 std::chrono::milliseconds limit) {
  ::fcntl(input.write.get(), F_SETFL, O_NONBLOCK);
  ::fcntl(output.read.get(), F_SETFL, O_NONBLOCK);
  const Fd process(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));

  using Clock = std::chrono::steady_clock;
  Clock::time_point deadline = Clock::now() + limit;
  PageRun run;
  if (text.empty()) input.write.reset();
  for (;;) {
    if (!run.exited && ::waitpid(pid, &run.status, WNOHANG) == pid) {
      run.exited = true;
      input.write.reset();
      deadline = std::min(deadline, Clock::now() + kOutputGrace);
    }
    if (run.exited && !output.read.open()) break;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    pollfd watched[3];
    nfds_t count = 0;
    if (input.write.open()) watched[count++] = {input.write.get(), POLLOUT, 0};
    if (output.read.open()) watched[count++] = {output.read.get(), POLLIN, 0};
    if (!run.exited && process.open()) watched[count++] = {process.get(), POLLIN, 0};
    int wait_ms = static_cast<int>(std::min<std::int64_t>(left.count(), INT32_MAX));
    if (!run.exited && !process.open()) wait_ms = std::min(wait_ms, kExitPollMilliseconds);
    if (::poll(watched, count, wait_ms) < 0 && errno != EINTR) break;
    if (input.write.open()) {
      const ssize_t written =
          ::write(input.write.get(), text.data() + run.sent, text.size() - run.sent);
      if (written > 0) run.sent += static_cast<std::size_t>(written);
      if (run.sent == text.size() || (written < 0 && errno != EAGAIN && errno != EINTR)) {
        input.write.reset();
      }
    }
    if (output.read.open()) {
      char chunk[1024];
      const ssize_t got = ::read(output.read.get(), chunk, sizeof chunk);
      if (got > 0) {
        run.said.append(chunk,
                        std::min(static_cast<std::size_t>(got), kKeptOutput - run.said.size()));
      } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
        output.read.reset();
      }
    }
  }
  if (!run.exited) {
    ::kill(-pid, SIGKILL);
    ::waitpid(pid, &run.status, 0);
  }
  return run;
}

}  // namespace

void PipePrinter::fail(const std::string& reason, const std::string& said) {
  const std::string line = first_line(said);
  tell_("bubblesheet: printer not ready: '" + command_ + "' " + reason +
            (line.empty() ? "" : ": " + line),
        true);
}

void PipePrinter::write(std::string_view text) {
  const SigpipeHeld held;
  Pipe input;
  Pipe output;
  if (!make_pipe(input) || !make_pipe(output)) {
    fail(std::string("could not be started: ") + std::strerror(errno), {});
    return;
  }
  const auto [pid, error] = start_command(command_, input.read.get(), output.write.get());
  if (pid < 0) {
    fail(std::string("could not be started: ") + std::strerror(error), {});
    return;
  }
  input.read.reset();
  output.write.reset();
  const PageRun run = run_page(pid, input, output, text, limit_);
  const std::string& said = run.said;
  if (!run.exited) {
    fail("did not finish within " + duration_text(limit_) + " and was stopped", said);
  } else if (WIFSIGNALED(run.status)) {
    fail("was ended by signal " + std::to_string(WTERMSIG(run.status)), said);
  } else if (WEXITSTATUS(run.status) != 0) {
    fail("ended with exit status " + std::to_string(WEXITSTATUS(run.status)), said);
  } else if (run.sent < text.size()) {
    fail("stopped reading before the end of the page", said);
  } else {
    std::size_t told = 0;
    for (std::size_t start = 0; start < said.size() && told < kToldLines; ++told) {
      const std::size_t end = std::min(said.find('\n', start), said.size());
      tell_("bubblesheet: printer: " + visible(std::string_view(said).substr(start, end - start)),
            false);
      start = end + 1;
    }
  }
}

}  // namespace host
