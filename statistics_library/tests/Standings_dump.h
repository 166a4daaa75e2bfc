#pragma once

// Every field of season standings as text, so that two standings compare as strings and a difference
// shows where it is.

#include <BrenvikLib/Season_statistics.h>

#include <sstream>
#include <string>
#include <vector>

namespace Standings_dump
{

// The score types 1 to 7.
constexpr int last_score_type_id = 7;

inline void put_person(std::ostream& out, const Person& person)
{
    out << "person=" << person.id << ',' << person.ibu_id << ',' << person.given_name << ','
        << person.family_name << ',' << person.gender.id << ',' << person.nation.id << ','
        << person.short_story.toStdString() << ' ';
}

inline void put_nation(std::ostream& out, const Nation& nation)
{
    out << "nation=" << nation.id << ',' << nation.code.toStdString() << ',' << nation.name << ' ';
}

inline void put_ranks(std::ostream& out, const Ranks_statistics& statistics)
{
    out << "ranks=";
    for (const auto& entry : statistics.entries())
        out << (entry.rank ? std::to_string(*entry.rank) : "-") << '/' << entry.in_points_area << '/'
            << entry.competition_id << '/' << entry.count << ' ';
}

inline void put_shooting(std::ostream& out, const Shooting_statistics& shooting)
{
    out << "shooting=";
    for (const int position : {1, 2, 4})
        out << shooting.counter(position).hit_count() << '/' << shooting.counter(position).miss_count()
            << ' ';
}

inline void put_race(std::ostream& out, const Season_race& race)
{
    out << "   race ranks=";
    for (int i = 0; i < race.ranks_count(); ++i)
        out << race.rank(i) << ',';
    out << " points=";
    for (int score_type_id = 1; score_type_id <= last_score_type_id; ++score_type_id)
        if (const auto pair = race.points(score_type_id))
            out << score_type_id << ':' << pair->first << '/' << pair->second << ' ';
    out << "nc=";
    for (const auto& athlete : race.nc_athletes())
        out << athlete.get<0>().id << '/' << athlete.get<1>() << '/' << athlete.get<2>() << ' ';
    out << '\n';
}

inline void put_total(std::ostream& out, const Season_total& total)
{
    out << "  total ";
    put_ranks(out, total.ranks_statistics);
    put_shooting(out, total.shooting);
    out << "points=";
    for (int score_type_id = 1; score_type_id <= last_score_type_id; ++score_type_id)
        if (const auto pair = total.points(score_type_id))
            out << score_type_id << ':' << pair->first << '/' << pair->second << ' ';
    std::vector<std::pair<Person, int>> nc_athletes;
    total.get_nc_athletes(&nc_athletes);
    out << "nc=";
    for (const auto& athlete : nc_athletes)
        out << athlete.first.id << '/' << athlete.second << ' ';
    out << '\n';
}

inline void put_races(std::ostream& out, const char* name, const std::vector<Race>& races)
{
    out << name << ':';
    for (const auto& race : races)
        out << ' ' << race.id;
    out << '\n';
}

inline void put_rows(std::ostream& out, const std::vector<Season_athlete>& rows)
{
    for (const auto& row : rows)
    {
        out << " athlete ";
        put_person(out, row.person);
        put_nation(out, row.nation);
        out << '\n';
        for (const auto& race : row.races)
            put_race(out, race);
        put_total(out, row.total);
    }
}

inline void put_rows(std::ostream& out, const std::vector<Season_nation>& rows)
{
    for (const auto& row : rows)
    {
        out << " nation ";
        put_nation(out, row.nation);
        out << '\n';
        for (const auto& race : row.races)
            put_race(out, race);
        put_total(out, row.total);
    }
}

inline std::string dump(const Season_statistics& statistics)
{
    std::ostringstream out;
    put_races(out, "men's races", statistics.men_races);
    put_rows(out, statistics.men_athletes);
    put_rows(out, statistics.men_nations);
    put_races(out, "women's races", statistics.women_races);
    put_rows(out, statistics.women_athletes);
    put_rows(out, statistics.women_nations);
    return out.str();
}

} // namespace Standings_dump
