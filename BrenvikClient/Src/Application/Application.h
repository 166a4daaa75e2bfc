#pragma once

#include "Application/Singleton.h"
#include "Platform/Credential_store.h"

#include <boost/filesystem/path.hpp>
#include <boost/noncopyable.hpp>

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <utility>

struct Service_provider;
class Translations;
class Form_main;

// The program's process-wide object: start-up and shutdown, the service provider, the lookups
// of its translation tables for the views that hold no provider, and the developer screenshots.
// Reached through Application::instance(); deleted at process exit. GUI thread only.
class Application : public QObject, public Kovra::Singleton<Application>, private boost::noncopyable
{
    Q_OBJECT

public:
    Application();
    ~Application() override;

    // Sets the program up and shows the main window maximised; called once, after the
    // QApplication exists. In the installed layout the user folder is prepared first. Throws
    // std::runtime_error naming the file when the results database is missing or cannot be
    // opened or read (see open_results_database), and lets every other error of the settings,
    // the resources and the main window pass. The settings keep the proxy password in credentials;
    // null means the desktop's Secret Service.
    void initialize(std::unique_ptr<Platform::Credential_store> credentials = nullptr);

    // The lookups of the provider's Translations; without them (before start-up, after shutdown)
    // the source decoded from UTF-8. Never fail.
    QString translate(const char* context, const char* source) const;
    std::pair<QString, QString> translate_athlete_name(const std::pair<std::string, std::string>& name) const;
    // The same service's loading, adding and clearing; throw std::logic_error without it, and the
    // errors of reading and writing the file.
    void load_translation(const boost::filesystem::path& path);
    void load_athlete_name_translation(const boost::filesystem::path& path);
    void add_translation(const boost::filesystem::path& path, const char* source, const QString& translation);
    void add_athlete_name_translation(const boost::filesystem::path& path,
                                      const std::pair<std::string, std::string>& source,
                                      const std::pair<QString, QString>& translation);
    void clear_translations();

    // Developer layout only: copies the active window to the clipboard and, a second later,
    // saves it as the next numbered PNG with a preview (see screenshots_dir).
    void make_screenshot();

    // The folder of the developer screenshots: "Screenshots" beside the charts folder, in the
    // developer layout's build tree. Empty before start-up and after shutdown.
    boost::filesystem::path screenshots_dir() const;
    // The stem of the file name of screenshot n: n with at least two digits ("07", "123").
    static std::wstring screenshot_stem(int n);

public slots:
    // Shutdown: deletes the main window, then the translation loader, the translation tables,
    // the settings, the resources, the database connection, the data source and the service
    // provider, clearing each pointer.
    void on_aboutToQuit();
    // Saves the clipboard image; a failure to write is logged as a warning.
    void save_screenshot();

public:
    Service_provider* context = nullptr; // owned, with the objects it points to
    Form_main* main_form = nullptr;      // owned

private:
    void create_services(std::unique_ptr<Platform::Credential_store> credentials);
    Translations& translations() const;
};
