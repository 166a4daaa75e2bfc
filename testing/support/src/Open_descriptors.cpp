#include "Brenvik/Testing/Open_descriptors.h"

#include <boost/filesystem/operations.hpp>

#include <thread>

namespace fs = boost::filesystem;

namespace Brenvik::Testing
{

int open_descriptors(const fs::path& file)
{
    const fs::path canonical = fs::canonical(file);
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd"))
    {
        boost::system::error_code closed_meanwhile;
        count += fs::read_symlink(entry.path(), closed_meanwhile) == canonical ? 1 : 0;
    }
    return count;
}

void wait_for_more_descriptors(const fs::path& file, int count, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (open_descriptors(file) <= count && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

} // namespace Brenvik::Testing
