#pragma once

#include <stdexcept>
#include <string>

namespace Update
{

// A failure of the update: an answer, a package or a command that is refused, or a step that
// could not be done. The message is English and names what failed.
class Update_error : public std::runtime_error
{
public:
    explicit Update_error(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Update
