// Installs one update package the way the update dialog does, for the tests that kill the
// installation part way:
//     brenvik_install_package ROOT PACKAGE [KILL_AT]
// ROOT holds the program folder "program" and the user's data folder "data" (with the options,
// the nation codes, the translations and the results database in "data/Brenvik"). With KILL_AT
// = k > 0 the process kills itself with SIGKILL in place of the installation's k-th change to a
// file (see File_change_trap.h). Exit status: 0 installed, 1 the installation failed, 2 usage.
#include "File_change_trap.h"

#include "Application/Compiled_images.h"
#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Results_database.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Application/Translations.h"
#include "Platform/Memory_credential_store.h"
#include "Update/Package_installer.h"

#include <QGuiApplication>
#include <QHash>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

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

void install(const fs::path& root, const fs::path& package, long long kill_at)
{
    Compiled_images images;
    Settings settings(root / "program", root / "data", std::make_unique<Platform::Memory_credential_store>());
    const std::unique_ptr<Data_source> data_source = open_results_database(settings.database_path(), false);
    Resources resources(settings.data_dir(), settings.user_dir());
    Service_provider services;
    services.settings = &settings;
    services.data_source = data_source.get();
    services.resources = &resources;
    Translations translations(&services);
    services.translations = &translations;
    kill_before_file_change(kill_at);
    Update::install_update_package(package, services);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
    {
        std::cerr << "usage: brenvik_install_package ROOT PACKAGE [KILL_AT]\n";
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path package = argv[2];
    const long long kill_at = argc == 4 ? std::atoll(argv[3]) : 0;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qSetGlobalQHashSeed(0); // the XML files' attributes in the same order on every run
    QGuiApplication application(argc, argv);
    try
    {
        install(root, package, kill_at);
    }
    catch (const std::exception& error)
    {
        std::cerr << "brenvik_install_package: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
