/*
 * Tests that one Package_run installs packages one after another into the update database. Each
 * installed or failed archive must leave the work folder, and the archives together must stay
 * within a run budget. Each test writes a package into the work folder with the fixture's
 * Zip_builder and hands it to a single Package_run. It then compares the work folder listing with
 * an empty set and counts the Nation rows the packages inserted.
 */
#include "Update/Package_run.h"
#include "Update/Update_error.h"

#include "Folder_listing.h"
#include "Package_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace fs = boost::filesystem;

namespace
{

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using Update::Install_options;
using Update::Package_run;

// Each archive in a run may unpack to at most 1,000,000 bytes.
constexpr std::uint64_t archive_limit = 1000 * 1000;

// Packages that each unpack to nearly the most an archive may, in a run whose archives may each
// unpack to archive_limit bytes.
class Package_run_test : public Package_installation
{
protected:
    static Install_options options()
    {
        Install_options options;
        options.archive.max_total_size = archive_limit;
        return options;
    }

    // Written into the work folder as the update dialog writes a download: one package at a time.
    fs::path near_limit_package(const std::string& code)
    {
        const std::string commands =
            "<C><Sql Query=\"INSERT INTO Nation (code, name) VALUES ('" + code + "', '" + code + "')\"/></C>";
        // The package unpacks to its small command file plus 999,000 bytes of data.bin
        // (archive_limit - 1000). It stays under the per-archive cap, but it fills most of a run
        // budget that is counted in archive_limits.
        return write_package(code + ".zip", Zip_builder()
                                                .file(code + ".xml", commands)
                                                .file("data.bin", std::string(archive_limit - 1000, 'd')));
    }

    long long installed(const std::string& codes)
    {
        return update.query("SELECT count(*) FROM Nation WHERE code IN (" + codes + ")");
    }
};

TEST_F(Package_run_test, each_package_leaves_the_work_folder_once_installed)
{
    Package_run run(*update.context(), options());
    for (const std::string code : {"AAA", "BBB", "CCC"})
    {
        run.install(near_limit_package(code));
        // The folder is checked after every install, not only at the end, so a package that
        // outlives its own install shows up under its own code.
        EXPECT_EQ(folder_listing(work()), std::set<std::string>()) << code;
    }
    EXPECT_EQ(installed("'AAA', 'BBB', 'CCC'"), 3);
}

TEST_F(Package_run_test, a_failing_package_leaves_the_work_folder_too)
{
    Package_run run(*update.context(), options());
    const fs::path package = write_package(
        "bad.zip", Zip_builder().file("bad.xml", "<C><Sql Query=\"INSERT INTO Nowhere VALUES (1)\"/></C>"));
    // The table Nowhere is not in the fixture database, so the SQL fails. The archive must still
    // be gone afterwards.
    EXPECT_ANY_THROW(run.install(package));
    EXPECT_EQ(folder_listing(work()), std::set<std::string>());
}

TEST_F(Package_run_test, a_run_past_its_budget_fails_and_keeps_what_came_before)
{
    // The run budget is 2,500,000 bytes. Two near-limit packages come to about 1,998,000 bytes and
    // fit. The third would reach about 2,997,000, so it throws, while AAA and BBB stay installed
    // and CCC inserts nothing.
    Package_run run(*update.context(), options(), archive_limit * 5 / 2);
    run.install(near_limit_package("AAA"));
    run.install(near_limit_package("BBB"));
    EXPECT_THAT([&] { run.install(near_limit_package("CCC")); },
                ThrowsMessage<Update::Update_error>(HasSubstr("packages together unpack to more")));
    EXPECT_EQ(installed("'AAA', 'BBB'"), 2);
    EXPECT_EQ(installed("'CCC'"), 0);
    EXPECT_EQ(folder_listing(work()), std::set<std::string>());
}

} // namespace
