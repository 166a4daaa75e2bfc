/*
 * Starts up with no Data folder beside the program, so a removed database cannot be restored from
 * a shipped one: initialize must throw naming the database path, create no file there and show no
 * window.
 */
#include "Startup_fixture.h"

#include "Application/Folder_layout.h"

#include <gmock/gmock.h>

namespace
{

using namespace startup_testing;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST_F(Startup_test, missing_database_is_reported_by_its_path)
{
    ASSERT_FALSE(fs::exists(program_dir() / "Data")) << "this program must run without data beside it";
    fs::remove(user_dir() / "Brenvik.db");
    EXPECT_THAT([&] { application->initialize(); },
                ThrowsMessage<std::runtime_error>(HasSubstr((user_dir() / "Brenvik.db").string())))
        << "start-up went on without a database";
    EXPECT_FALSE(fs::exists(user_dir() / "Brenvik.db"));
    EXPECT_EQ(application->main_form, nullptr);
}

} // namespace
