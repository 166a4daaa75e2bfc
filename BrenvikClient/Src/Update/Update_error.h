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

// The installation of a package was stopped before it ended: its SQL changed nothing.
class Installation_stopped : public Update_error
{
public:
    enum class Reason
    {
        cancelled,     // the user cancelled
        took_too_long, // the time limit passed
    };

    explicit Installation_stopped(Reason reason)
        : Update_error(reason == Reason::cancelled
                           ? "The installation was cancelled."
                           : "The installation took longer than it may and was stopped."),
          reason_(reason)
    {
    }

    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

} // namespace Update
