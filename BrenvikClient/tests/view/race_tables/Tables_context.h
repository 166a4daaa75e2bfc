#pragma once

// The least program context of the race tables: settings and resources on a temporary folder
// (default nation "RUS"), and the compiled-in images.

#include "Application/Compiled_images.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Platform/Memory_credential_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class Tables_context
{
public:
    Tables_context()
    {
        const QString root = folder.path();
        QDir(root).mkpath("user/Brenvik");
        QDir(root).mkpath("data");
        QFile nations(root + "/user/Brenvik/Nations.xml");
        nations.open(QIODevice::WriteOnly);
        nations.write("<Nations/>");
        nations.close();
        const boost::filesystem::path base = root.toStdString();
        settings = std::make_unique<Settings>(base / "bin", base / "user",
                                              std::make_unique<Platform::Memory_credential_store>());
        resources = std::make_unique<Resources>(base / "data", base / "user" / "Brenvik");
        provider.settings = settings.get();
        provider.resources = resources.get();
    }

    Service_provider* context() { return &provider; }
    Settings& options() { return *settings; }

private:
    Compiled_images images;
    QTemporaryDir folder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Resources> resources;
    Service_provider provider;
};
