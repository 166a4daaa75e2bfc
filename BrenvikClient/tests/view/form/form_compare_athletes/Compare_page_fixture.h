#pragma once

#include "Program_context.h"
#include "Recording_host.h"

#include "view/form/form_compare_athletes/Form_compare_athletes.h"

#include <BrenvikLib/Ids.h>

#include <memory>
#include <string>
#include <vector>

// Three men (Alpha, Beta, Gamma) and two sprints: in the first Beta is 2nd, Gamma DNF and Alpha
// has no result; in the second Alpha 1st, Beta DNS, Gamma 3rd. The page compares all three with
// "at least one started".
class Compare_page_fixture
{
public:
    Compare_page_fixture()
    {
        auto& fixture = environment.database;
        const int nation = fixture.default_nation_id();
        athletes = {person(fixture.add_athlete("Ole", "Gamma", nation, 1), "Ole", "Gamma"),
                    person(fixture.add_athlete("Tarjei", "Alpha", nation, 1), "Tarjei", "Alpha"),
                    person(fixture.add_athlete("Emil", "Beta", nation, 1), "Emil", "Beta")};
        const int event = fixture.add_event();
        const int first = race(event, boost::posix_time::hours(10));
        entry(first, athletes[2].id, 2);
        entry(first, athletes[0].id, 1004);
        const int second = race(event, boost::posix_time::hours(14));
        entry(second, athletes[1].id, 1);
        entry(second, athletes[2].id, 1005);
        entry(second, athletes[0].id, 3);
    }

    // As many sprints again, one a day from 1 February 2014, in each of which Gamma is ranked.
    void add_sprints(int count)
    {
        const int event = environment.database.add_event();
        for (int day = 0; day < count; ++day)
        {
            const int sprint = race(event, boost::posix_time::hours(24 * (22 + day) + 10));
            entry(sprint, athletes[0].id, day + 1);
        }
    }

    std::unique_ptr<Form_compare_athletes> make_page(std::vector<Person> compared)
    {
        return std::make_unique<Form_compare_athletes>(nullptr, &host, environment.context(), compared,
                                                       Race_filter(), boost::none, -1);
    }

    Program_context environment;
    Recording_host host;
    std::vector<Person> athletes; // Gamma, Alpha, Beta

private:
    Person person(int id, const std::string& given, const std::string& family)
    {
        Person result;
        result.id = id;
        result.given_name = given;
        result.family_name = family;
        result.gender.id = 1;
        return result;
    }

    int race(int event, boost::posix_time::time_duration start)
    {
        Brenvik::Testing::Race_row row;
        row.event_id = event;
        row.date_time = boost::posix_time::ptime(boost::gregorian::date(2014, 1, 10), start);
        return environment.database.add_race(row);
    }

    void entry(int race_id, int athlete, int rank)
    {
        Brenvik::Testing::Entry_row row;
        row.race_id = race_id;
        row.athlete_id = athlete;
        row.rank = rank;
        const int id = environment.database.add_entry(row);
        Brenvik::Testing::Loop_row loop;
        loop.loop_time = boost::posix_time::minutes(8) + boost::posix_time::seconds(rank % 100);
        loop.course_time = loop.loop_time;
        loop.misses = rank % 3;
        environment.database.add_loop(id, loop);
    }
};
