#pragma once

#include <boost/filesystem/path.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <utility>

namespace Brenvik::Testing
{

// A named pipe (FIFO) without a writer, for tests that what reads a file never waits on one: a
// reader that opens it the blocking way waits for a writer that does not come.
class Named_pipe
{
public:
    // How long an action may take before it counts as waiting on the pipe, unless told.
    static constexpr std::chrono::seconds default_deadline{10};

    // Makes the pipe at path (its folder must exist); fails the test when it cannot.
    explicit Named_pipe(boost::filesystem::path path, std::chrono::milliseconds deadline = default_deadline);

    const boost::filesystem::path& path() const { return path_; }

    // Runs action on a thread of its own and returns what it returns (or throws what it throws).
    // When it has not returned within deadline, the test fails and the pipe gets a writer that
    // closes at once, so that a reader waiting to open it opens it and finds it empty; this is
    // done again while action still runs.
    template <typename Action> auto run_without_waiting(Action action) const -> decltype(action())
    {
        auto result = std::async(std::launch::async, std::move(action));
        bool waited = false;
        while (result.wait_for(deadline_) != std::future_status::ready)
        {
            if (!waited)
                ADD_FAILURE() << "waited on the named pipe " << path_ << " for " << deadline_.count()
                              << " ms";
            waited = true;
            release();
        }
        return result.get();
    }

private:
    // Opens the pipe for writing without waiting and closes it, while it is still a pipe.
    void release() const;

    boost::filesystem::path path_;
    std::chrono::milliseconds deadline_;
};

} // namespace Brenvik::Testing
