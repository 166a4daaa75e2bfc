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
