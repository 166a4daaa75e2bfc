#pragma once

#include <unistd.h>

namespace Brenvik::Testing
{

// While it lives, the process is ended by SIGALRM once it has run for the given seconds: a test
// that would hang fails instead. One at a time, and not in tests that use alarm() themselves.
class Hang_deadline
{
public:
    explicit Hang_deadline(unsigned seconds) { alarm(seconds); }
    ~Hang_deadline() { alarm(0); }
    Hang_deadline(const Hang_deadline&) = delete;
    Hang_deadline& operator=(const Hang_deadline&) = delete;
};

} // namespace Brenvik::Testing
