// Starts as the program does, up to its main window, and ends, for the tests of starts at once:
//     brenvik_start_up PROGRAM_DIR DATA_HOME [--kill-at-bytes=N] [--seeding-wait-ms=N]
//                      [--no-file-locks] [--exclusive-lock-needs-writing] [--no-rename-without-replacing]
//                      [--no-hard-links] [--stop-before-naming=FILE]
// It seeds the user folder (DATA_HOME/Brenvik) from PROGRAM_DIR/Data, reads the options, opens the
// results database, reads the nation codes and loads every translation file. With --kill-at-bytes
// the process kills itself (SIGKILL) when a file it writes would grow past that many bytes, as a
// start killed while it seeds the folder; --seeding-wait-ms sets how long it waits for another
// start's seeding (the program's limit unless given). --no-file-locks,
// --exclusive-lock-needs-writing, --no-rename-without-replacing and --no-hard-links give its file
// system those faults (File_system_faults.h), and with --stop-before-naming it stops itself
// (SIGSTOP) once, just before a copy would be given the name FILE, until a test lets it go on
// (SIGCONT). Once the database is open it writes its file's serial number (inode) to standard
// output, so that a test can tell whether another start replaced it.
// Exit status: 0 started, 1 the start failed (its message on standard error), 2 usage.
#include "Application/Data_source.h"
#include "Application/Folder_layout.h"
#include "Application/Resources.h"
#include "Application/Results_database.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Application/Startup_error.h"
#include "Application/Translation_loader.h"
#include "Application/Translations.h"
#include "Application/User_folder.h"
#include "Platform/Memory_credential_store.h"

#include <Brenvik/Testing/File_size_limit.h>
#include <Brenvik/Testing/File_system_faults.h>

#include <boost/filesystem/operations.hpp>

#include <QGuiApplication>
#include <QTranslator>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <sys/stat.h>

#if defined(__SANITIZE_ADDRESS__)
// As in the test programs: the leak check at exit works without the sanitizer's TLS hook, which
// GCC 12's runtime can get wrong for a loaded plugin.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace fs = boost::filesystem;

namespace
{

void kill_self(int)
{
    std::raise(SIGKILL);
}

// The steps of the program's start-up that reach the user folder, in its order.
void start(const fs::path& program_dir, const fs::path& data_home, std::chrono::milliseconds seeding_wait)
{
    prepare_user_folder(make_folder_layout(program_dir, data_home), seeding_wait);
    Settings settings(program_dir, data_home, std::make_unique<Platform::Memory_credential_store>());
    const fs::path database_path = settings.database_path();
    const bool seeded =
        !settings.developer_layout && fs::is_regular_file(settings.data_dir() / database_path.filename());
    const std::unique_ptr<Data_source> data_source = open_results_database(database_path, seeded);
    struct stat status;
    if (::stat(database_path.c_str(), &status) == 0)
        std::cout << status.st_ino << std::endl;
    Resources resources(settings.data_dir(), settings.user_dir());
    Service_provider services;
    services.settings = &settings;
    services.data_source = data_source.get();
    services.resources = &resources;
    Translations translations(&services);
    services.translations = &translations;
    Translation_loader(settings.localization_dir(), &translations).load(QString());
}

struct Options
{
    std::optional<unsigned long long> kill_at_bytes;
    std::chrono::milliseconds seeding_wait = seeding_wait_limit;
    Brenvik::Testing::Faults faults;
};

// Reads the options after the two folders; false when one is not known or has no number.
bool read_options(int argc, char** argv, Options* options)
try
{
    for (int index = 3; index < argc; ++index)
    {
        const std::string option = argv[index];
        const auto value = [&](const std::string& name) { return std::stoull(option.substr(name.size())); };
        if (option.rfind("--kill-at-bytes=", 0) == 0)
            options->kill_at_bytes = value("--kill-at-bytes=");
        else if (option.rfind("--seeding-wait-ms=", 0) == 0)
            options->seeding_wait = std::chrono::milliseconds(value("--seeding-wait-ms="));
        else if (option == "--no-file-locks")
            options->faults.no_file_locks = true;
        else if (option == "--exclusive-lock-needs-writing")
            options->faults.exclusive_lock_needs_writing = true;
        else if (option == "--no-rename-without-replacing")
            options->faults.no_rename_without_replacing = true;
        else if (option == "--no-hard-links")
            options->faults.no_hard_links = true;
        else if (option.rfind("--stop-before-naming=", 0) == 0)
        {
            options->faults.naming_file = option.substr(std::string("--stop-before-naming=").size());
            options->faults.before_naming = [] { std::raise(SIGSTOP); };
        }
        else
            return false;
    }
    return true;
}
catch (const std::logic_error&)
{
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (argc < 3 || !read_options(argc, argv, &options))
    {
        std::cerr
            << "usage: brenvik_start_up PROGRAM_DIR DATA_HOME [--kill-at-bytes=N] [--seeding-wait-ms=N]\n"
               "       [--no-file-locks] [--exclusive-lock-needs-writing] [--no-rename-without-replacing]\n"
               "       [--no-hard-links] [--stop-before-naming=FILE]\n";
        return 2;
    }
    const Brenvik::Testing::File_system_faults faults(std::move(options.faults));
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    std::optional<Brenvik::Testing::File_size_limit> limit;
    if (options.kill_at_bytes)
        limit.emplace(*options.kill_at_bytes, &kill_self);
    try
    {
        start(argv[1], argv[2], options.seeding_wait);
    }
    catch (...)
    {
        std::cerr << describe_startup_error(std::current_exception()).toStdString() << '\n';
        return 1;
    }
    return 0;
}
