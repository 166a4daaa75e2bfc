/*
 * Drives the update dialog through the fixture's local HTTP server along its main paths: an empty
 * list, packages installed in answer order, a failing package, and cancels while the list or a
 * package hangs. Other tests build the dialog over their own Update_context to check a host
 * setting that is no host, a request through a configured proxy, and server messages shown in the
 * user's language. Each test opens the dialog and waits for the run to end or for a number of
 * requests. It then reads the stage texts, status icons, progress bar and button through the
 * fixture's helpers.
 */
#include "Update_dialog_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace update_dialog_testing;

TEST_F(Update_dialog, asks_once_with_both_versions_and_reports_an_up_to_date_database)
{
    // An empty list means one request and nothing to install.
    serve_list("");
    auto dialog = open_dialog();
    wait_for_end(*dialog);
    ASSERT_EQ(server.request_targets(), std::vector<QByteArray>{list_target()});
    EXPECT_EQ(server.request_lines()[0], "GET " + list_target() + " HTTP/1.1");
    EXPECT_EQ(stage_text(*dialog, 1), "Your database is up to date");
    EXPECT_EQ(button(*dialog)->text().toStdString(), "OK");
    // Progress counts one step for the list, so with no package it reads 1 of 1.
    EXPECT_EQ(progress(*dialog)->value(), 1);
    EXPECT_EQ(progress(*dialog)->maximum(), 1);
    EXPECT_FALSE(dialog->installed);
    EXPECT_TRUE(work_folders_gone());
    button(*dialog)->click();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(Update_dialog, shows_packages_by_number_and_installs_them_in_the_order_of_the_answer)
{
    const std::string c = nation_package("c", "CCC"), a = nation_package("a", "AAA"),
                      b = nation_package("b", "BBB");
    serve("/p/c.zip", c);
    serve("/p/a.zip", a);
    serve("/p/b.zip", b);
    // The answer lists the packages as 3, 1, 2. The third URL is absolute but names the test
    // server's own host, so it is accepted.
    serve_list(update_element("/p/c.zip", 3, c) + update_element("/p/a.zip", 1, a) +
               update_element("http://" + server.host().toStdString() + "/p/b.zip", 2, b));
    auto dialog = open_dialog();
    wait_for_end(*dialog);
    // Downloads follow the answer's order (c, a, b), while the shown list is sorted by number.
    EXPECT_EQ(server.request_targets(),
              (std::vector<QByteArray>{list_target(), "/p/c.zip", "/p/a.zip", "/p/b.zip"}));
    EXPECT_EQ(shown_numbers(*dialog), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(status_icons(*dialog), (std::vector<std::string>{"success", "success", "success"}));
    // The total is the packages' byte sum divided by 1024 and truncated.
    EXPECT_EQ(stage_text(*dialog, 1), "3 updates found. Total size: " +
                                          std::to_string((a.size() + b.size() + c.size()) / 1024) + " Kb");
    EXPECT_EQ(stage_text(*dialog, 2), "Complete");
    // One step for the list plus one per package gives 4 of 4.
    EXPECT_EQ(progress(*dialog)->value(), 4);
    EXPECT_EQ(progress(*dialog)->maximum(), 4);
    EXPECT_EQ(button(*dialog)->text().toStdString(), "OK");
    EXPECT_TRUE(dialog->installed);
    EXPECT_EQ(update.query("SELECT count(*) FROM Nation WHERE code IN ('AAA', 'BBB', 'CCC')"), 3);
    EXPECT_TRUE(work_folders_gone());
}

TEST_F(Update_dialog, a_failing_package_stops_the_run_and_keeps_what_came_before)
{
    // Package two's SQL refers to the table Nowhere, so that package fails.
    const std::string one = nation_package("one", "ONE"), two = nation_package("two", "TWO", "Nowhere"),
                      three = nation_package("three", "THR");
    serve("/one.zip", one);
    serve("/two.zip", two);
    serve("/three.zip", three);
    serve_list(update_element("/one.zip", 1, one) + update_element("/two.zip", 2, two) +
               update_element("/three.zip", 3, three));
    auto dialog = open_dialog();
    wait_for_end(*dialog);
    // three.zip is never requested, because the run stops at the first failure.
    EXPECT_EQ(server.request_targets(), (std::vector<QByteArray>{list_target(), "/one.zip", "/two.zip"}));
    EXPECT_EQ(status_icons(*dialog), (std::vector<std::string>{"success", "fail", ""}));
    EXPECT_EQ(stage_text(*dialog, 2), "Fail \u2014 The package's SQL failed (no such table: Nowhere).");
    EXPECT_EQ(button(*dialog)->text().toStdString(), "Close");
    // Only the list and package one count as steps, so progress stops at 2 of 4.
    EXPECT_EQ(progress(*dialog)->value(), 2);
    EXPECT_EQ(progress(*dialog)->maximum(), 4);
    // installed is true because package one was installed before the failure.
    EXPECT_TRUE(dialog->installed);
    EXPECT_EQ(update.query("SELECT count(*) FROM Nation WHERE code IN ('ONE', 'TWO', 'THR')"), 1);
    EXPECT_EQ(update.query("SELECT count(*) FROM Nation WHERE code = 'ONE'"), 1);
    EXPECT_TRUE(work_folders_gone());
    expect_logged_failure();
}

TEST_F(Update_dialog, cancel_while_the_list_hangs_closes_at_once_and_removes_the_work_folder)
{
    serve(list_target(), "", Http_route::Mode::hang);
    auto dialog = open_dialog();
    wait_for_requests(1);
    EXPECT_FALSE(work_folders_gone());
    // Rejecting while the list request hangs closes the dialog at once and removes the work folder
    // that had been made.
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(work_folders_gone());
    EXPECT_FALSE(dialog->installed);
}

TEST_F(Update_dialog, cancel_while_a_package_hangs_closes_at_once)
{
    serve("/slow.zip", "", Http_route::Mode::hang);
    serve_list(
        "<Update Url=\"/slow.zip\" Number=\"1\" Size=\"1000\"/><Update Url=\"/later.zip\" Number=\"2\" "
        "Size=\"500\"/>");
    auto dialog = open_dialog();
    wait_for_requests(2);
    // (1000 + 500) / 1024 truncates to 1 Kb.
    EXPECT_EQ(stage_text(*dialog, 1), "2 updates found. Total size: 1 Kb");
    EXPECT_EQ(stage_text(*dialog, 2), "Downloading and installing updates...");
    button(*dialog)->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(work_folders_gone());
}

TEST(Update_dialog_setup, a_host_setting_that_is_no_host_fails_at_once)
{
    // The host setting holds a user part and a path, so it is no host name; the dialog fails while
    // it is constructed, before any event runs.
    Update_context update("user@host/path");
    Form_update dialog(nullptr, nullptr, update.context());
    EXPECT_EQ(
        plain(dialog.findChild<QLabel*>(QStringLiteral("label_text_1"))),
        "Fail \u2014 The update list cannot be received or read (The update host \"user@host/path\" is not a "
        "host name).");
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("button_cancel"))->text().toStdString(), "Close");
    // Nothing may be created in the temporary folder.
    EXPECT_TRUE(fs::is_empty(update.tmp_dir()));
    EXPECT_FALSE(update.messages.take_warnings().isEmpty());
}

TEST(Update_dialog_proxy, the_request_goes_through_the_proxy_of_the_settings)
{
    Loopback_http_server proxy;
    Update_context update("127.0.0.1:1", "English",
                          "ProxyType=\"3\" ProxyHost=\"127.0.0.1\" ProxyPort=\"" +
                              std::to_string(proxy.port()) +
                              "\" ProxyUser=\"user\" ProxyPassword=\"secret-word\"");
    Form_update dialog(nullptr, nullptr, update.context());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !proxy.request_lines().empty(); }, 20000));
    const std::string line = proxy.request_lines().front().toStdString();
    // A request through an HTTP proxy carries the absolute URL, so its line starts with the update
    // host.
    EXPECT_EQ(line.rfind("GET http://127.0.0.1:1/", 0), 0u) << line;
    EXPECT_NE(line.find("/cgi-bin/update.cgi?Login=anonymous&Password=&AppVersion="), std::string::npos)
        << line;
    // The proxy password must appear neither in the request line nor in any warning.
    EXPECT_EQ(line.find("secret-word"), std::string::npos) << line;
    // The run must end with the button reading Close.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return dialog.findChild<QPushButton*>(QStringLiteral("button_cancel"))->text() ==
                   QLatin1String("Close");
        },
        20000));
    const QStringList warnings = update.messages.take_warnings();
    EXPECT_FALSE(warnings.isEmpty());
    for (const QString& warning : warnings)
        EXPECT_FALSE(warning.contains(QLatin1String("secret-word"))) << warning.toStdString();
}

struct Message_language
{
    const char* language;
    std::vector<std::string> shown;
};

void PrintTo(const Message_language& test, std::ostream* out)
{
    *out << test.language;
}

class Update_dialog_messages : public Update_dialog, public ::testing::WithParamInterface<Message_language>
{
protected:
    // The fixture takes the language as a constructor argument, so each case runs in its own
    // language.
    Update_dialog_messages() : Update_dialog(GetParam().language) {}
};

TEST_P(Update_dialog_messages, are_shown_in_order_as_plain_text_in_the_wanted_language)
{
    // The first message holds English and Russian parts, the second has markup without a language
    // tag, and the third has only a German part.
    serve_list("<Message Text=\"&lt;en&gt;Hello&lt;/en&gt;&lt;ru&gt;Привет&lt;/ru&gt;\"/>"
               "<Message Text=\"&lt;b&gt;No&lt;/b&gt; markup\"/>"
               "<Message Text=\"&lt;de&gt;Hallo&lt;/de&gt;\"/>");
    Message_box_closer boxes;
    auto dialog = open_dialog();
    wait_for_end(*dialog);
    EXPECT_EQ(boxes.texts, GetParam().shown);
    EXPECT_TRUE(boxes.plain_text);
    EXPECT_EQ(stage_text(*dialog, 1), "Your database is up to date");
}

// Klingon has no part of its own and falls back to English. A message with no English or Russian
// part is shown as it stands, tags included.
const Message_language message_languages[] = {
    {"English", {"Hello", "<b>No</b> markup", "<de>Hallo</de>"}},
    {"Russian", {"Привет", "<b>No</b> markup", "<de>Hallo</de>"}},
    {"Klingon", {"Hello", "<b>No</b> markup", "<de>Hallo</de>"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Update_dialog_messages, ::testing::ValuesIn(message_languages),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
