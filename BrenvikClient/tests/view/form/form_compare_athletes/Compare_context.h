#pragma once

// A program context over a small results database: settings and resources on a temporary
// folder, and the data source opened on the fixture's file when first asked for. Rows added to
// the fixture before that are what the dialogs read.

#include "Application/Compiled_images.h"
#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Platform/Memory_credential_store.h"

#include <Brenvik/Testing/Fixture_database.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

class Compare_context
{
public:
    Compare_context()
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

    // One event of each season, at the fixture's default place.
    void add_seasons(std::initializer_list<int> seasons)
    {
        for (int season : seasons)
        {
            Brenvik::Testing::Event_row event;
            event.season = season;
            event.date = boost::gregorian::date(season, 1, 10);
            fixture.add_event(event);
        }
    }

    // A nation with one team.
    int add_team_nation(const std::string& code, const std::string& name)
    {
        const int id = fixture.add_nation(code, name);
        fixture.add_team(name, id);
        return id;
    }

    Service_provider* context()
    {
        if (!data_source)
        {
            data_source = std::make_unique<Data_source>(fixture.path());
            provider.data_source = data_source.get();
        }
        return &provider;
    }

    Brenvik::Testing::Fixture_database fixture;

private:
    Compiled_images images;
    QTemporaryDir folder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Data_source> data_source;
    Service_provider provider;
};
