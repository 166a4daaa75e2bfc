#pragma once

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

// Counts, by file name, the files of the folders that are opened and the files moved into place
// (as a whole-file write replaces its target) while it lives (inotify). Throws std::runtime_error
// when the folders cannot be watched.
class File_events
{
public:
    explicit File_events(const std::vector<boost::filesystem::path>& folders)
        : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (descriptor_ < 0)
            throw std::runtime_error("inotify is not available");
        for (const boost::filesystem::path& folder : folders)
            if (inotify_add_watch(descriptor_, folder.c_str(), IN_OPEN | IN_MOVED_TO) < 0)
                throw std::runtime_error("cannot watch " + folder.string());
    }
    ~File_events() { ::close(descriptor_); }
    File_events(const File_events&) = delete;
    File_events& operator=(const File_events&) = delete;

    int opened(const std::string& name) { return count(IN_OPEN, name); }
    int replaced(const std::string& name) { return count(IN_MOVED_TO, name); }
    // True when events were lost, more than the system queues.
    bool overflowed()
    {
        read_events();
        return overflowed_;
    }

private:
    int count(std::uint32_t mask, const std::string& name)
    {
        read_events();
        return counts_[{mask, name}];
    }

    void read_events()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;)
        {
            const ssize_t size = ::read(descriptor_, buffer, sizeof buffer);
            if (size <= 0)
                return;
            for (ssize_t at = 0; at < size;)
            {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                overflowed_ |= (event->mask & IN_Q_OVERFLOW) != 0;
                if (event->len > 0)
                    for (const std::uint32_t mask : {std::uint32_t(IN_OPEN), std::uint32_t(IN_MOVED_TO)})
                        if (event->mask & mask)
                            ++counts_[{mask, event->name}];
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    int descriptor_;
    std::map<std::pair<std::uint32_t, std::string>, int> counts_;
    bool overflowed_ = false;
};
