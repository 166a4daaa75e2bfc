#pragma once

// The results the page tests browse: two seasons of one athlete and her nation.
//
//   season 2013, World Cup "Oberhof":    pursuit at 10:15 (Anna 2nd), mixed relay at 14:00 (team
//                                        Norway 3rd: Anna, Per)
//   season 2014, World Cup "Ruhpolding": sprint of 3 loops at 10:15 (Anna 1st, misses 1 prone,
//                                        0 standing, none on the last loop; Lena DNF),
//                                        relay at 14:00 (team Norway 1st with Anna, team Germany 2nd
//                                        with Lena)
//   season 2014, European Cup "Ridnaun": individual (Anna DSQ)
//
// Anna Berg (Norway) is born on 10 March 1990; Lena Vogt (Germany) has no birth date.

#include <Brenvik/Testing/Fixture_database.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <initializer_list>

struct Results_fixture
{
    explicit Results_fixture(Brenvik::Testing::Fixture_database& db)
    {
        using Brenvik::Testing::Athlete_row;
        using Brenvik::Testing::Entry_row;
        using Brenvik::Testing::Event_row;
        using Brenvik::Testing::Loop_row;
        using Brenvik::Testing::Race_row;
        norway = db.default_nation_id();
        germany = db.add_nation("GER", "Germany");

        Athlete_row anna_row;
        anna_row.given_name = "Anna";
        anna_row.family_name = "Berg";
        anna_row.gender_id = 2;
        anna_row.nation_id = norway;
        anna_row.birthdate = boost::gregorian::date(1990, 3, 10);
        anna = db.add_athlete(anna_row);
        Athlete_row lena_row = anna_row;
        lena_row.given_name = "Lena";
        lena_row.family_name = "Vogt";
        lena_row.nation_id = germany;
        lena_row.birthdate = boost::none;
        lena = db.add_athlete(lena_row);
        per = db.add_athlete("Per", "Lie", norway, 1);
        const int team_norway = db.add_team("Norway", norway);
        const int team_germany = db.add_team("Germany", germany);

        Event_row event_row;
        event_row.season = 2013;
        event_row.date = boost::gregorian::date(2013, 1, 5);
        event_row.name = "Oberhof";
        oberhof = db.add_event(event_row);
        event_row.season = 2014;
        event_row.date = boost::gregorian::date(2014, 1, 12);
        event_row.name = "Ruhpolding";
        event_row.place_id = db.add_place("Ruhpolding", germany);
        ruhpolding = db.add_event(event_row);
        event_row.level_id = 5;
        event_row.date = boost::gregorian::date(2014, 2, 1);
        event_row.name = "Ridnaun";
        ridnaun = db.add_event(event_row);

        pursuit = add_race(db, oberhof, 3, 2);
        mixed_relay = add_race(
            db, oberhof, 6, 3,
            boost::posix_time::ptime(boost::gregorian::date(2013, 1, 5), boost::posix_time::hours(14)));
        sprint = add_race(db, ruhpolding, 2, 2);
        relay = add_race(
            db, ruhpolding, 5, 2,
            boost::posix_time::ptime(boost::gregorian::date(2014, 1, 12), boost::posix_time::hours(14)));
        individual = add_race(db, ridnaun, 1, 2);

        add_entry(db, pursuit, anna, boost::none, 2);
        add_entry(db, mixed_relay, anna, team_norway, 3);
        add_entry(db, mixed_relay, per, team_norway, 3);
        const int anna_sprint = add_entry(db, sprint, anna, boost::none, 1, false);
        int number = 1;
        for (const boost::optional<int> misses :
             {boost::optional<int>(1), boost::optional<int>(0), boost::optional<int>()})
        {
            Loop_row loop;
            loop.number = number++;
            loop.misses = misses;
            db.add_loop(anna_sprint, loop);
        }
        add_entry(db, sprint, lena, boost::none, 1004);
        add_entry(db, relay, anna, team_norway, 1);
        add_entry(db, relay, lena, team_germany, 2);
        add_entry(db, individual, anna, boost::none, 1002);
    }

    // Without a time the race starts on the event's day at 10:15.
    static int add_race(Brenvik::Testing::Fixture_database& db, int event, int competition, int gender,
                        boost::posix_time::ptime time = boost::posix_time::ptime())
    {
        Brenvik::Testing::Race_row race;
        race.date_time = time;
        race.event_id = event;
        race.competition_id = competition;
        race.gender_id = gender;
        return db.add_race(race);
    }

    // An athlete's races are those with loops of hers: the entry gets one loop without shooting
    // figures unless the caller adds its loops.
    static int add_entry(Brenvik::Testing::Fixture_database& db, int race, int athlete,
                         boost::optional<int> team, int rank, bool with_loop = true)
    {
        Brenvik::Testing::Entry_row entry;
        entry.race_id = race;
        entry.athlete_id = athlete;
        entry.team_id = team;
        entry.rank = rank;
        entry.finish_time = boost::posix_time::seconds(1500);
        const int id = db.add_entry(entry);
        if (with_loop)
            db.add_loop(id, Brenvik::Testing::Loop_row());
        return id;
    }

    int norway = 0, germany = 0;
    int anna = 0, lena = 0, per = 0;
    int oberhof = 0, ruhpolding = 0, ridnaun = 0;
    int pursuit = 0, mixed_relay = 0, sprint = 0, relay = 0, individual = 0;
};
