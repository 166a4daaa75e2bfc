#include "Process_memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace
{
// A "Name:  1234 kB" line of /proc/self/status, in MiB; 0 when missing.
double status_mib(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    double kib = 0;
    while (status >> key)
    {
        if (key == name + ":" && status >> kib)
            return kib / 1024.0;
        status.ignore(1 << 16, '\n');
    }
    return 0;
}
} // namespace

Process_memory process_memory()
{
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    Process_memory memory;
    memory.resident = status_mib("VmRSS");
    memory.peak_resident = status_mib("VmHWM");
    memory.heap_in_use = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    return memory;
}
