#pragma once

#include <boost/optional/optional.hpp>

#include <gtest/gtest.h>

#include <ostream>

namespace boost
{

// Lets GoogleTest print optional values in failure messages: the value, or "none".
template <typename T> void PrintTo(const optional<T>& value, std::ostream* out)
{
    if (value)
        *out << ::testing::PrintToString(*value);
    else
        *out << "none";
}

} // namespace boost
