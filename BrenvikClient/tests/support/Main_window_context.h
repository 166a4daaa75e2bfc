#pragma once

// The program context of the main window's tests: settings (proxy password in memory), resources
// and a data source on a small results database, and a translation loader filling tables of its
// own, all in a temporary folder: <folder>/bin is the program's folder, <folder>/home the user's.

#include "Application/Compiled_images.h"
#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Application/Translation_loader.h"
#include "Platform/Memory_credential_store.h"

#include <Brenvik/Testing/Fixture_database.h>

#include <boost/filesystem/operations.hpp>

#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

class Main_window_context
{
public:
    Main_window_context()
    {
        boost::filesystem::create_directories(user_dir() / "Localization");
        std::ofstream(nations_path().string()) << "<Nations/>";
        reopen_settings();
        resources = std::make_unique<Resources>(root() / "data", user_dir());
        data_source = std::make_unique<Data_source>(database.path());
        loader = std::make_unique<Translation_loader>(localization_dir(), &texts, &athlete_names);
        provider.resources = resources.get();
        provider.data_source = data_source.get();
        provider.translation_loader = loader.get();
    }

    // Reads the options file again into new settings (the credential store starts empty).
    void reopen_settings()
    {
        provider.settings = nullptr;
        settings.reset();
        auto store = std::make_unique<Platform::Memory_credential_store>();
        credentials = store.get();
        settings = std::make_unique<Settings>(root() / "bin", root() / "home", std::move(store));
        provider.settings = settings.get();
    }

    Service_provider* context() { return &provider; }

    boost::filesystem::path root() const { return folder.path().toStdString(); }
    boost::filesystem::path user_dir() const { return root() / "home" / "Brenvik"; }
    boost::filesystem::path localization_dir() const { return user_dir() / "Localization"; }
    boost::filesystem::path options_path() const { return user_dir() / "Options.xml"; }
    boost::filesystem::path nations_path() const { return user_dir() / "Nations.xml"; }

    std::string options_file() const
    {
        std::ifstream stream(options_path().string(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

    Compiled_images images;
    QTemporaryDir folder;
    Brenvik::Testing::Fixture_database database;
    Text_translations texts;
    Athlete_name_translations athlete_names;
    std::unique_ptr<Settings> settings;
    Platform::Memory_credential_store* credentials = nullptr; // owned by the settings
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Data_source> data_source;
    std::unique_ptr<Translation_loader> loader;

private:
    Service_provider provider;
};
