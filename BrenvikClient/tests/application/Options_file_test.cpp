#include "Settings_fixture.h"

#include <Brenvik/Testing/Named_pipe.h>

#include <QDomComment>
#include <QDomDocument>
#include <QDomElement>
#include <QDomProcessingInstruction>

#include <stdexcept>

namespace fs = boost::filesystem;

namespace
{

using Options_file = Settings_fixture;

QDomDocument parse(const std::string& bytes)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QByteArray::fromStdString(bytes)));
    return document;
}

const char* const days_comment =
    "\n Specify first day of week.\n Possible values for \"Value\" attribute are:\n"
    " 1 - Monday\n 2 - Tuesday\n 3 - Wednesday\n 4 - Thursday\n 5 - Friday\n"
    " 6 - Saturday\n 7 - Sunday\n";
const char* const proxy_comment =
    "\n Specify update settings.\n Possible values for \"ProxyType\" attribute are:\n"
    " 2 - No proxying\n 1 - Socks5 proxying\n 3 - HTTP transparent proxying\n"
    " 4 - Proxying for HTTP requests only\n 5 - Proxying for FTP requests only\n";

void expect_default_document(const std::string& bytes)
{
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Options>\n <Language", 0), 0u)
        << bytes;
    const QDomDocument document = parse(bytes);
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), "Options");
    const QDomNodeList children = root.childNodes();
    ASSERT_EQ(children.size(), 7);
    const auto element = [&](int index, const char* tag)
    {
        const QDomElement child = children.at(index).toElement();
        EXPECT_EQ(child.tagName(), tag) << index;
        return child;
    };
    EXPECT_EQ(element(0, "Language").attribute("Value"), "English");
    EXPECT_EQ(children.at(1).toComment().data(), days_comment);
    EXPECT_EQ(element(2, "FirstDayOfWeek").attribute("Value"), "1");
    EXPECT_EQ(element(3, "DefNation").attribute("Value"), "RUS");
    EXPECT_EQ(element(4, "TranslateAthleteNames").attribute("Value"), "1");
    EXPECT_EQ(children.at(5).toComment().data(), proxy_comment);
    const QDomElement update = element(6, "Update");
    EXPECT_EQ(update.attributes().size(), 5);
    EXPECT_EQ(update.attribute("Host"), "localhost");
    EXPECT_EQ(update.attribute("ProxyType"), "2");
    EXPECT_EQ(update.attribute("ProxyHost", "absent"), "");
    EXPECT_EQ(update.attribute("ProxyPort"), "0");
    EXPECT_EQ(update.attribute("ProxyUser", "absent"), "");
}

void expect_defaults(const Settings& settings)
{
    EXPECT_EQ(settings.language(), "English");
    EXPECT_EQ(settings.first_day_of_week, 1);
    EXPECT_EQ(settings.def_nation(), "RUS");
    EXPECT_EQ(settings.translate_athlete_names, 1);
    EXPECT_EQ(settings.host(), "localhost");
    EXPECT_EQ(settings.proxy_type, 2);
    EXPECT_EQ(settings.proxy_port, 0);
    EXPECT_EQ(settings.proxy_host(), "");
    EXPECT_EQ(settings.proxy_user(), "");
}

TEST_F(Options_file, without_a_file_the_default_document_is_written_and_used)
{
    const auto settings = make_settings();
    expect_default_document(read_file(options_path));
    expect_defaults(*settings);
    EXPECT_FALSE(settings->developer_layout);
    EXPECT_EQ(settings->user_dir(), user_dir);
    EXPECT_EQ(store->operations(), 0);
    EXPECT_TRUE(warnings().isEmpty());
}

TEST_F(Options_file, without_the_user_folder_construction_throws)
{
    fs::remove_all(user_dir);
    EXPECT_THROW(make_settings(), fs::filesystem_error);
}

TEST_F(Options_file, a_malformed_file_is_kept_beside_and_replaced_by_the_defaults)
{
    write_options("Options");
    const auto settings = make_settings();
    expect_default_document(read_file(options_path));
    EXPECT_EQ(read_file(user_dir / "Options.xml.bad"), "Options");
    expect_defaults(*settings);
    ASSERT_EQ(warnings().size(), 1);
    EXPECT_TRUE(warnings().front().contains("Options.xml.bad"));
}

TEST_F(Options_file, an_unreadable_file_is_kept_beside_and_replaced_by_the_defaults)
{
    fs::create_directory(options_path); // opens, but cannot be read
    const auto settings = make_settings();
    EXPECT_TRUE(fs::is_directory(user_dir / "Options.xml.bad"));
    expect_default_document(read_file(options_path));
}

TEST_F(Options_file, a_malformed_file_that_cannot_be_kept_is_left_alone_and_defaults_used_for_the_run)
{
    write_options("<Options><Language Value=\"Russian\">");
    fs::create_directory(user_dir / "Options.xml.bad"); // every name to keep it under is taken
    for (int number = 1; number < 100; ++number)
        fs::create_directory(user_dir / ("Options.xml.bad." + std::to_string(number)));
    const auto settings = make_settings();
    expect_defaults(*settings);
    EXPECT_EQ(read_file(options_path), "<Options><Language Value=\"Russian\">");
    EXPECT_EQ(warnings().size(), 1);

    settings->set_def_nation("NOR");
    EXPECT_THROW(settings->save(), fs::filesystem_error);
    EXPECT_EQ(read_file(options_path), "<Options><Language Value=\"Russian\">");

    fs::remove_all(user_dir / "Options.xml.bad");
    settings->save();
    EXPECT_EQ(read_file(user_dir / "Options.xml.bad"), "<Options><Language Value=\"Russian\">");
    EXPECT_EQ(
        parse(read_file(options_path)).documentElement().firstChildElement("DefNation").attribute("Value"),
        "NOR");
}

TEST_F(Options_file, a_file_kept_earlier_is_never_overwritten)
{
    write_file(user_dir / "Options.xml.bad", "first");
    write_file(user_dir / "Options.xml.bad.1", "second");
    write_options("third");
    const auto settings = make_settings();
    EXPECT_EQ(read_file(user_dir / "Options.xml.bad"), "first");
    EXPECT_EQ(read_file(user_dir / "Options.xml.bad.1"), "second");
    EXPECT_EQ(read_file(user_dir / "Options.xml.bad.2"), "third");
    ASSERT_EQ(warnings().size(), 1);
    EXPECT_TRUE(warnings().front().contains("Options.xml.bad.2"));
    expect_default_document(read_file(options_path));
}

TEST_F(Options_file, a_file_in_another_encoding_reads_the_same_after_a_save)
{
    write_options("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
                  "<Options><DefNation Value=\"\xD0\xD4\"/></Options>");
    make_settings()->save();
    EXPECT_EQ(make_settings()->def_nation(), QString::fromUtf8("\xD0\xA0\xD0\xA4"));
}

TEST_F(Options_file, a_named_pipe_in_place_of_the_file_is_kept_beside_without_waiting)
{
    const Brenvik::Testing::Named_pipe pipe(options_path);
    const auto settings = pipe.run_without_waiting([&] { return make_settings(); });
    EXPECT_EQ(fs::status(user_dir / "Options.xml.bad").type(), fs::fifo_file);
    expect_default_document(read_file(options_path));
}

TEST_F(Options_file, a_link_that_leads_nowhere_gives_a_warning_and_the_defaults_for_the_run_and_stays)
{
    const struct
    {
        const char* name;
        boost::filesystem::path target;
    } cases[] = {
        {"to_a_disk_not_mounted", root / "unmounted" / "Options.xml"},
        {"into_a_loop", options_path},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove(options_path);
        fs::create_symlink(c.target, options_path);
        warnings().clear();

        const auto settings = make_settings();

        expect_defaults(*settings);
        ASSERT_EQ(warnings().size(), 1);
        EXPECT_EQ(warnings().front().toStdString(),
                  "The options file " + options_path.string() + " is a link to " + c.target.string() +
                      ", which leads to no file; the default options are used for this run and the link is "
                      "left as it is.");
        EXPECT_THROW(settings->save(), fs::filesystem_error);
        EXPECT_EQ(fs::read_symlink(options_path), c.target);
        EXPECT_FALSE(fs::exists(root / "unmounted"));
        EXPECT_FALSE(fs::exists(user_dir / "Options.xml.bad"));
    }
}

struct Reading_case
{
    const char* name;
    const char* content;
    const char* language;
    int first_day_of_week;
    const char* def_nation;
    int translate_athlete_names;
    const char* host;
    int proxy_type;
    const char* proxy_host;
    int proxy_port;
    const char* proxy_user;
};

class Options_reading : public Settings_fixture, public ::testing::WithParamInterface<Reading_case>
{
};

TEST_P(Options_reading, reads_the_values_and_leaves_the_file_unchanged)
{
    const Reading_case& expected = GetParam();
    write_options(expected.content);
    const auto settings = make_settings();
    EXPECT_EQ(settings->language(), expected.language);
    EXPECT_EQ(settings->first_day_of_week, expected.first_day_of_week);
    EXPECT_EQ(settings->def_nation(), QString::fromUtf8(expected.def_nation));
    EXPECT_EQ(settings->translate_athlete_names, expected.translate_athlete_names);
    EXPECT_EQ(settings->host(), expected.host);
    EXPECT_EQ(settings->proxy_type, expected.proxy_type);
    EXPECT_EQ(settings->proxy_host(), expected.proxy_host);
    EXPECT_EQ(settings->proxy_port, expected.proxy_port);
    EXPECT_EQ(settings->proxy_user(), expected.proxy_user);
    EXPECT_EQ(read_file(options_path), expected.content);
    EXPECT_FALSE(fs::exists(user_dir / "Options.xml.bad"));
}

const Reading_case reading_cases[] = {
    {"no_update_element", "<Options><Language Value=\"Russian\"/><DefNation Value=\"NOR\"/></Options>",
     "Russian", 1, "NOR", 1, "localhost", 2, "", 0, ""},
    {"value_yes_gives_0", "<Options><TranslateAthleteNames Value=\"yes\"/></Options>", "English", 1, "RUS", 0,
     "localhost", 2, "", 0, ""},
    {"missing_value_gives_default", "<Options><FirstDayOfWeek/><TranslateAthleteNames/></Options>", "English",
     1, "RUS", 1, "localhost", 2, "", 0, ""},
    {"empty_value_gives_0", "<Options><Update ProxyType=\"\"/></Options>", "English", 1, "RUS", 1,
     "localhost", 0, "", 0, ""},
    {"language_not_validated", "<Options><Language Value=\"Klingon\"/></Options>", "Klingon", 1, "RUS", 1,
     "localhost", 2, "", 0, ""},
    {"sunday_is_the_last_day", "<Options><FirstDayOfWeek Value=\"7\"/></Options>", "English", 7, "RUS", 1,
     "localhost", 2, "", 0, ""},
    {"day_0_gives_the_default", "<Options><FirstDayOfWeek Value=\"0\"/></Options>", "English", 1, "RUS", 1,
     "localhost", 2, "", 0, ""},
    {"day_8_gives_the_default", "<Options><FirstDayOfWeek Value=\"8\"/></Options>", "English", 1, "RUS", 1,
     "localhost", 2, "", 0, ""},
    {"negative_day_gives_the_default", "<Options><FirstDayOfWeek Value=\"-3\"/></Options>", "English", 1,
     "RUS", 1, "localhost", 2, "", 0, ""},
    {"empty_day_gives_the_default", "<Options><FirstDayOfWeek Value=\"\"/></Options>", "English", 1, "RUS", 1,
     "localhost", 2, "", 0, ""},
    {"first_element_of_a_tag_counts",
     "<Options><DefNation Value=\"GER\"/><DefNation Value=\"FRA\"/></Options>", "English", 1, "GER", 1,
     "localhost", 2, "", 0, ""},
    {"any_root_name_and_utf8",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?><Settings><DefNation Value=\"\xD0\xA0\"/></Settings>",
     "English", 1, "\xD0\xA0", 1, "localhost", 2, "", 0, ""},
    {"update_element_read",
     "<Options><Update Host=\"updates.example.org\" ProxyType=\"3\" ProxyHost=\"proxy\" ProxyPort=\"8080\" "
     "ProxyUser=\"ann\"/></Options>",
     "English", 1, "RUS", 1, "updates.example.org", 3, "proxy", 8080, "ann"},
    {"update_element_partial", "<Options><Update ProxyPort=\"x\"/></Options>", "English", 1, "RUS", 1,
     "localhost", 2, "", 0, ""},
};

std::string reading_name(const ::testing::TestParamInfo<Reading_case>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Files, Options_reading, ::testing::ValuesIn(reading_cases), reading_name);

TEST_F(Options_file, a_setter_appends_a_missing_element_last_and_writes_nothing_before_save)
{
    const std::string content = "<Options><Language Value=\"English\"/><!-- note --></Options>";
    write_options(content);
    const auto settings = make_settings();
    settings->set_def_nation("GER");
    EXPECT_EQ(settings->def_nation(), "GER");
    EXPECT_EQ(read_file(options_path), content);

    settings->save();
    const QDomElement root = parse(read_file(options_path)).documentElement();
    EXPECT_EQ(root.lastChild().toElement().tagName(), "DefNation");
    EXPECT_EQ(root.lastChild().toElement().attribute("Value"), "GER");
    EXPECT_TRUE(root.childNodes().at(1).isComment());
}

TEST_F(Options_file, setters_write_their_values_and_save_round_trips_as_utf8)
{
    {
        const auto settings = make_settings();
        settings->set_language("Russian");
        settings->set_first_day_of_week(7);
        settings->set_def_nation(QString::fromUtf8("\xD0\xA0\xD0\xA4"));
        settings->set_translate_athlete_names(false);
        settings->set_proxy_type(3);
        settings->set_proxy_host("proxy.example.org");
        settings->set_proxy_port(3128);
        settings->set_proxy_user(QString::fromUtf8("\xC3\x85sa"));
        EXPECT_EQ(settings->translate_athlete_names, 0);
        settings->save();
    }
    EXPECT_NE(read_file(options_path).find("\xD0\xA0\xD0\xA4"), std::string::npos);
    const auto reread = make_settings();
    EXPECT_EQ(reread->language(), "Russian");
    EXPECT_EQ(reread->first_day_of_week, 7);
    EXPECT_EQ(reread->def_nation(), QString::fromUtf8("\xD0\xA0\xD0\xA4"));
    EXPECT_EQ(reread->translate_athlete_names, 0);
    EXPECT_EQ(reread->proxy_type, 3);
    EXPECT_EQ(reread->proxy_host(), "proxy.example.org");
    EXPECT_EQ(reread->proxy_port, 3128);
    EXPECT_EQ(reread->proxy_user(), QString::fromUtf8("\xC3\x85sa"));
    EXPECT_EQ(reread->host(), "localhost");
}

TEST_F(Options_file, a_failed_save_of_changes_puts_every_option_back)
{
    const auto settings = make_settings();
    settings->set_language("Russian");
    settings->set_proxy_host("old.example");
    settings->set_proxy_password("old");
    settings->save();
    const std::string file = read_file(options_path);
    const int store_operations = store->operations();

    fs::remove_all(user_dir);
    EXPECT_THROW(settings->save_changes(
                     [&]
                     {
                         settings->set_language("English");
                         settings->set_first_day_of_week(3);
                         settings->set_def_nation("GER");
                         settings->set_translate_athlete_names(false);
                         settings->set_proxy_type(1);
                         settings->set_proxy_host("new.example");
                         settings->set_proxy_port(1080);
                         settings->set_proxy_user("bob");
                         settings->set_proxy_password("new");
                     }),
                 fs::filesystem_error);

    EXPECT_EQ(settings->language(), "Russian");
    EXPECT_EQ(settings->first_day_of_week, 1);
    EXPECT_EQ(settings->def_nation(), "RUS");
    EXPECT_EQ(settings->translate_athlete_names, 1);
    EXPECT_EQ(settings->proxy_type, 2);
    EXPECT_EQ(settings->proxy_host(), "old.example");
    EXPECT_EQ(settings->proxy_port, 0);
    EXPECT_EQ(settings->proxy_user(), "");
    EXPECT_EQ(settings->proxy_password(), "old");
    EXPECT_EQ(store->operations(), store_operations);
    fs::create_directories(user_dir);
    settings->save();
    EXPECT_EQ(read_file(options_path), file);
    EXPECT_EQ(store->operations(), store_operations);
}

TEST_F(Options_file, languages_in_order_and_out_of_range_index_throws)
{
    const auto settings = make_settings();
    ASSERT_EQ(settings->languages.size(), 2u);
    QString name, locale, nation;
    settings->get_language_info(0, &name, &locale, &nation);
    EXPECT_EQ(QStringList({name, locale, nation}), QStringList({"Russian", "ru", "RUS"}));
    settings->get_language_info(1, &name, &locale, &nation);
    EXPECT_EQ(QStringList({name, locale, nation}), QStringList({"English", "en", "GBR"}));
    EXPECT_THROW(settings->get_language_info(2, &name, &locale, &nation), std::out_of_range);
}

TEST_F(Options_file, developer_layout_keeps_the_options_beside_the_server_data)
{
    const fs::path build = root / "tree" / "build" / "Release";
    fs::create_directories(build);
    fs::create_directories(root / "tree" / "Data" / "BrenvikServer");
    Settings settings(build, data_home, std::make_unique<Platform::Memory_credential_store>());
    EXPECT_TRUE(settings.developer_layout);
    EXPECT_TRUE(fs::exists(root / "tree" / "Data" / "BrenvikServer" / "Options.xml"));
    EXPECT_FALSE(fs::exists(options_path));
}

} // namespace
