#pragma once

#include "Application/Compiled_images.h"
#include "Application/Service_provider.h"

#include <boost/filesystem/path.hpp>

#include <QTemporaryDir>

#include <memory>

class Data_source;
class Resources;
class Settings;
class Translation_loader;
class Translations;

// The program's services on a results database, as the dialogs reach them: default settings in a
// temporary user folder (proxy password kept in memory), the resources with the flags of
// data_dir, whose "Nations.xml" is copied into the user folder (an empty one when it has none),
// the data source on the database file, and the loader of the translation files in data_dir's
// "Localization" folder with the tables it fills (enough for the main window). Needs a
// QApplication. Throws what the services throw.
class Bench_program
{
public:
    Bench_program(const boost::filesystem::path& database, const boost::filesystem::path& data_dir);
    ~Bench_program();
    Bench_program(const Bench_program&) = delete;
    Bench_program& operator=(const Bench_program&) = delete;

    Service_provider* context() { return &provider_; }

private:
    Compiled_images images_;
    QTemporaryDir folder_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Data_source> data_source_;
    std::unique_ptr<Translations> translations_;
    std::unique_ptr<Translation_loader> loader_;
    Service_provider provider_;
};

// Drops the offscreen platform's notes on what it does not support (window raising, size hints),
// which the main window's benchmarks would print by the hundred; other messages pass on.
void quiet_offscreen_notes();
