#include "Bench_program.h"

#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Settings.h"
#include "Application/Translation_loader.h"
#include "Application/Translations.h"
#include "Platform/Memory_credential_store.h"

#include <Kovra/SQLite/Database.h>

#include <boost/filesystem/fstream.hpp>
#include <boost/filesystem/operations.hpp>

#include <QString>

#include <stdexcept>

namespace fs = boost::filesystem;

namespace
{
QtMessageHandler next_handler = nullptr;

void drop_offscreen_notes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (next_handler)
        next_handler(type, context, message);
}
} // namespace

void quiet_offscreen_notes()
{
    next_handler = qInstallMessageHandler(&drop_offscreen_notes);
}

Bench_program::Bench_program(const fs::path& database, const fs::path& data_dir)
{
    if (!folder_.isValid())
        throw std::runtime_error("No temporary folder for the settings.");
    const fs::path root = folder_.path().toStdString();
    const fs::path user_dir = root / "user" / "Brenvik";
    fs::create_directories(user_dir);
    if (fs::is_regular_file(data_dir / "Nations.xml"))
        fs::copy_file(data_dir / "Nations.xml", user_dir / "Nations.xml");
    else
        fs::ofstream(user_dir / "Nations.xml") << "<Nations/>";

    settings_ = std::make_unique<Settings>(root / "bin", root / "user",
                                           std::make_unique<Platform::Memory_credential_store>());
    resources_ = std::make_unique<Resources>(data_dir, user_dir);
    data_source_ = std::make_unique<Data_source>(database);
    translations_ = std::make_unique<Translations>(&provider_);
    loader_ = std::make_unique<Translation_loader>(data_dir / "Localization", translations_.get());
    provider_.settings = settings_.get();
    provider_.resources = resources_.get();
    provider_.data_source = data_source_.get();
    provider_.translation_loader = loader_.get();
    provider_.translations = translations_.get();
}

Bench_program::~Bench_program()
{
    // The connection closes before the data source goes, as at the program's shutdown.
    data_source_->owned_database.reset();
}
