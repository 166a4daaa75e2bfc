#pragma once

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>

namespace Brenvik::Testing
{

// While it lives, a write that would make a file of the process longer than max_bytes fails
// with EFBIG. The signal the system sends then (SIGXFSZ, during the write) is ignored, or goes
// to on_signal, which may look at the files as they are at that moment.
class File_size_limit
{
public:
    explicit File_size_limit(rlim_t max_bytes, void (*on_signal)(int) = SIG_IGN)
    {
        struct sigaction action = {};
        action.sa_handler = on_signal;
        sigemptyset(&action.sa_mask);
        if (getrlimit(RLIMIT_FSIZE, &previous_limit_) != 0 ||
            sigaction(SIGXFSZ, &action, &previous_action_) != 0)
            throw std::runtime_error("cannot limit the file size");
        struct rlimit limit = previous_limit_;
        limit.rlim_cur = max_bytes;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            throw std::runtime_error("cannot limit the file size");
    }
    ~File_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_limit_);
        sigaction(SIGXFSZ, &previous_action_, nullptr);
    }
    File_size_limit(const File_size_limit&) = delete;
    File_size_limit& operator=(const File_size_limit&) = delete;

private:
    struct rlimit previous_limit_ = {};
    struct sigaction previous_action_ = {};
};

} // namespace Brenvik::Testing
