#pragma once
#include <sys/types.h>

#include <string>

namespace engine {

// Writes TEXT to PATH through a temporary file beside it (write, flush to disk, rename, sync
// the folder), so a reader sees the old file or the whole new one, even after a power cut.
// A symbolic link at PATH is followed and its target replaced, keeping the target's mode; a
// new file gets NEWFILEMODE (less the umask). A PATH that exists and is not a regular file (a
// folder, a device, a pipe…) is refused and left as it is. False with the PROBLEM on failure.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& problem,
                         mode_t newFileMode = 0644);

// Removes the temporary files that writers of PATH left beside it when they were killed
// mid-write: those of processes that no longer run.
void RemoveStaleTemporaries(const std::string& path);

// PATH with its symbolic links followed (to a file that may not exist yet); the PROBLEM and
// an empty result when they cannot be followed.
std::string FollowLinks(const std::string& path, std::string& problem);

// "a folder", "a device"… for a PATH that exists and is no regular file; "" otherwise.
std::string NonRegularKind(const std::string& path);

}  // namespace engine
