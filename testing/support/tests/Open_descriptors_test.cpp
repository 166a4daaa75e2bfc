#include <Brenvik/Testing/Open_descriptors.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace
{

using Brenvik::Testing::open_descriptors;
using Brenvik::Testing::Temporary_folder;

TEST(Open_descriptors, counts_the_descriptors_of_the_file_the_process_holds)
{
    const Temporary_folder folder;
    const auto file = folder.write("x.db", "x");
    folder.write("other.db", "y");
    EXPECT_EQ(open_descriptors(file), 0);
    const int first = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const int second = ::open((folder.path() / "." / "x.db").c_str(), O_RDONLY | O_CLOEXEC);
    const int other = ::open((folder.path() / "other.db").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(open_descriptors(file), 2);
    Brenvik::Testing::wait_for_more_descriptors(file, 1, std::chrono::hours(1)); // returns at once
    for (const int descriptor : {first, second, other})
        ::close(descriptor);
    EXPECT_EQ(open_descriptors(file), 0);
}

} // namespace
