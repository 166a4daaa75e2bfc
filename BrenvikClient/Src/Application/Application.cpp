/*
 * Builds the program's services at start-up and tears them down at quit, and routes the views'
 * translation lookups and the developer screenshots through them. initialize sets the font and
 * application name, hooks shutdown to aboutToQuit, then lets create_services fill one
 * Service_provider in a fixed order: user folder, settings, results database, resources,
 * translation tables and their loader. Only after that are the window icon, keyboard layout and
 * main window set up. on_aboutToQuit deletes the window before the services and clears each
 * pointer, so the translation helpers fall back to the source text or throw afterwards. A
 * screenshot is copied first and saved by a timer one second later.
 */
#include "Application/Application.h"

#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Results_database.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Application/To_str.h"
#include "Application/Translation_loader.h"
#include "Application/Translations.h"
#include "Application/User_folder.h"
#include "Platform/Keyboard_layout.h"
#include "Platform/Screenshot.h"
#include "view/form/form_main/Form_main.h"

#include <Kovra/SQLite/Database.h>

#include <boost/filesystem/operations.hpp>

#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include <stdexcept>

namespace fs = boost::filesystem;

Application::Application() : QObject(nullptr) {}

Application::~Application() = default;

void Application::initialize(std::unique_ptr<Platform::Credential_store> credentials)
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    QApplication::setFont(font);
    // Qt 5 reads the source texts of tr() as UTF-8 already.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Application::on_aboutToQuit, Qt::UniqueConnection);
    QCoreApplication::setApplicationName(QStringLiteral("Brenvik"));

    // The services must exist before the window icon, the language check and the main window,
    // because each of them reads the provider.
    create_services(std::move(credentials));
    QApplication::setWindowIcon(Resources::application_icon());
    // The keyboard layout is loaded only when the language is Russian and athlete-name translation
    // is switched on.
    if (context->settings->language() == QLatin1String("Russian") &&
        context->settings->translate_athlete_names != 0)
        Platform::load_russian_keyboard_layout();

    main_form = new Form_main(context);
    main_form->showMaximized();
}

void Application::create_services(std::unique_ptr<Platform::Credential_store> credentials)
{
    context = new Service_provider;
    // The user folder is laid out before Settings is constructed from the same program and user
    // data folders.
    prepare_user_folder(make_folder_layout(program_dir(), user_data_dir()));
    context->settings = new Settings(program_dir(), user_data_dir(), std::move(credentials));

    const Settings& settings = *context->settings;
    const fs::path database_path = settings.database_path();
    // seeded is true only outside the developer layout, and only when the data folder holds a
    // regular file with the database's file name.
    const bool seeded =
        !settings.developer_layout && fs::is_regular_file(settings.data_dir() / database_path.filename());
    // The provider takes raw ownership of the data source, and on_aboutToQuit deletes it.
    context->data_source = open_results_database(database_path, seeded).release();
    context->resources = new Resources(context->settings->data_dir(), context->settings->user_dir());
    // The translation tables receive the whole provider, so they are created after the settings,
    // data source and resources are in place.
    context->translations = new Translations(context);
    context->translation_loader =
        new Translation_loader(context->settings->localization_dir(), context->translations);
}

void Application::on_aboutToQuit()
{
    // The main window goes first, while every service it was given still exists.
    delete main_form;
    main_form = nullptr;
    if (!context)
        return;
    delete context->translation_loader;
    context->translation_loader = nullptr;
    delete context->translations;
    context->translations = nullptr;
    delete context->settings;
    context->settings = nullptr;
    delete context->resources;
    context->resources = nullptr;
    if (context->data_source)
        context->data_source->owned_database.reset();
    delete context->data_source;
    context->data_source = nullptr;
    delete context;
    context = nullptr;
}

QString Application::translate(const char* context_name, const char* source) const
{
    // Without the tables the source text is returned as it is. This is how translate behaves
    // before initialize and after shutdown.
    if (!context || !context->translations)
        return QString::fromUtf8(source);
    return context->translations->translate(context_name, source);
}

std::pair<QString, QString>
Application::translate_athlete_name(const std::pair<std::string, std::string>& name) const
{
    if (!context || !context->translations)
        return {QString::fromUtf8(name.first.c_str()), QString::fromUtf8(name.second.c_str())};
    return context->translations->translate_athlete_name(name);
}

Translations& Application::translations() const
{
    if (!context || !context->translations)
        throw std::logic_error("The translation tables exist only while the program runs");
    return *context->translations;
}

void Application::load_translation(const fs::path& path)
{
    translations().load_translation(path);
}

void Application::load_athlete_name_translation(const fs::path& path)
{
    translations().load_athlete_name_translation(path);
}

void Application::add_translation(const fs::path& path, const char* source, const QString& translation)
{
    translations().add_translation(path, source, translation);
}

void Application::add_athlete_name_translation(const fs::path& path,
                                               const std::pair<std::string, std::string>& source,
                                               const std::pair<QString, QString>& translation)
{
    translations().add_athlete_name_translation(path, source, translation);
}

void Application::clear_translations()
{
    translations().clear_translations();
}

fs::path Application::screenshots_dir() const
{
    if (!context || !context->settings)
        return {};
    // For example, a charts folder …/build/Charts gives …/build/Screenshots.
    return context->settings->charts_dir().parent_path() / "Screenshots";
}

std::wstring Application::screenshot_stem(int n)
{
    return Kovra::String::to_str(n, L'0', 2);
}

void Application::make_screenshot()
{
    if (!context || !context->settings || !context->settings->developer_layout)
        return;
    Platform::copy_active_window_to_clipboard();
    // The one-second delay gives the clipboard copy time to finish. Using this as the context
    // drops the timer if the Application is gone before it fires.
    QTimer::singleShot(1000, this, &Application::save_screenshot);
}

void Application::save_screenshot()
{
    if (!context || !context->settings)
        return;
    try
    {
        // screenshot_stem is passed so that Platform names the file, and the clipboard image is
        // read only now, after the delay.
        Platform::save_screenshot(screenshots_dir(), &screenshot_stem,
                                  QApplication::clipboard()->image(QClipboard::Clipboard));
    }
    catch (const std::exception& error)
    {
        qWarning("The screenshot was not saved: %s", error.what());
    }
}
