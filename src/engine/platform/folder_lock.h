#pragma once
#include <string>

namespace engine {

// An advisory lock (flock) on a folder, held while the object lives: writers of a file in the
// folder that take it first never interleave their read-merge-write. Blocks until the lock is
// free; a process that ends, killed or not, lets it go. A folder that cannot be opened is not
// locked (held() is false). None on the web, where a page is the only writer of its files.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine
