#include "engine/platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;  // as the kernel's own limit
constexpr const char* kTemporaryMark = ".tmp-";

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

std::string FolderOf(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

// Syncs the folder so that a rename in it survives a power cut. Filesystems that cannot sync
// a folder say so with EINVAL; that is no failure.
bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  int savedErrno = errno;
  ::close(fd);
  errno = savedErrno;
  return ok;
}

// Writes TEXT into a new file TEMP, flushed to disk, with the MODE of the file it replaces
// (none: NEWFILEMODE less the umask); false with errno set.
bool WriteTemporary(const std::string& temp, const std::string& text, std::optional<mode_t> mode,
                    mode_t newFileMode) {
  ::unlink(temp.c_str());  // ours by name: a leftover of a killed process with our pid
  int fd =
      ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, newFileMode);
  if (fd < 0) return false;
  bool ok = (!mode || ::fchmod(fd, *mode) == 0) && WriteAll(fd, text) && ::fsync(fd) == 0;
  int savedErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) ::unlink(temp.c_str());
  errno = savedErrno;
  return ok;
}

// The process id in a temporary's NAME after PREFIX, or 0 when NAME is no temporary of it.
pid_t TemporaryOwner(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  pid_t pid = 0;
  auto [end, error] = std::from_chars(first, last, pid);
  return error == std::errc() && end == last && pid > 0 ? pid : 0;
}

}  // namespace

std::string FollowLinks(const std::string& path, std::string& problem) {
  std::string current = path;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::error_code ec;
    fs::path target = fs::read_symlink(current, ec);
    if (ec) {
      problem = "cannot follow the link " + current + ": " + ec.message();
      return {};
    }
    current =
        target.is_absolute() ? target.string() : (fs::path(FolderOf(current)) / target).string();
  }
  problem = "cannot follow the link " + path + ": " + std::strerror(ELOOP);
  return {};
}

std::string NonRegularKind(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return "a folder";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
  if (S_ISFIFO(info.st_mode)) return "a pipe";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  return "not a regular file";
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& problem,
                         mode_t newFileMode) {
  std::string target = FollowLinks(path, problem);
  if (target.empty()) return false;
  if (std::string kind = NonRegularKind(target); !kind.empty()) {
    problem = "cannot write " + path + ": it is " + kind + ", not a regular file; left as it is";
    return false;
  }
  struct stat existing {};
  std::optional<mode_t> mode;
  if (::stat(target.c_str(), &existing) == 0) mode = existing.st_mode & 07777;
  std::string temp = target + kTemporaryMark + std::to_string(::getpid());
  bool ok = WriteTemporary(temp, text, mode, newFileMode);
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    int savedErrno = errno;
    ::unlink(temp.c_str());
    errno = savedErrno;
  }
  if (ok && !SyncFolder(FolderOf(target))) ok = false;
  if (!ok) problem = "cannot write " + path + ": " + std::strerror(errno);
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

void RemoveStaleTemporaries(const std::string& path) {
  std::string ignored;
  std::string target = FollowLinks(path, ignored);
  if (target.empty()) return;
  const std::string folder = FolderOf(target);
  const std::string prefix = fs::path(target).filename().string() + kTemporaryMark;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    pid_t owner = TemporaryOwner(entry->d_name, prefix);
    if (owner == 0 || owner == ::getpid()) continue;
    if (::kill(owner, 0) != 0 && errno == ESRCH) ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace engine
