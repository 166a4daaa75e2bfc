#pragma once

// From now on, the process kills itself with SIGKILL in place of its number-th change to a file
// (1-based; 0 never): a write to a regular file, a flush to disk (fsync, fdatasync), a
// truncation, a rename or a removal, made through the C library's calls of those names (as
// SQLite, Qt's files and Kovra::Filesystem make them; the C library's buffered streams are not
// seen). Deterministic: the same run makes the same changes.
void kill_before_file_change(long long number);
