#pragma once

#include <boost/filesystem/exception.hpp>
#include <boost/system/error_code.hpp>

#include <cerrno>

#include <unistd.h>

namespace Kovra::Filesystem::Detail
{

// An open file descriptor, closed when it goes (a negative one is none).
class Descriptor
{
public:
    explicit Descriptor(int descriptor = -1) noexcept : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Descriptor(Descriptor&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const noexcept { return descriptor_; }

    // Gives the descriptor up without closing it.
    int release() noexcept
    {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return descriptor;
    }

    // Closes the present descriptor and takes another.
    void reset(int other) noexcept
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = other;
    }

    // Closes now; returns close's result (0, or -1 with errno set).
    int close() noexcept
    {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result;
    }

private:
    int descriptor_;
};

[[noreturn]] inline void throw_error(const char* what, const boost::filesystem::path& path, int error)
{
    throw boost::filesystem::filesystem_error(
        what, path, boost::system::error_code(error != 0 ? error : EIO, boost::system::system_category()));
}

} // namespace Kovra::Filesystem::Detail
