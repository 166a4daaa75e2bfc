/*
 * Runs the update dialog against the fixture's local HTTP server with answers that fail, in two
 * parameterized suites. The first suite breaks the update list and expects stage 1 to fail with a
 * reason, with no package request and the work folders removed. The second breaks a single package
 * and expects stage 2 to fail without touching the database or the program's folder. Each case is
 * a table row whose name field serves both as the printed parameter and as the test name.
 */
#include "Folder_listing.h"
#include "Update_dialog_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace update_dialog_testing;
using ::testing::StartsWith;

// One way the update list's answer can fail: the HTTP status, body and delivery mode the server
// uses, an optional Location header, and the reason the dialog must show.
struct Failed_answer
{
    const char* name;
    int status;
    const char* body;
    Http_route::Mode mode;
    const char* location;
    const char* reason; // shown after "Fail"
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Failed_answer& test, std::ostream* out)
{
    *out << test.name;
}

class Update_dialog_failed_list : public Update_dialog, public ::testing::WithParamInterface<Failed_answer>
{
};

TEST_P(Update_dialog_failed_list, fails_the_first_stage_and_closes_on_request)
{
    const Failed_answer& answer = GetParam();
    Http_route route;
    route.status = answer.status;
    route.body = answer.body;
    route.mode = answer.mode;
    // Only a non-empty location adds a Location header to the route.
    if (*answer.location)
        route.headers.push_back({"Location", answer.location});
    server.set_route(list_target(), route);
    // /elsewhere answers with a valid empty list, so a redirect that was followed would succeed;
    // the single request expected below shows that it is not followed.
    serve("/elsewhere", "<Updates/>");

    auto dialog = open_dialog();
    wait_for_end(*dialog);
    EXPECT_EQ(stage_text(*dialog, 1), std::string("Fail \u2014 ") + answer.reason);
    EXPECT_EQ(stage_text(*dialog, 2), "");
    EXPECT_EQ(button(*dialog)->text().toStdString(), "Close");
    EXPECT_EQ(server.request_lines().size(), 1u);
    EXPECT_TRUE(work_folders_gone());
    expect_logged_failure();
    button(*dialog)->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->installed);
}

// The not_xml reason carries the XML parser's position and message inside the dialog's own
// wording.
const Failed_answer failed_answers[] = {
    {"not_found", 404, "<Updates/>", Http_route::Mode::normal, "",
     "The update list cannot be received (HTTP status 404)."},
    {"redirect", 302, "", Http_route::Mode::normal, "/elsewhere",
     "The update list cannot be received (HTTP status 302)."},
    {"server_error", 500, "<Updates/>", Http_route::Mode::normal, "",
     "The update list cannot be received (HTTP status 500)."},
    {"not_xml", 200, "this is no list", Http_route::Mode::normal, "",
     "The update list cannot be received or read (The update list is refused (line 1, column 1): Start tag "
     "expected)."},
    {"empty_body", 200, "", Http_route::Mode::normal, "",
     "The update list cannot be received or read (The update list is empty)."},
    {"closed_mid_body", 200, "<Updates><Message Text=\"never shown\"/></Updates>",
     Http_route::Mode::close_mid_body, "", "The update list cannot be received (Connection closed)."},
};

INSTANTIATE_TEST_SUITE_P(Cases, Update_dialog_failed_list, ::testing::ValuesIn(failed_answers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Update_dialog, an_answer_over_its_limit_fails)
{
    // The body is max_answer_size spaces plus 19 bytes of tags, so it passes the limit by exactly
    // 19 bytes; the expected text names that limit as 1048576 bytes.
    serve(list_target(), "<Updates>" + std::string(Form_update::max_answer_size, ' ') + "</Updates>");
    auto dialog = open_dialog();
    wait_for_end(*dialog);
    EXPECT_EQ(stage_text(*dialog, 1),
              "Fail \u2014 The update list cannot be received (the body exceeds 1048576 bytes).");
    expect_logged_failure();
}

// One way a package can fail after the list was read: the URL the list announces, the target the
// server actually serves, how it answers, a change to the announced size, and the total number of
// requests expected.
struct Failed_package
{
    const char* name;
    const char* url;    // as the answer gives it
    const char* served; // the target the server answers, with the package
    int status;
    Http_route::Mode mode;
    int size_offset;      // added to the announced size
    std::size_t requests; // the requests the server sees
    const char* reason;   // what is shown after "Fail" begins so
};

void PrintTo(const Failed_package& test, std::ostream* out)
{
    *out << test.name;
}

class Update_dialog_failed_package : public Update_dialog,
                                     public ::testing::WithParamInterface<Failed_package>
{
};

TEST_P(Update_dialog_failed_package, fails_the_second_stage_without_writing_outside)
{
    const Failed_package& test = GetParam();
    const std::string package = nation_package("data", "DAT");
    Http_route route;
    route.status = test.status;
    route.body = QByteArray::fromStdString(package);
    route.mode = test.mode;
    // A 302 points at /data.zip, which serves the real package, so a followed redirect would
    // install it.
    if (test.status == 302)
        route.headers.push_back({"Location", "/data.zip"});
    server.set_route(test.served, route);
    // /data.zip always holds a valid package, so the foreign-host and URL-shape cases would
    // install DAT if their URLs were not refused.
    serve("/data.zip", package);
    // The announced Size is the package's length plus size_offset; for example, +1 announces one
    // byte more than is sent.
    serve_list("<Update Url=\"" + std::string(test.url) + "\" Number=\"1\" Size=\"" +
               std::to_string(static_cast<int>(package.size()) + test.size_offset) + "\"/>");
    // Lists the program root before the run, so any file written there shows up in the comparison
    // afterwards.
    const std::set<std::string> before = folder_listing(update.program.root());

    auto dialog = open_dialog();
    wait_for_end(*dialog);
    // Reasons are matched as prefixes because some end with sizes or wording that differ from case
    // to case.
    EXPECT_THAT(stage_text(*dialog, 2), StartsWith(std::string("Fail \u2014 ") + test.reason));
    EXPECT_EQ(status_icons(*dialog), std::vector<std::string>{"fail"});
    EXPECT_EQ(server.request_lines().size(), test.requests);
    EXPECT_FALSE(dialog->installed);
    EXPECT_EQ(update.query("SELECT count(*) FROM Nation WHERE code = 'DAT'"), 0);
    EXPECT_EQ(folder_listing(update.program.root()), before);
    expect_logged_failure();
}

// Two requests mean the list and the package were both fetched; one request means the package URL
// was refused before any download. In not_found, the announced URL has no route, and the test
// expects status 404 for it.
const Failed_package failed_packages[] = {
    {"not_found", "/missing.zip", "/nothing", 200, Http_route::Mode::normal, 0, 2,
     "The package cannot be downloaded (HTTP status 404)."},
    {"redirect", "/moved.zip", "/moved.zip", 302, Http_route::Mode::normal, 0, 2,
     "The package cannot be downloaded (HTTP status 302)."},
    {"closed_mid_body", "/cut.zip", "/cut.zip", 200, Http_route::Mode::close_mid_body, 0, 2,
     "The package cannot be downloaded (Connection closed)."},
    {"smaller_than_announced", "/data.zip", "/data.zip", 200, Http_route::Mode::normal, 1, 2,
     "The package cannot be downloaded (the body holds "},
    {"larger_than_announced", "/data.zip", "/data.zip", 200, Http_route::Mode::normal, -1, 2,
     "The package cannot be downloaded (the body exceeds "},
    {"another_host", "http://example.org/data.zip", "/data.zip", 200, Http_route::Mode::normal, 0, 1,
     "The package cannot be installed (The package URL \"http://example.org/data.zip\" is refused: it must "
     "be a file on the update server)."},
    {"protocol_relative", "//example.org/data.zip", "/data.zip", 200, Http_route::Mode::normal, 0, 1,
     "The package cannot be installed (The package URL \"//example.org/data.zip\" is refused"},
    {"name_ends_in_a_slash", "/data.zip/", "/data.zip/", 200, Http_route::Mode::normal, 0, 1,
     "The package cannot be installed (The package URL \"/data.zip/\" is refused"},
    {"name_is_dot_dot", "/x/..", "/x/..", 200, Http_route::Mode::normal, 0, 1,
     "The package cannot be installed (The package URL \"/x/..\" is refused"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Update_dialog_failed_package, ::testing::ValuesIn(failed_packages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
