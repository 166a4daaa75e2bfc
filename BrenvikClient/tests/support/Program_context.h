#pragma once

// The services the forms reach, on a fresh temporary folder: settings (proxy password in memory),
// resources, a data source on a small results database and a translation loader filling tables
// of its own. <root>/program is the program's folder (its data in program/Data), <root>/home the
// user's data folder, whose folder Brenvik holds the nation codes and the Localization folder.
// The data source works on the fixture's own file, so rows added to the fixture are what the
// forms read.

#include "Application/Compiled_images.h"
#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Application/Translation_loader.h"
#include "Application/Translations.h"
#include "Platform/Memory_credential_store.h"

#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <initializer_list>
#include <memory>
#include <string>

// What a program context finds in the user's folder when it starts.
struct Program_options
{
    std::string nations = "<Nations/>"; // Nations.xml
    std::string options;                // Options.xml; none when empty
};

class Program_context
{
public:
    explicit Program_context(const Program_options& options = Program_options())
    {
        boost::filesystem::create_directories(localization_dir());
        boost::filesystem::create_directories(data_dir());
        folder.write("home/Brenvik/Nations.xml", options.nations);
        if (!options.options.empty())
            folder.write("home/Brenvik/Options.xml", options.options);
        reopen_settings();
        resources = std::make_unique<Resources>(data_dir(), user_dir());
        data_source = std::make_unique<Data_source>(database.path());
        loader = std::make_unique<Translation_loader>(localization_dir(), &translations);
        provider.resources = resources.get();
        provider.data_source = data_source.get();
        provider.translation_loader = loader.get();
        provider.translations = &translations;
    }

    // Reads the options file again into new settings (the credential store starts empty).
    void reopen_settings()
    {
        provider.settings = nullptr;
        settings.reset();
        auto store = std::make_unique<Platform::Memory_credential_store>();
        credentials = store.get();
        settings = std::make_unique<Settings>(root() / "program", root() / "home", std::move(store));
        provider.settings = settings.get();
    }

    // Moves the data source to a copy of the fixture as it is now, at the program's own database
    // path (database_path()); rows added to the fixture later are not seen.
    void open_database_copy()
    {
        boost::filesystem::copy_file(database.path(), database_path());
        provider.data_source = nullptr;
        data_source = std::make_unique<Data_source>(database_path());
        provider.data_source = data_source.get();
    }

    Service_provider* context() { return &provider; }

    boost::filesystem::path root() const { return folder.path(); }
    boost::filesystem::path data_dir() const { return root() / "program" / "Data"; }
    boost::filesystem::path user_dir() const { return root() / "home" / "Brenvik"; }
    boost::filesystem::path localization_dir() const { return user_dir() / "Localization"; }
    boost::filesystem::path options_path() const { return user_dir() / "Options.xml"; }
    boost::filesystem::path nations_path() const { return user_dir() / "Nations.xml"; }
    boost::filesystem::path database_path() const { return user_dir() / "Brenvik.db"; }

    std::string options_file() const { return Brenvik::Testing::Temporary_folder::read(options_path()); }

    // One event of each season, at the fixture's default place.
    void add_seasons(std::initializer_list<int> seasons)
    {
        for (int season : seasons)
        {
            Brenvik::Testing::Event_row event;
            event.season = season;
            event.date = boost::gregorian::date(season, 1, 10);
            database.add_event(event);
        }
    }

    // A nation with one team.
    int add_team_nation(const std::string& code, const std::string& name)
    {
        const int id = database.add_nation(code, name);
        database.add_team(name, id);
        return id;
    }

    Compiled_images images;
    Brenvik::Testing::Temporary_folder folder;
    Brenvik::Testing::Fixture_database database;
    Translations translations{&provider};
    std::unique_ptr<Settings> settings;
    Platform::Memory_credential_store* credentials = nullptr; // owned by the settings
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Data_source> data_source;
    std::unique_ptr<Translation_loader> loader;

private:
    Service_provider provider;
};
