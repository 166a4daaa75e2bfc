#include "Application/Links.h"

#include <boost/filesystem/operations.hpp>

namespace fs = boost::filesystem;

bool is_link_that_leads_nowhere(const fs::path& path)
{
    boost::system::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return false;
    const fs::file_status status = fs::status(path, error);
    return status.type() == fs::file_not_found ||
           (status.type() == fs::status_error && error == boost::system::errc::too_many_symbolic_link_levels);
}

std::string irregular_kind(const fs::path& path)
{
    boost::system::error_code error;
    switch (fs::symlink_status(path, error).type())
    {
    case fs::regular_file:
    case fs::file_not_found:
    case fs::status_error:
        return {};
    case fs::directory_file:
        return "a folder";
    case fs::symlink_file:
        return "a link to \"" + fs::read_symlink(path, error).string() + "\"";
    case fs::fifo_file:
        return "a named pipe";
    case fs::socket_file:
        return "a socket";
    case fs::block_file:
    case fs::character_file:
        return "a device";
    default:
        return "something else";
    }
}
