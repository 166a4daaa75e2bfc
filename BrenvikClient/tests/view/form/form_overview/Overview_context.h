/*
 * Gives tests a Service_provider over a temporary folder and a fixture database filled with the
 * same season. The constructor creates the user/Brenvik and data folders with an empty
 * Nations.xml, then builds Settings with an in-memory credential store and Resources over them.
 * The Data_source is opened only on the first context() call, so rows added to fixture before that
 * call are in it.
 */
#pragma once

// A program context over a small World Cup season 2014: men's and women's sprints, a men's relay
// and a mixed relay, two nations with two athletes each, and a status result.

#include "Application/Compiled_images.h"
#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Platform/Memory_credential_store.h"

#include <Brenvik/Testing/Fixture_database.h>
#include <BrenvikLib/Ids.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class Overview_context
{
public:
    Overview_context()
    {
        namespace Ids = BrenvikLib;
        const QString root = folder.path();
        QDir(root).mkpath("user/Brenvik");
        QDir(root).mkpath("data");
        // An empty <Nations/> document is written before Resources is constructed over the user
        // folder.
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

        const int nor = fixture.default_nation_id();
        const int ger = fixture.add_nation("GER", "Germany");
        const int nor_team = fixture.add_team("Norway", nor);
        const int ger_team = fixture.add_team("Germany", ger);
        const int men[] = {fixture.add_athlete("Ole", "Aasen", nor), fixture.add_athlete("Jan", "Berg", ger)};
        const int women[] = {fixture.add_athlete("Kari", "Dahl", nor, Ids::Gender_id::women),
                             fixture.add_athlete("Eva", "Engel", ger, Ids::Gender_id::women)};

        Brenvik::Testing::Event_row first;
        first.date = boost::gregorian::date(2013, 12, 1);
        Brenvik::Testing::Event_row second;
        second.date = boost::gregorian::date(2014, 1, 10);
        const int events[] = {fixture.add_event(first), fixture.add_event(second)};

        const auto race = [&](int event, int competition, int gender)
        {
            Brenvik::Testing::Race_row row;
            row.event_id = event;
            row.competition_id = competition;
            row.gender_id = gender;
            return fixture.add_race(row);
        };
        const auto entry = [&](int race_id, int athlete, int rank, boost::optional<int> team = boost::none)
        {
            Brenvik::Testing::Entry_row row;
            row.race_id = race_id;
            row.athlete_id = athlete;
            row.rank = rank;
            row.team_id = team;
            row.finish_time = boost::posix_time::seconds(1500 + rank);
            Brenvik::Testing::Loop_row loop;
            loop.loop_time = row.finish_time;
            loop.misses = rank % 3;
            fixture.add_loop(fixture.add_entry(row), loop);
        };
        const int men_sprint = race(events[0], Ids::Competition_id::sprint, Ids::Gender_id::men);
        entry(men_sprint, men[0], 1);
        entry(men_sprint, men[1], Ids::Status_rank::dns);
        const int women_sprint = race(events[0], Ids::Competition_id::sprint, Ids::Gender_id::women);
        entry(women_sprint, women[0], 2);
        entry(women_sprint, women[1], 1);
        const int relay = race(events[1], Ids::Competition_id::relay, Ids::Gender_id::men);
        entry(relay, men[0], 1, nor_team);
        entry(relay, men[1], 2, ger_team);
        const int mixed = race(events[1], Ids::Competition_id::mixed_relay, Ids::Gender_id::mixed);
        for (int i = 0; i < 2; ++i)
        {
            entry(mixed, men[i], i + 1, i == 0 ? nor_team : ger_team);
            entry(mixed, women[i], i + 1, i == 0 ? nor_team : ger_team);
        }
    }

    // The first call opens the Data_source on the fixture's file, and later calls return the same
    // provider without reopening it.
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
    // Members are destroyed in reverse order, so provider, data_source, resources and settings go
    // before folder removes the temporary directory.
    Compiled_images images;
    QTemporaryDir folder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Data_source> data_source;
    Service_provider provider;
};
