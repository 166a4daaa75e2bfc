// Each kind of failure of the update is told in the interface's language, with what it names.
#include "View/Form/Form_update/Update_failure.h"

#include "Application/Database_version.h"
#include "Update/Package_sql_error.h"
#include "Update/Update_error.h"

#include <boost/filesystem/exception.hpp>

#include <QCoreApplication>
#include <QTranslator>
#include <QXmlParseException>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

// Keeps deprecation warnings off for the deprecated Qt XML classes used below, such as
// QXmlParseException.
QT_WARNING_DISABLE_DEPRECATED

namespace
{

using Update::Package_sql_error;
using Reason = Package_sql_error::Reason;
namespace errc = boost::system::errc;

// One parameter row. fail throws the exception under test, stage tells the describer which step
// failed, and the two texts are the expected shown message in each language.
struct Failure_case
{
    const char* name;
    std::function<void()> fail;
    Update_stage stage;
    const char* english;
    const char* russian;
};

// Found by argument-dependent lookup in this namespace, so gtest prints a failing row by its name
// and not as raw bytes.
void PrintTo(const Failure_case& test, std::ostream* out)
{
    *out << test.name;
}

std::function<void()> sql(Reason reason, std::vector<std::string> names, const char* message = "why")
{
    // Captures names by value, so the list lives inside the returned thrower. message defaults to
    // "why".
    return [=] { throw Package_sql_error(reason, 1, message, names); };
}

std::function<void()> file(errc::errc_t code)
{
    // Every file case uses the same path, and the shown text names only its last part. For
    // example, permission_denied gives "The file Place_name_ru.xml cannot be read or written
    // (Permission denied).".
    return [=]
    {
        throw boost::filesystem::filesystem_error("cannot", "/home/user/Localization/Place_name_ru.xml",
                                                  errc::make_error_code(code));
    };
}

const Failure_case failure_cases[] = {
    {"cancelled", [] { throw Update::Installation_stopped(Update::Installation_stopped::Reason::cancelled); },
     Update_stage::package, "The installation was cancelled.", "Установка отменена."},
    {"refused_statement", sql(Reason::refused, {"sin()"}), Update_stage::package,
     "The package's SQL uses sin(), which an update may not use.",
     "SQL пакета использует sin(), что недопустимо в обновлении."},
    {"view_held", sql(Reason::builtin_name_held, {"view", "pragma_table_list"}), Update_stage::package,
     "The results database holds a view named pragma_table_list, which an update may not leave: only a "
     "package that drops it can be installed.",
     "В базе данных результатов есть представление pragma_table_list, которое обновление не может оставить: "
     "установить можно только пакет, который его удаляет."},
    {"table_held", sql(Reason::builtin_name_held, {"table", "json_each"}), Update_stage::package,
     "The results database holds a table named json_each, which an update may not leave: only a package "
     "that drops it can be installed.",
     "В базе данных результатов есть таблица json_each, которую обновление не может оставить: установить "
     "можно только пакет, который её удаляет."},
    {"index_held", sql(Reason::builtin_name_held, {"index", "dbstat"}), Update_stage::package,
     "The results database holds an index named dbstat, which an update may not leave: only a package that "
     "drops it can be installed.",
     "В базе данных результатов есть индекс dbstat, который обновление не может оставить: установить можно "
     "только пакет, который его удаляет."},
    {"trigger_held", sql(Reason::builtin_name_held, {"trigger", "json_tree"}), Update_stage::package,
     "The results database holds a trigger named json_tree, which an update may not leave: only a package "
     "that drops it can be installed.",
     "В базе данных результатов есть триггер json_tree, который обновление не может оставить: установить "
     "можно только пакет, который его удаляет."},
    {"table_replaced", sql(Reason::table_replaced, {"Level"}), Update_stage::package,
     "The package would replace the table Level, which the program reads, by a view or another kind of "
     "table.",
     "Пакет заменил бы таблицу Level, которую читает программа, представлением или таблицей другого вида."},
    {"column_removed", sql(Reason::column_removed, {"Athlete", "short_story"}), Update_stage::package,
     "The package would remove the column short_story of the table Athlete, which the program reads.",
     "Пакет удалил бы столбец short_story таблицы Athlete, который читает программа."},
    {"version_refused", sql(Reason::version_refused, {"'abc'"}), Update_stage::package,
     "The package would set the database version to 'abc', which is no whole number from 0 to "
     "9223372036854775807.",
     "Пакет записал бы версию базы данных 'abc', которая не является целым числом от 0 до "
     "9223372036854775807."},
    {"growth_budget", sql(Reason::database_growth, {"100"}), Update_stage::package,
     "The package would make the database grow by more than 100 MB.",
     "Пакет увеличил бы базу данных более чем на 100 МБ."},
    {"memory_budget", sql(Reason::memory, {"256"}), Update_stage::package,
     "The package's SQL would need more than 256 MB of memory for its temporary data.",
     "SQL пакета потребовалось бы более 256 МБ памяти для временных данных."},
    {"past_a_limit", sql(Reason::too_big, {"string or blob too big"}), Update_stage::package,
     "A statement, value or pattern of the package's SQL is longer than an update allows (string or blob too "
     "big).",
     "Оператор, значение или шаблон в SQL пакета длиннее, чем допускает обновление (string or blob too "
     "big)."},
    {"full_disk_under_sql", sql(Reason::disk_full, {}), Update_stage::package, "The disk is full.",
     "Диск заполнен."},
    {"failing_statement", sql(Reason::failed, {"no such table: Nowhere"}, "no such table: Nowhere"),
     Update_stage::package, "The package's SQL failed (no such table: Nowhere).",
     "Ошибка в SQL пакета (no such table: Nowhere)."},
    {"file_too_large", file(errc::file_too_large), Update_stage::package,
     "The file Place_name_ru.xml would grow larger than the program reads.",
     "Файл Place_name_ru.xml стал бы больше, чем может прочитать программа."},
    {"full_disk", file(errc::no_space_on_device), Update_stage::package, "The disk is full.",
     "Диск заполнен."},
    {"file_refused", file(errc::permission_denied), Update_stage::package,
     "The file Place_name_ru.xml cannot be read or written (Permission denied).",
     "Не удаётся прочитать или записать файл Place_name_ru.xml (Permission denied)."},
    {"malformed_command_file",
     [] { throw QXmlParseException("Start tag expected.", 3, 2, QString(), "/tmp/work/data/data.xml"); },
     Update_stage::package, "The file data.xml is malformed at line 2, column 3 (Start tag expected).",
     "Файл data.xml повреждён в строке 2, столбце 3 (Start tag expected)."},
    {"version_unreadable", [] { throw Database_version_error("'abc'"); }, Update_stage::list,
     "The database version 'abc' is no whole number from 0 to 9223372036854775807.",
     "Версия базы данных 'abc' не является целым числом от 0 до 9223372036854775807."},
    {"list_refused", [] { throw Update::Update_error("The update list is empty."); }, Update_stage::list,
     "The update list cannot be received or read (The update list is empty).",
     "Не удаётся получить или прочитать список обновлений (The update list is empty)."},
    {"package_refused",
     []
     { throw Update::Update_error("The update's packages together unpack to more than the update allows."); },
     Update_stage::package,
     "The package cannot be installed (The update's packages together unpack to more than the update "
     "allows).",
     "Не удаётся установить пакет (The update's packages together unpack to more than the update allows)."},
    {"other_exception", [] { throw std::runtime_error("boom"); }, Update_stage::package,
     "The update failed (boom).", "Обновление не выполнено (boom)."},
    {"no_exception_type", [] { throw 42; }, Update_stage::package, "The update failed.",
     "Обновление не выполнено."},
};

class Update_failure_text : public ::testing::TestWithParam<Failure_case>
{
protected:
    // Runs the row's thrower and hands whatever it throws to describe_update_failure, together
    // with the row's stage.
    Update_failure describe() const
    {
        try
        {
            GetParam().fail();
        }
        catch (...)
        {
            // current_exception inside catch (...) captures any thrown type, the int included.
            return describe_update_failure(std::current_exception(), GetParam().stage);
        }
        // If nothing was thrown, a failure is recorded and an empty Update_failure is returned, so
        // the checks still run and fail visibly.
        ADD_FAILURE() << "nothing thrown";
        return {};
    }
};

TEST_P(Update_failure_text, is_shown_in_the_language_and_logged_in_english)
{
    // Described before any translator is installed, so the shown text comes out in English.
    const Update_failure english = describe();
    EXPECT_EQ(english.shown.toStdString(), GetParam().english);
    EXPECT_FALSE(english.logged.empty());

    QTranslator russian;
    // The .qm file comes from the build's localization directory. The ASSERT ends the test when it
    // cannot be loaded.
    ASSERT_TRUE(russian.load(QStringLiteral(BRENVIK_LOCALIZATION_DIR "/Form_update_ru.qm")));
    QCoreApplication::installTranslator(&russian);
    const Update_failure translated = describe();
    // The translator affects every tr lookup in the application, so it is removed right after
    // describing, before the checks and before the local object is destroyed.
    QCoreApplication::removeTranslator(&russian);
    EXPECT_EQ(translated.shown.toStdString(), GetParam().russian);
    // The logged text must not change with the language.
    EXPECT_EQ(translated.logged, english.logged);
}

INSTANTIATE_TEST_SUITE_P(Cases, Update_failure_text, ::testing::ValuesIn(failure_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Update_request_failure_text, names_the_stage_and_the_client_s_reason)
{
    // The stage chooses the wording: the list "cannot be received", a package "cannot be
    // downloaded". The client's reason is put in parentheses.
    EXPECT_EQ(
        describe_request_failure(QStringLiteral("HTTP status 404"), Update_stage::list).shown.toStdString(),
        "The update list cannot be received (HTTP status 404).");
    EXPECT_EQ(describe_request_failure(QStringLiteral("Connection closed"), Update_stage::package)
                  .shown.toStdString(),
              "The package cannot be downloaded (Connection closed).");
}

} // namespace
