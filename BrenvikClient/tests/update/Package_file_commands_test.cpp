// The nation and translation commands of a package: each file they change is read and written
// once, and ends as carrying the commands out one by one, each writing its file at once, leaves
// it; also when a command fails part way or the installation is stopped between them.
#include "Application/Resources.h"
#include "Application/Translations.h"
#include "Update/Package_commands.h"
#include "Update/Package_installer.h"
#include "Update/Update_error.h"

#include "File_events.h"
#include "Package_fixture.h"

#include <Brenvik/Testing/Temporary_folder.h>
#include <Kovra/Qt/Xml.h>

#include <QDomDocument>
#include <QFile>
#include <QTranslator>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace fs = boost::filesystem;

namespace
{

using Brenvik::Testing::Temporary_folder;
using Update::Install_options;
using Update::Installation_stopped;

// The files that the commands change: in the user's folder, then in its Localization folder.
const char* const changed_files[] = {"Nations.xml", "Localization/Place_name_ru.xml",
                                     "Localization/Athlete_name_ru.xml",
                                     "Localization/Sport_data_name_ru.xml", "Localization/Place_name_en.xml"};

std::string nation_code(int n)
{
    return {char('A' + n % 26), char('A' + n / 26 % 26), char('0' + n / 676 % 10)};
}

// count commands of every kind after the first-th: entries added, changed, left as they are and
// not kept (a new entry without translation), values that XML escapes, two tables of one context,
// and SQL between them.
std::string mixed_commands(int count, int first = 0)
{
    std::string commands;
    for (int n = first; n < first + count; ++n)
    {
        const std::string i = std::to_string(n);
        switch (n % 8)
        {
        case 0:
            commands +=
                "<AddNation IsoCode3=\"" + nation_code(n) + "\" IbuCode3=\"" + nation_code(n % 301) + "\"/>";
            break;
        case 1:
            commands += "<AddTranslation Filename=\"Place_name_ru.xml\" Source=\"Place " +
                        std::to_string(n % 37) + "\" Translation=\"Место " + i + "\"/>";
            break;
        case 2:
            commands += "<AddTranslation16 Filename=\"Place_name_ru.xml\" Source=\"Place " +
                        std::to_string(n % 53) + "\" Translation=\"\"/>";
            break;
        case 3:
            commands +=
                "<AddAthleteNameTranslation Filename=\"Athlete_name_ru.xml\" SourceFamilyName=\"Family" +
                std::to_string(n % 41) + "\" SourceGivenName=\"Given" + std::to_string(n % 3) +
                "\" TranslationFamilyName=\"Фамилия" + std::to_string(n % 5) +
                "\" TranslationGivenName=\"Имя &amp; &quot;" + std::to_string(n % 2) + "&quot;&#9;&#10;\"/>";
            break;
        case 4:
            commands +=
                "<Sql Query=\"INSERT INTO Nation (code, name) VALUES ('Q" + i + "', 'Nation " + i + "')\"/>";
            break;
        case 5:
            commands += "<AddTranslation Filename=\"Sport_data_name_ru.xml\" Source=\"Club &lt;" +
                        std::to_string(n % 11) + "&gt;\" Translation=\"Клуб " + std::to_string(n % 4) +
                        "\"/>";
            break;
        case 6:
            commands +=
                "<AddAthleteNameTranslation16 Filename=\"Athlete_name_ru.xml\" SourceFamilyName=\"Family" +
                std::to_string(n % 41) + "\" SourceGivenName=\"Given" + std::to_string(n % 3) +
                "\" TranslationFamilyName=\"\" TranslationGivenName=\"\"/>";
            break;
        default:
            commands += "<AddTranslation Filename=\"Place_name_en.xml\" Source=\"Place " +
                        std::to_string(n % 37) + "\" Translation=\"Place " + i + "\"/>";
        }
    }
    return commands;
}

// The update's context with the tables the commands change, their contexts loaded.
class Program
{
public:
    Program()
    {
        update.program.folder.write("home/Brenvik/Localization/Sport_data_name_ru.xml",
                                    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Table>\n"
                                    " <Message Source=\"Club &lt;1&gt;\" Translation=\"\"/>\n</Table>\n");
        update.program.folder.write("home/Brenvik/Localization/Place_name_en.xml", "<Table/>");
        update.program.loader->load(QStringLiteral("ru"));
        update.program.folder.write("home/Brenvik/Localization/Broken_ru.xml", "<Table>");
    }

    // Carries out the nation and translation commands one by one, as the installation did before
    // it wrote each file once: each writes its file at once. Stops after file_commands of them, or
    // with the error of the first that fails.
    void carry_out_one_by_one(const std::string& commands, std::optional<int> file_commands = std::nullopt)
    {
        QDomDocument document;
        ASSERT_TRUE(document.setContent(QByteArray::fromStdString("<C>" + commands + "</C>")));
        Service_provider& context = *update.context();
        const fs::path folder = update.localization_dir();
        int carried_out = 0;
        for (const Update::Package_command& command : Update::read_package_commands(document))
        {
            if (std::holds_alternative<Update::Sql_command>(command))
                continue;
            if (file_commands && carried_out++ == *file_commands)
                return;
            Update::check_package_command(command);
            if (const auto* nation = std::get_if<Update::Add_nation_command>(&command))
                context.resources->add_nation(nation->iso_code3, nation->ibu_code3);
            else if (const auto* text = std::get_if<Update::Add_translation_command>(&command))
                context.translations->add_translation(folder /
                                                          QFile::encodeName(text->file_name).toStdString(),
                                                      text->source.c_str(), text->translation);
            else if (const auto* name = std::get_if<Update::Add_athlete_name_translation_command>(&command))
                context.translations->add_athlete_name_translation(
                    folder / QFile::encodeName(name->file_name).toStdString(), name->source,
                    name->translation);
        }
    }

    void install(const std::string& commands, const Install_options& options = Install_options())
    {
        const fs::path package = update.program.root() / "work" / "package.zip";
        fs::create_directories(package.parent_path());
        Zip_builder().file("package.xml", "<Commands>" + commands + "</Commands>").write(package);
        Update::install_update_package(package, *update.context(), options);
    }

    std::vector<std::string> files() const
    {
        std::vector<std::string> files;
        for (const char* file : changed_files)
            files.push_back(Temporary_folder::read(update.user_dir() / file));
        return files;
    }

    const Translations& translations() { return *update.context()->translations; }

    Update_context update;
};

// The installed program holds the files and the loaded tables that the commands leave one by one.
void expect_same(Program& installed, Program& one_by_one)
{
    const std::vector<std::string> files = installed.files();
    const std::vector<std::string> expected = one_by_one.files();
    for (std::size_t file = 0; file < files.size(); ++file)
        EXPECT_EQ(files[file], expected[file]) << changed_files[file];
    EXPECT_EQ(installed.translations().texts, one_by_one.translations().texts);
    EXPECT_EQ(installed.translations().athlete_names, one_by_one.translations().athlete_names);
}

class Many_file_commands : public ::testing::TestWithParam<int>
{
};

TEST_P(Many_file_commands, leave_the_files_as_carrying_them_out_one_by_one_does)
{
    const std::string commands = mixed_commands(GetParam());
    Program installed;
    Program one_by_one;
    const std::vector<std::string> before = installed.files();

    installed.install(commands);
    one_by_one.carry_out_one_by_one(commands);

    expect_same(installed, one_by_one);
    const std::vector<std::string> after = installed.files();
    for (std::size_t file = 0; file < after.size(); ++file)
        EXPECT_NE(after[file], before[file]) << changed_files[file];
    EXPECT_EQ(installed.update.query("SELECT count(*) FROM Nation WHERE code LIKE 'Q%'"),
              (GetParam() + 3) / 8);
}

INSTANTIATE_TEST_SUITE_P(Cases, Many_file_commands, ::testing::Values(14, 350));

struct Failing_command
{
    const char* name;
    std::string command;
};

void PrintTo(const Failing_command& test, std::ostream* out)
{
    *out << test.name;
}

class File_command_failing : public ::testing::TestWithParam<Failing_command>
{
};

TEST_P(File_command_failing, part_way_leaves_the_commands_before_it_written_and_runs_no_sql)
{
    const std::string commands = mixed_commands(300) + GetParam().command + mixed_commands(100, 300);
    Program installed;
    Program one_by_one;
    const std::string near_the_limit =
        "<Table><!--" + std::string(Kovra::Qt::max_xml_file_size - 1000, 'x') + "--></Table>";
    for (Program* program : {&installed, &one_by_one})
        program->update.program.folder.write("home/Brenvik/Localization/Large_ru.xml", near_the_limit);

    EXPECT_ANY_THROW(installed.install(commands));
    EXPECT_ANY_THROW(one_by_one.carry_out_one_by_one(commands));

    expect_same(installed, one_by_one);
    EXPECT_EQ(installed.update.query("SELECT count(*) FROM Nation"), 1);
    EXPECT_NE(installed.files()[1].find("Место 297"), std::string::npos); // the last before
    EXPECT_EQ(installed.files()[1].find("Место 305"), std::string::npos); // the first after
}

const Failing_command failing_commands[] = {
    {"refused_nation_code", "<AddNation IsoCode3=\"SW\" IbuCode3=\"SWE\"/>"},
    {"refused_file_name", "<AddTranslation Filename=\"../Options.xml\" Source=\"a\" Translation=\"b\"/>"},
    {"missing_table", "<AddTranslation Filename=\"Missing_ru.xml\" Source=\"a\" Translation=\"b\"/>"},
    {"malformed_table", "<AddAthleteNameTranslation Filename=\"Broken_ru.xml\" SourceFamilyName=\"a\"/>"},
    {"table_past_the_size_limit", "<AddTranslation Filename=\"Large_ru.xml\" Source=\"a\" Translation=\"" +
                                      std::string(2000, 'b') + "\"/>"},
};

INSTANTIATE_TEST_SUITE_P(Cases, File_command_failing, ::testing::ValuesIn(failing_commands),
                         [](const auto& info) { return std::string(info.param.name); });

struct Stop_case
{
    const char* name;
    std::chrono::milliseconds time_limit;
    int answers_before_cancel; // the cancel callback answers false this often, then true; -1: never
    int carried_out;           // the file commands carried out before the stop
    Installation_stopped::Reason reason;
};

void PrintTo(const Stop_case& test, std::ostream* out)
{
    *out << test.name;
}

class File_commands_stopped : public ::testing::TestWithParam<Stop_case>
{
};

TEST_P(File_commands_stopped, keep_the_commands_before_the_stop_and_run_no_sql)
{
    const Stop_case& test = GetParam();
    const std::string commands = mixed_commands(700);
    Program installed;
    Program one_by_one;
    Install_options options;
    options.sql.time_limit = test.time_limit;
    int asked = 0;
    options.sql.cancelled = [&]
    { return test.answers_before_cancel >= 0 && asked++ >= test.answers_before_cancel; };

    try
    {
        installed.install(commands, options);
        ADD_FAILURE() << "not stopped";
    }
    catch (const Installation_stopped& stopped)
    {
        EXPECT_EQ(stopped.reason(), test.reason);
    }
    one_by_one.carry_out_one_by_one(commands, test.carried_out);

    expect_same(installed, one_by_one);
    EXPECT_EQ(installed.update.query("SELECT count(*) FROM Nation"), 1);
}

const Stop_case stop_cases[] = {
    {"cancelled_part_way", std::chrono::minutes(2), 250, 250, Installation_stopped::Reason::cancelled},
    {"cancelled_at_once", std::chrono::minutes(2), 0, 0, Installation_stopped::Reason::cancelled},
    {"past_the_time_limit", std::chrono::milliseconds(0), -1, 0, Installation_stopped::Reason::took_too_long},
};

INSTANTIATE_TEST_SUITE_P(Cases, File_commands_stopped, ::testing::ValuesIn(stop_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Package_file_commands, each_changed_file_is_read_once_and_written_once)
{
    std::string commands;
    for (int n = 0; n < 200; ++n)
        commands += "<AddNation IsoCode3=\"" + nation_code(n) + "\" IbuCode3=\"" + nation_code(n) +
                    "\"/><AddTranslation Filename=\"Place_name_ru.xml\" Source=\"Place " + std::to_string(n) +
                    "\" Translation=\"Место\"/><AddAthleteNameTranslation Filename=\"Athlete_name_ru.xml\" "
                    "SourceFamilyName=\"Family\" SourceGivenName=\"" +
                    std::to_string(n) + "\" TranslationFamilyName=\"Фамилия\"/>";
    Program installed;
    File_events events({installed.update.user_dir(), installed.update.localization_dir()});

    installed.install(commands);

    ASSERT_FALSE(events.overflowed());
    for (const char* file : {"Nations.xml", "Place_name_ru.xml", "Athlete_name_ru.xml"})
    {
        EXPECT_EQ(events.opened(file), 1) << file;
        EXPECT_EQ(events.replaced(file), 1) << file;
    }
    EXPECT_EQ(events.opened("Sport_data_name_ru.xml"), 0);
    const std::string nations = installed.files()[0];
    EXPECT_NE(nations.find("IbuCode3=\"" + nation_code(199) + "\""), std::string::npos);
}

} // namespace
