// Times the installation of update packages that hold only nation or translation commands, many of
// them, as a hostile server may send (100,000 AddNation commands are 4 MB of commands, 0.5 MB zipped),
// each on fresh files: the program's nation codes and empty place-name and athlete-name tables.
// Usage: brenvik_package_bench [COUNT...] (default 1000 10000 100000). An athlete-name package holds
// at most 50,000 commands (a larger count stands for 50,000), as its command file may not be larger.

#include "Application/Compiled_images.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Application/Translations.h"
#include "Platform/Memory_credential_store.h"
#include "Update/Package_installer.h"

#include <boost/filesystem/fstream.hpp>
#include <boost/filesystem/operations.hpp>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = boost::filesystem;

namespace
{

// Writes n in base 36, least significant digit first: 0 gives "AAA", and 37 gives "BBA" (37 % 36 =
// 1, 37 / 36 % 36 = 1, 37 / 1296 % 36 = 0). Codes repeat every 46,656 values, so a count above
// that yields duplicate codes.
std::string nation_code(int n)
{
    const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    return {digits[n % 36], digits[n / 36 % 36], digits[n / 1296 % 36]};
}

// One command type: the name printed in the table, the count cap applied in `main`, and a
// generator of the n-th command.
struct Kind
{
    const char* name;
    int most; // commands a command file can hold
    std::function<std::string(int)> command;
};

const Kind kinds[] = {
    {"AddNation", 100000,
     [](int n)
     {
         const std::string code = nation_code(n);
         return "<AddNation IsoCode3=\"" + code + "\" IbuCode3=\"" + code + "\"/>";
     }},
    {"AddTranslation", 100000,
     [](int n)
     {
         return "<AddTranslation Filename=\"Place_name_ru.xml\" Source=\"" + std::to_string(n) +
                "\" Translation=\"x" + std::to_string(n) + "\"/>";
     }},
    {"AddAthleteNameTranslation", 50000,
     [](int n)
     {
         // Source given names repeat every 40,000 values of n, so a 50,000-command package holds
         // 10,000 repeated source names, each with a different translation.
         return "<AddAthleteNameTranslation Filename=\"Athlete_name_ru.xml\" SourceFamilyName=\"F\" "
                "SourceGivenName=\"" +
                std::to_string(n % 40000) + "\" TranslationFamilyName=\"f\" TranslationGivenName=\"" +
                std::to_string(n) + "\"/>";
     }},
};

// Creates missing parent folders, then writes the text in binary mode so it is not altered.
void write_file(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    fs::ofstream(path, std::ios::binary) << text;
}

void write_package(const fs::path& path, const std::string& stem, const std::string& commands)
{
    fs::create_directories(path.parent_path());
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        throw std::runtime_error("cannot make " + path.string());
    // With a free flag of 0, libzip does not take ownership of the buffer and reads it only at
    // `zip_close`. `commands` must therefore stay alive until the archive is closed.
    zip_source_t* source = zip_source_buffer(archive, commands.data(), commands.size(), 0);
    const bool added =
        source && zip_file_add(archive, (stem + ".xml").c_str(), source, ZIP_FL_ENC_UTF_8) >= 0;
    // The archive owns the source only after a successful add; otherwise the source is freed here.
    if (!added)
        zip_source_free(source);
    if (!added || zip_close(archive) != 0)
    {
        // After a failed add or close, the archive is discarded so no partial file is written.
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The milliseconds one installation of the package takes on fresh files.
double install_ms(const std::string& commands)
{
    // The folder and everything in it are removed when `folder` goes out of scope, so each
    // installation starts from fresh files.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("No temporary folder.");
    const fs::path root = folder.path().toStdString();
    const fs::path user_dir = root / "user" / "Brenvik";
    // One nation and empty translation tables, so every count begins from the same state.
    write_file(user_dir / "Nations.xml",
               "<Nations>\n <Nation IbuCode3=\"GER\" IsoCode3=\"DEU\"/>\n</Nations>\n");
    write_file(user_dir / "Localization" / "Place_name_ru.xml", "<Table/>");
    write_file(user_dir / "Localization" / "Athlete_name_ru.xml", "<Table/>");
    write_package(root / "work" / "package.zip", "package", "<Commands>" + commands + "</Commands>");

    // The credentials are held in memory only. Services are wired by pointer and must outlive the
    // installation.
    Settings settings(root / "bin", root / "user", std::make_unique<Platform::Memory_credential_store>());
    Resources resources(settings.data_dir(), settings.user_dir());
    Service_provider services;
    services.settings = &settings;
    services.resources = &resources;
    Translations translations(&services);
    services.translations = &translations;

    // Only the installation is timed; writing the files and the package above is not.
    const auto start = std::chrono::steady_clock::now();
    Update::install_update_package(root / "work" / "package.zip", services);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> counts;
    for (int argument = 1; argument < argc; ++argument)
        counts.push_back(std::atoi(argv[argument]));
    if (counts.empty())
        counts = {1000, 10000, 100000};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is given only the program name, so the COUNT arguments are not read as Qt options.
    int qt_argc = 1;
    QGuiApplication application(qt_argc, argv);
    const Compiled_images images;
    std::printf("%-26s %9s %12s %14s\n", "package of", "commands", "install ms", "us a command");
    try
    {
        for (const Kind& kind : kinds)
            for (const int asked : counts)
            {
                // The count is capped per command type: asking for 100,000 athlete-name commands
                // installs 50,000.
                const int count = std::min(asked, kind.most);
                if (count <= 0)
                    continue;
                std::string commands;
                for (int n = 0; n < count; ++n)
                    commands += kind.command(n);
                const double ms = install_ms(commands);
                // Microseconds per command are 1000 × ms / count: 250 ms over 10,000 commands
                // gives 25.
                std::printf("%-26s %9d %12.1f %14.2f\n", kind.name, count, ms, 1000.0 * ms / count);
                // Flushing prints each row as soon as it is measured, before the next, possibly
                // long, installation starts.
                std::fflush(stdout);
            }
    }
    catch (const std::exception& error)
    {
        std::cerr << "brenvik_package_bench: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
