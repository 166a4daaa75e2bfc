#pragma once

// The least program context of the cell builders: settings and resources on a temporary
// folder, with one flag folder ("DEU" for the nation code "GER").

#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Platform/Memory_credential_store.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

class Cells_context
{
public:
    Cells_context()
    {
        const QString root = folder.path();
        QDir(root).mkpath("user/Brenvik");
        QDir(root).mkpath("data/Flags/DEU");
        QFile nations(root + "/user/Brenvik/Nations.xml");
        nations.open(QIODevice::WriteOnly);
        nations.write("<Nations><Nation IbuCode3=\"GER\" IsoCode3=\"DEU\"/></Nations>");
        nations.close();
        QImage flag(16, 16, QImage::Format_ARGB32);
        flag.fill(Qt::red);
        flag.save(root + "/data/Flags/DEU/16.png");
        const boost::filesystem::path base = root.toStdString();
        settings = std::make_unique<Settings>(base / "bin", base / "user",
                                              std::make_unique<Platform::Memory_credential_store>());
        resources = std::make_unique<Resources>(base / "data", base / "user" / "Brenvik");
        provider.settings = settings.get();
        provider.resources = resources.get();
    }

    Service_provider* context() { return &provider; }

private:
    QTemporaryDir folder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Resources> resources;
    Service_provider provider;
};
