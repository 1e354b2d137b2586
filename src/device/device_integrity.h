#pragma once
#include <filesystem>

// Whether the file system under root shows that the device has been rooted: an su binary or
// the Superuser app where Android root kits install them. Places that a desktop system
// uses for its own su (/bin, /sbin, /usr) are not looked at.
bool HasRootTraces(const std::filesystem::path& root);
