#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& problem) {
  std::string temp = path + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  int savedErrno = errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    problem = "cannot write " + path + ": " + std::strerror(savedErrno);
    if (fd >= 0) ::unlink(temp.c_str());
  }
#ifdef __EMSCRIPTEN__
  // The page's files live in memory: the renamed file reaches the browser's IndexedDB (where
  // the page mounted it) as one record, in one transaction, by the page's sync.
  if (ok)
    MAIN_THREAD_ASYNC_EM_ASM({
      if (Module.hbPersist) Module.hbPersist();
    });
#endif
  return ok;
}

}  // namespace engine
