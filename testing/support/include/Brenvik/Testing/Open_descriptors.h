#pragma once

#include <boost/filesystem/path.hpp>

#include <chrono>

namespace Brenvik::Testing
{

// How many descriptors of the file this process holds open.
int open_descriptors(const boost::filesystem::path& file);

// Returns once this process holds more than count descriptors of the file (another connection has
// opened it), or when the deadline has passed.
void wait_for_more_descriptors(const boost::filesystem::path& file, int count,
                               std::chrono::milliseconds deadline);

} // namespace Brenvik::Testing
