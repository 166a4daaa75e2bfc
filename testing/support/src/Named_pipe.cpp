#include "Brenvik/Testing/Named_pipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Brenvik::Testing
{

Named_pipe::Named_pipe(boost::filesystem::path path, std::chrono::milliseconds deadline)
    : path_(std::move(path)), deadline_(deadline)
{
    EXPECT_EQ(::mkfifo(path_.c_str(), 0600), 0) << "cannot make the named pipe " << path_;
}

void Named_pipe::release() const
{
    struct stat status;
    if (::lstat(path_.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode))
        return;
    const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0)
        ::close(writer);
}

} // namespace Brenvik::Testing
