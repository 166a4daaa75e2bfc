#include "Size_profile.h"

namespace Brenvik
{
namespace Generator
{

// About 1,000 athletes and 1,100 races, 75,000 entries, 280,000 loops.
Size_profile demo_profile()
{
    return {2005, 2014, 0.85, 7, 4, 6, 4, 4};
}

// About 6,000 athletes and 5,800 races, 630,000 entries, 2.2 million loops.
Size_profile full_profile()
{
    return {1975, 2014, 2.6, 12, 10, 7, 6, 5};
}

} // namespace Generator
} // namespace Brenvik
