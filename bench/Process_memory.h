#pragma once

// The memory of this process, in MiB (Linux and glibc).
struct Process_memory
{
    double resident = 0;      // resident set now (VmRSS), after free heap pages went back
    double peak_resident = 0; // the largest resident set so far (VmHWM)
    double heap_in_use = 0;   // bytes malloc has handed out and not got back (arena and mmap)
};

// Gives the free heap pages back to the system (malloc_trim), then reads the figures.
Process_memory process_memory();
