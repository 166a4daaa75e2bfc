#include "Running_program.h"

#include "Application/Application.h"
#include "Platform/Memory_credential_store.h"

#include <boost/filesystem/operations.hpp>

#include <QFile>

#include <fstream>
#include <stdexcept>

namespace
{

const char data_home_variable[] = "XDG_DATA_HOME";

} // namespace

Running_program::Running_program(const std::string& options, const std::string& database)
    : previous_data_home(qgetenv(data_home_variable)),
      had_data_home(qEnvironmentVariableIsSet(data_home_variable))
{
    if (!data_home.isValid())
        throw std::runtime_error("no temporary folder for the user's data");
    qputenv(data_home_variable, QFile::encodeName(data_home.path()));
    if (!options.empty() || !database.empty())
        boost::filesystem::create_directories(user_dir());
    if (!options.empty())
        std::ofstream((user_dir() / "Options.xml").string(), std::ios::binary) << options;
    if (!database.empty())
        boost::filesystem::copy_file(database, user_dir() / "Brenvik.db");
    previous_presenter = set_slot_error_presenter([this](QWidget*, const QString& text) { errors << text; });
    try
    {
        Application::instance()->initialize(std::make_unique<Platform::Memory_credential_store>());
    }
    catch (...)
    {
        stop();
        throw;
    }
}

Running_program::~Running_program()
{
    stop();
}

void Running_program::stop() noexcept
{
    Application::instance()->on_aboutToQuit();
    set_slot_error_presenter(previous_presenter);
    if (had_data_home)
        qputenv(data_home_variable, previous_data_home);
    else
        qunsetenv(data_home_variable);
}

Form_main& Running_program::window() const
{
    return *Application::instance()->main_form;
}

Service_provider& Running_program::context() const
{
    return *Application::instance()->context;
}

boost::filesystem::path Running_program::user_dir() const
{
    return boost::filesystem::path(QFile::encodeName(data_home.path()).toStdString()) / "Brenvik";
}
