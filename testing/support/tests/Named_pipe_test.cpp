#include <Brenvik/Testing/Named_pipe.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace
{

using Brenvik::Testing::Named_pipe;
using Brenvik::Testing::Temporary_folder;

// Opens the file with the flags and reads it; the bytes read, or -errno when it cannot be opened.
ssize_t read_all(const boost::filesystem::path& path, int flags)
{
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0)
        return -errno;
    char buffer[16];
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    ::close(descriptor);
    return count;
}

TEST(Named_pipe, a_reader_that_waits_for_a_writer_fails_the_test_and_is_let_go)
{
    const struct
    {
        const char* name;
        int flags;
        int failures;
    } cases[] = {{"blocking_open", O_RDONLY, 1}, {"open_without_waiting", O_RDONLY | O_NONBLOCK, 0}};
    for (const auto& c : cases)
    {
        const Temporary_folder folder;
        const Named_pipe pipe(folder.path() / "x.xml", std::chrono::milliseconds(100));
        ::testing::TestPartResultArray failures;
        ssize_t read = -1;
        {
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
            read = pipe.run_without_waiting([&] { return read_all(pipe.path(), c.flags); });
        }
        EXPECT_EQ(read, 0) << c.name;
        ASSERT_EQ(failures.size(), c.failures) << c.name;
        if (c.failures > 0)
        {
            EXPECT_THAT(failures.GetTestPartResult(0).message(),
                        ::testing::HasSubstr("waited on the named pipe"));
        }
    }
}

} // namespace
