#pragma once

#include "Descriptor.h"

#include <boost/filesystem/path.hpp>

namespace Kovra::Filesystem::Detail
{

// The locks of this library are exclusive flocks: the system holds one for the open file on which
// it was taken and lets it go when that is closed, also when its process dies, so a file is locked
// while a live process holds it.

// What one attempt to lock came to.
enum class Flock_attempt
{
    taken,
    held_by_another,
    not_supported, // the file system has no such locks
    failed,        // another error, in *error
};

// Takes the exclusive lock of the open file without waiting; a signal that interrupts it is no
// answer, and it is asked again.
Flock_attempt try_exclusive_flock(const Descriptor& file, int* error);

// Whether path names the open file, as its lock needs: a file removed or replaced since it was
// opened is locked in vain. A link at path is not followed.
bool names_the_file(const boost::filesystem::path& path, const Descriptor& file);

} // namespace Kovra::Filesystem::Detail
