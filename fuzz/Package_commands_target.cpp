// An update package's command file as the installer reads it. Every command that passes its check
// names a nation by three ASCII letters or digits and a translation file inside the translations
// folder. Its SQL texts run as the installer runs them (the package authorizer, limits and a
// short time limit) on a copy of a small results database: a failing run leaves the file as it
// was, any run leaves no transaction, authorizer or lowered limit behind, no other file, no
// virtual table and a database whose integrity holds and whose tables the program can read.
#include "Fuzz_support.h"

#include "Application/Data_source.h"
#include "Update/Package_commands.h"
#include "Update/Package_sql.h"
#include "Update/Plain_names.h"
#include "Update/Read_tables_check.h"
#include "Update/Update_error.h"

#include <Brenvik/Schema/Results_schema.h>
#include <Kovra/Qt/Xml.h>
#include <Kovra/SQLite/SQLite.h>

#include <boost/filesystem/operations.hpp>

#include <QDomDocument>
#include <QFile>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

QT_WARNING_DISABLE_DEPRECATED

namespace fs = boost::filesystem;

namespace
{

// A name the command check accepted, joined to a folder, must stay directly inside it. For
// example, "a/b" would give the parent "/translations/a" and fail. It is encoded with
// QFile::encodeName as the local file system would see it.
void check_file_name(const QString& name)
{
    FUZZ_CHECK(Update::is_plain_file_name(name));
    const fs::path folder = "/translations";
    const fs::path file = folder / QFile::encodeName(name).toStdString();
    FUZZ_CHECK(file.parent_path() == folder);
    FUZZ_CHECK(file.filename() != "." && file.filename() != "..");
}

std::string read(const fs::path& path)
{
    std::ifstream stream(path.string(), std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// The results schema with a nation, an athlete, an event and a race.
const std::string& small_results_database()
{
    // Built once per process: the database is created in a scratch file, filled, its bytes kept
    // and the file removed, so each run starts from identical bytes without rebuilding the schema.
    static const std::string bytes = []
    {
        const fs::path path = Fuzz::scratch_folder() / "template.db";
        {
            // The inner scope closes the database before its bytes are read.
            Kovra::SQLite::Database db(path);
            Brenvik::Schema::create_results_database(db);
            Kovra::SQLite::step(
                db, "INSERT INTO Nation (id, code, name) VALUES (1, 'NOR', 'Norway');"
                    "INSERT INTO Place (id, name, nation_id) VALUES (1, 'Oslo', 1);"
                    "INSERT INTO Athlete (id, ibu_id, given_name, family_name, gender_id, nation_id) "
                    "VALUES (1, 'A1', 'Ole', 'Nordmann', 1, 1);"
                    "INSERT INTO Event (id, ibu_id, date, name, season, level_id, place_id) "
                    "VALUES (1, 'E1', 2456700, 'Oslo', 2014, 3, 1);"
                    "INSERT INTO Race (id, ibu_id, event_id, date_time, age_class_id, "
                    "competition_id, distance_id, gender_id) "
                    "VALUES (1, 'R1', 1, 2456700 * 86400000000, 1, 2, 4, 1);"
                    "INSERT INTO Race_athlete (id, race_id, athlete_id, nation_id, rank) "
                    "VALUES (1, 1, 1, 1, 1)");
        }
        std::string content = read(path);
        fs::remove(path);
        return content;
    }();
    return bytes;
}

// The query must return at least one row, otherwise the run fails; only column 0 of the first row
// is read.
long long single_integer(Kovra::SQLite::Database& db, const std::string& sql)
{
    Kovra::SQLite::Statement statement(db, sql);
    FUZZ_CHECK(statement.step());
    long long value = 0;
    Kovra::SQLite::get_value(statement.handle, 0, &value);
    return value;
}

std::string single_text(Kovra::SQLite::Database& db, const std::string& sql)
{
    Kovra::SQLite::Statement statement(db, sql);
    FUZZ_CHECK(statement.step());
    std::string value;
    Kovra::SQLite::get_value(statement.handle, 0, &value);
    return value;
}

// Runs the collected SQL texts on a fresh copy of the template, then checks the database state and
// the folder.
void check_sql(const std::vector<std::string>& texts)
{
    const fs::path folder = Fuzz::scratch_folder() / "sql";
    Fuzz::empty_folder(folder);
    const fs::path file = folder / "Results.db";
    const std::string& before = small_results_database();
    Fuzz::write_file(file, reinterpret_cast<const std::uint8_t*>(before.data()), before.size());
    bool failed = false;
    {
        Data_source source(file);
        Update::Sql_stop stop;
        // Either exception below marks the run as failed; the checks after the try hold whether or
        // not it failed.
        stop.time_limit = std::chrono::milliseconds(200);
        try
        {
            Update::run_package_sql(source, texts, stop);
        }
        catch (const Kovra::SQLite::Error&)
        {
            failed = true;
        }
        catch (const Update::Installation_stopped&)
        {
            failed = true;
        }
        Kovra::SQLite::Database& db = source.database;
        FUZZ_CHECK(!db.in_transaction());
        // Neither the authorizer nor the lowered limits are left.
        single_integer(db, "PRAGMA user_version");
        // A 5,000,000-byte blob must still be producible, so any length limit lowered for the
        // package is raised again.
        FUZZ_CHECK(single_integer(db, "SELECT length(zeroblob(5000000))") == 5000000);
        // No temporary table, index, view or trigger may remain on the connection.
        FUZZ_CHECK(single_integer(db, "SELECT count(*) FROM sqlite_temp_master") == 0);
        if (!failed)
        {
            // LIKE is case-insensitive for ASCII in SQLite, so a definition written "virtual" is
            // caught as well.
            FUZZ_CHECK(single_integer(db, "SELECT count(*) FROM sqlite_master WHERE sql LIKE '%VIRTUAL%'") ==
                       0);
            FUZZ_CHECK(single_text(db, "PRAGMA integrity_check") == "ok");
            // These checks apply only to a run that succeeded, whose changes were kept.
            Update::check_read_tables(db);
        }
    }
    // Runs after the Data_source closed at the end of the block; any journal or other file the run
    // created in the folder fails here.
    for (fs::directory_iterator entry(folder), end; entry != end; ++entry)
        FUZZ_CHECK(entry->path() == file);
    if (failed)
        FUZZ_CHECK(read(file) == before);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::silence_qt_messages();
    // Builds the template before fuzzing starts, so the first input does not pay for it.
    small_results_database();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QDomDocument document;
    try
    {
        Kovra::Qt::parse(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)), &document);
    }
    catch (const QXmlParseException&)
    {
        return 0;
    }
    std::vector<Update::Package_command> commands;
    try
    {
        commands = Update::read_package_commands(document);
    }
    catch (const Update::Update_error&)
    {
        // Reading commands may reject a document only when it has no root element.
        FUZZ_CHECK(document.documentElement().isNull());
        return 0;
    }
    std::vector<std::string> texts;
    for (const Update::Package_command& command : commands)
    {
        try
        {
            // Commands that fail their check are skipped; the properties below bind only commands
            // that pass.
            Update::check_package_command(command);
        }
        catch (const Update::Update_error&)
        {
            continue;
        }
        // SQL texts are gathered in order and run together once after the loop.
        if (const auto* sql = std::get_if<Update::Sql_command>(&command))
            texts.push_back(sql->query);
        else if (const auto* nation = std::get_if<Update::Add_nation_command>(&command))
        {
            FUZZ_CHECK(Update::is_nation_code(nation->iso_code3) && nation->iso_code3.size() == 3);
            FUZZ_CHECK(Update::is_nation_code(nation->ibu_code3) && nation->ibu_code3.size() == 3);
        }
        else if (const auto* text = std::get_if<Update::Add_translation_command>(&command))
            check_file_name(text->file_name);
        else if (const auto* name = std::get_if<Update::Add_athlete_name_translation_command>(&command))
            check_file_name(name->file_name);
    }
    // Skips copying the database when no SQL command passed.
    if (!texts.empty())
        check_sql(texts);
    return 0;
}
