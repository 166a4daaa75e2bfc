#pragma once

#include "Program_context.h"

#include <Brenvik/Testing/Message_capture.h>
#include <Kovra/SQLite/SQLite.h>

#include <boost/filesystem/operations.hpp>

#include <cstdlib>
#include <string>

// The program context of the update: options naming the update host, the nation codes (GER),
// empty Russian place-name and athlete-name tables and a results database of version 3 with one
// nation (NOR) at the program's database path. The system's temporary folder (TMPDIR) is the
// folder "tmp" inside, so that the update's work folders can be watched. A Qt warning fails the
// test unless it is taken from messages.
class Update_context
{
public:
    // proxy: attributes of the options' Update element.
    explicit Update_context(const std::string& host = "127.0.0.1:9", const std::string& language = "English",
                            const std::string& proxy = "ProxyType=\"2\"")
        : program(options(host, language, proxy))
    {
        program.folder.write("home/Brenvik/Localization/Place_name_ru.xml", "<Table/>");
        program.folder.write("home/Brenvik/Localization/Athlete_name_ru.xml", "<Table/>");
        program.database.default_nation_id();
        program.database.set_database_version(3);
        program.open_database_copy();
        boost::filesystem::create_directories(tmp_dir());
        if (const char* previous = std::getenv("TMPDIR"))
            previous_tmpdir = previous;
        setenv("TMPDIR", tmp_dir().c_str(), 1);
    }

    ~Update_context()
    {
        if (previous_tmpdir.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", previous_tmpdir.c_str(), 1);
    }

    Service_provider* context() { return program.context(); }

    boost::filesystem::path user_dir() const { return program.user_dir(); }
    boost::filesystem::path localization_dir() const { return program.localization_dir(); }
    boost::filesystem::path tmp_dir() const { return program.root() / "tmp"; }

    // The single integer of a query on the program's database connection.
    long long query(const std::string& sql)
    {
        Kovra::SQLite::Statement statement(program.data_source->database, sql);
        Kovra::SQLite::Step step(statement);
        long long value = -1;
        if (step())
            Kovra::SQLite::get_value(statement.handle, 0, &value);
        return value;
    }

    std::string database_bytes() const
    {
        return Brenvik::Testing::Temporary_folder::read(program.database_path());
    }

    Brenvik::Testing::Message_capture messages;
    Program_context program;

private:
    static Program_options options(const std::string& host, const std::string& language,
                                   const std::string& proxy)
    {
        Program_options options;
        options.nations = "<Nations>\n <Nation IbuCode3=\"GER\" IsoCode3=\"DEU\"/>\n</Nations>\n";
        options.options = "<Options><Language Value=\"" + language + "\"/><Update Host=\"" + host + "\" " +
                          proxy + "/></Options>";
        return options;
    }

    std::string previous_tmpdir;
};
