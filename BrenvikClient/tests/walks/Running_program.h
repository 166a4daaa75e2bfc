#pragma once

// The program as main() starts it, for the walks: Application::initialize in the installed layout
// of the test program's folder (the build's bin, whose Data holds the demo database, the nation
// codes, the flags and the translations), with the user folder in a temporary folder and the
// proxy password in memory. Errors that reach a slot boundary are recorded instead of shown.

#include "Application/Compiled_images.h"
#include "View/Form/Slot_guard.h"

#include <boost/filesystem/path.hpp>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

class Form_main;
struct Service_provider;

class Running_program
{
public:
    // Starts the program. options, when not empty, is written as the user's Options.xml first;
    // database, when not empty, names a results database copied as the user's Brenvik.db first, in
    // place of the demo database.
    explicit Running_program(const std::string& options = std::string(),
                             const std::string& database = std::string());
    // Quits the program as the application's about-to-quit signal does, then puts the user's data
    // folder variable and the error presenter back.
    ~Running_program();
    Running_program(const Running_program&) = delete;
    Running_program& operator=(const Running_program&) = delete;

    Form_main& window() const;
    Service_provider& context() const;
    // The user folder: Options.xml, Nations.xml, Brenvik.db, Localization.
    boost::filesystem::path user_dir() const;

    // The texts of the errors shown so far.
    QStringList errors;

private:
    void stop() noexcept;

    Compiled_images images;
    QTemporaryDir data_home;
    QByteArray previous_data_home;
    bool had_data_home = false;
    Slot_error_presenter previous_presenter;
};
