#pragma once

#include "Application/Application.h"
#include "Application/Compiled_images.h"
#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Platform/Memory_credential_store.h"

#include "Folder_listing.h"
#include "Temporary_folder.h"

#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Message_capture.h>
#include <Kovra/SQLite/SQLite.h>

#include <boost/filesystem/operations.hpp>

#include <cstdlib>
#include <memory>
#include <string>

// The services of a program whose user folder lies in a fresh temporary folder: options naming
// the update host, the nation codes (GER), empty Russian place-name and athlete-name tables and a
// results database of version 3 with one nation (NOR). The system's temporary folder (TMPDIR)
// is the folder "tmp" inside, so that the update's work folders can be watched. A Qt warning
// fails the test unless it is taken from messages.
class Update_context
{
public:
    // proxy: attributes of the options' Update element.
    explicit Update_context(const std::string& host = "127.0.0.1:9", const std::string& language = "English",
                            const std::string& proxy = "ProxyType=\"2\"")
    {
        root.write("data/Brenvik/Options.xml", "<Options><Language Value=\"" + language +
                                                   "\"/><Update Host=\"" + host + "\" " + proxy +
                                                   "/></Options>");
        root.write("data/Brenvik/Nations.xml",
                   "<Nations>\n <Nation IbuCode3=\"GER\" IsoCode3=\"DEU\"/>\n</Nations>\n");
        root.write("data/Brenvik/Localization/Place_name_ru.xml", "<Table/>");
        root.write("data/Brenvik/Localization/Athlete_name_ru.xml", "<Table/>");
        fixture.default_nation_id();
        fixture.set_database_version(3);
        boost::filesystem::copy_file(fixture.path(), user_dir() / "Brenvik.db");
        boost::filesystem::create_directories(tmp_dir());
        if (const char* previous = std::getenv("TMPDIR"))
            previous_tmpdir = previous;
        setenv("TMPDIR", tmp_dir().c_str(), 1);

        settings = std::make_unique<Settings>(root.path() / "program", root.path() / "data",
                                              std::make_unique<Platform::Memory_credential_store>());
        data_source = std::make_unique<Data_source>(settings->database_path());
        resources = std::make_unique<Resources>(settings->data_dir(), settings->user_dir());
        services.settings = settings.get();
        services.data_source = data_source.get();
        services.resources = resources.get();
    }

    ~Update_context()
    {
        Application::instance()->clear_translations();
        if (previous_tmpdir.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", previous_tmpdir.c_str(), 1);
    }

    Service_provider* context() { return &services; }

    boost::filesystem::path user_dir() const { return root.path() / "data" / "Brenvik"; }
    boost::filesystem::path localization_dir() const { return user_dir() / "Localization"; }
    boost::filesystem::path database_path() const { return user_dir() / "Brenvik.db"; }
    boost::filesystem::path tmp_dir() const { return root.path() / "tmp"; }

    // The single integer of a query on the program's database connection.
    long long query(const std::string& sql)
    {
        Kovra::SQLite::Statement statement(data_source->database, sql);
        Kovra::SQLite::Step step(statement);
        long long value = -1;
        if (step())
            Kovra::SQLite::get_value(statement.handle, 0, &value);
        return value;
    }

    std::string database_bytes() const { return Temporary_folder::read(database_path()); }

    Brenvik::Testing::Message_capture messages;
    Temporary_folder root;

private:
    Compiled_images images;
    Brenvik::Testing::Fixture_database fixture;
    std::string previous_tmpdir;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Data_source> data_source;
    std::unique_ptr<Resources> resources;
    Service_provider services;
};
