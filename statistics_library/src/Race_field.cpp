#include "Race_field.h"

#include "Race_analysis_totals.h"
#include "Race_details_rows.h"
#include "Result_sql.h"

#include <BrenvikLib/Busy_timeout.h>
#include <Kovra/SQLite/Hardening.h>
#include <Kovra/SQLite/SQLite.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <map>
#include <thread>

namespace Brenvik
{

namespace
{

std::unordered_set<int> read_ids(Kovra::SQLite::Database& database, const char* sql)
{
    Kovra::SQLite::Statement statement(database, sql);
    std::unordered_set<int> ids;
    Kovra::SQLite::Step step(statement);
    while (step())
    {
        int id = 0;
        read_int(statement, 0, &id);
        ids.insert(id);
    }
    return ids;
}

// Columns of the course times statement.
enum Column
{
    race_id,
    entry_id,
    athlete_id,
    nation_id,
    team_id,
    loop_number,
    course_time
};

// An entry while its loops are read; entries that are not listed are kept only to skip their loops.
struct Read_entry
{
    Field_entry entry;
    std::vector<int> numbers; // of its loops
    bool listed = false;
    bool course_missing = false;
};

Read_entry read_entry(Kovra::SQLite::Statement& statement, const Listed_ids& listed)
{
    Read_entry read;
    int nation = 0;
    boost::optional<int> team;
    read_int(statement, entry_id, &read.entry.entry_id);
    read_int(statement, athlete_id, &read.entry.athlete_id);
    read_int(statement, nation_id, &nation);
    Kovra::SQLite::read_value(statement, team_id, &team);
    read.listed = listed.is_listed(read.entry.athlete_id, nation);
    read.entry.team_id = listed.team(team);
    read.entry.leg = -1;
    read.entry.course_total = boost::posix_time::time_duration(0, 0, 0);
    return read;
}

// A loop row: the first loop of a team member sets its leg, a missing course time empties the total.
void add_loop(Kovra::SQLite::Statement& statement, Read_entry& read)
{
    Field_entry& entry = read.entry;
    int number = 0;
    read_int(statement, loop_number, &number);
    read.numbers.push_back(number);
    if (entry.in_team() && (entry.leg < 0 || number < entry.leg))
        entry.leg = number;
    Optional_time time;
    Kovra::SQLite::read_value(statement, course_time, &time);
    if (read.course_missing)
        return;
    if (time)
        *entry.course_total += *time;
    else
    {
        read.course_missing = true;
        entry.course_total.reset();
    }
}

// Joins the threads at the end of a scope, also when starting one of them failed.
class Join_all
{
public:
    explicit Join_all(std::vector<std::thread>* threads) : threads_(threads) {}
    ~Join_all()
    {
        for (std::thread& thread : *threads_)
            thread.join();
    }
    Join_all(const Join_all&) = delete;
    Join_all& operator=(const Join_all&) = delete;

private:
    std::vector<std::thread>* threads_;
};

} // namespace

Listed_ids::Listed_ids(Kovra::SQLite::Database& database)
    : athletes_(read_ids(database, Result_sql::listed_athletes)),
      nations_(read_ids(database, Result_sql::nation_ids)), teams_(read_ids(database, Result_sql::team_ids))
{
}

bool Listed_ids::is_listed(int athlete_id, int nation_id) const
{
    return athletes_.count(athlete_id) != 0 && nations_.count(nation_id) != 0;
}

boost::optional<int> Listed_ids::team(const boost::optional<int>& team_id) const
{
    if (team_id && teams_.count(*team_id) != 0)
        return team_id;
    return boost::none;
}

namespace
{

// The missing loops of the listed entries of one race, ranking by ranking: the entries without a team,
// and the members of each leg. An entry that lacks a loop has no course total.
void set_missing_loops(const std::vector<Read_entry*>& entries)
{
    std::map<std::pair<bool, int>, std::vector<Read_entry*>> rankings;
    for (Read_entry* read : entries)
        rankings[{read->entry.in_team(), read->entry.leg}].push_back(read);
    for (const auto& ranking : rankings)
    {
        std::vector<std::vector<int>> numbers;
        for (const Read_entry* read : ranking.second)
            numbers.push_back(read->numbers);
        std::vector<std::vector<int>> missing = missing_loop_numbers(std::move(numbers));
        for (std::size_t i = 0; i < missing.size(); ++i)
            if (!missing[i].empty())
            {
                Field_entry& entry = ranking.second[i]->entry;
                entry.missing_loops = std::move(missing[i]);
                entry.course_total.reset();
            }
    }
}

// The fields of the races as one statement on `database` reads them.
std::unordered_map<int, Field> read_fields_on(Kovra::SQLite::Database& database,
                                              const std::vector<int>& race_ids, const Listed_ids& listed)
{
    std::unordered_map<int, std::vector<Read_entry>> races;
    // Where each entry is: its race's list and its place in it. The loops of one entry usually come
    // together, so the entry is looked up only when the entry id changes.
    std::unordered_map<int, std::pair<std::vector<Read_entry>*, std::size_t>> entries;
    Kovra::SQLite::Statement statement(database, Result_sql::races_course_times(race_ids));
    Kovra::SQLite::Step step(statement);
    Read_entry* current = nullptr;
    while (step())
    {
        int id = 0;
        read_int(statement, entry_id, &id);
        if (!current || current->entry.entry_id != id)
        {
            const auto found = entries.find(id);
            if (found == entries.end())
            {
                int race = 0;
                read_int(statement, race_id, &race);
                std::vector<Read_entry>& list = races[race];
                list.push_back(read_entry(statement, listed));
                entries.emplace(id, std::make_pair(&list, list.size() - 1));
                current = &list.back();
            }
            else
                current = &(*found->second.first)[found->second.second];
        }
        add_loop(statement, *current);
    }

    std::unordered_map<int, Field> fields;
    for (auto& race : races)
    {
        std::vector<Read_entry*> listed_entries;
        for (Read_entry& read : race.second)
            if (read.listed)
                listed_entries.push_back(&read);
        set_missing_loops(listed_entries);
        Field& field = fields[race.first];
        for (const Read_entry* read : listed_entries)
            field.push_back(std::move(read->entry));
    }
    return fields;
}

// One reader's share of the races and what it read; only its own thread touches it until joined.
struct Reader_share
{
    std::vector<int> race_ids;
    std::unordered_map<int, Field> fields;
    std::exception_ptr failure;
};

// Reads a share on a read-only connection of its own, hardened, waiting for another's lock as the
// program's connection does and stopping a statement at the time limit of the caller's connection;
// only this thread uses the connection, so it takes no locks.
void read_share(const boost::filesystem::path& file, std::chrono::milliseconds time_limit,
                const Listed_ids& listed, Reader_share* share)
{
    try
    {
        using Kovra::SQLite::Database;
        Database database(file, Database::open_readonly | Database::open_no_mutex);
        Kovra::SQLite::harden_connection(database);
        database.set_busy_timeout(BrenvikLib::busy_timeout);
        database.set_statement_time_limit(time_limit);
        share->fields = read_fields_on(database, share->race_ids, listed);
    }
    catch (...)
    {
        share->failure = std::current_exception();
    }
}

std::size_t reader_count(const Kovra::SQLite::Database& database, std::size_t races,
                         std::size_t races_per_reader)
{
    // Other connections do not see what an open transaction has written.
    if (database.in_transaction() || !Kovra::SQLite::Database::threads_allowed() ||
        database.file_path().empty() || races_per_reader == 0)
        return 1;
    const std::size_t threads = std::max(1u, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min({std::size_t(4), threads, races / races_per_reader}));
}

std::vector<Reader_share> split(const std::vector<int>& race_ids, std::size_t count)
{
    std::vector<Reader_share> shares(count);
    for (std::size_t i = 0; i < count; ++i)
        shares[i].race_ids.assign(race_ids.begin() + race_ids.size() * i / count,
                                  race_ids.begin() + race_ids.size() * (i + 1) / count);
    return shares;
}

} // namespace

std::unordered_map<int, Field> read_fields(Kovra::SQLite::Database& database,
                                           const std::vector<int>& race_ids, const Listed_ids& listed,
                                           std::size_t races_per_reader)
{
    if (race_ids.empty())
        return {};
    const std::size_t count = reader_count(database, race_ids.size(), races_per_reader);
    if (count == 1)
        return read_fields_on(database, race_ids, listed);

    std::vector<Reader_share> shares = split(race_ids, count);
    const boost::filesystem::path file = database.file_path();
    {
        std::vector<std::thread> readers;
        readers.reserve(shares.size());
        Join_all join(&readers);
        for (Reader_share& share : shares)
            readers.emplace_back(&read_share, std::cref(file), database.statement_time_limit(),
                                 std::cref(listed), &share);
    }
    std::unordered_map<int, Field> fields;
    for (Reader_share& share : shares)
    {
        if (share.failure)
            std::rethrow_exception(share.failure);
        fields.merge(share.fields);
    }
    return fields;
}

bool has_teams(const Field& field)
{
    return std::any_of(field.begin(), field.end(), [](const Field_entry& entry) { return entry.in_team(); });
}

bool has_repeated_athlete(Field field)
{
    std::sort(field.begin(), field.end(),
              [](const Field_entry& a, const Field_entry& b) { return a.athlete_id < b.athlete_id; });
    return std::adjacent_find(field.begin(), field.end(),
                              [](const Field_entry& a, const Field_entry& b)
                              { return a.athlete_id == b.athlete_id; }) != field.end();
}

bool same_ranking(const Field_entry& entry, const Field_entry& other, bool teams)
{
    return other.in_team() == teams && (!teams || other.leg == entry.leg);
}

Course_rank course_rank(const Field& field, const Field_entry& entry)
{
    Course_rank result;
    if (!entry.course_total)
        return result;
    const bool teams = has_teams(field);
    int smaller = 0;
    boost::posix_time::time_duration best = *entry.course_total;
    for (const Field_entry& other : field)
    {
        if (other.entry_id == entry.entry_id || !other.course_total || !same_ranking(entry, other, teams))
            continue;
        if (*other.course_total < *entry.course_total)
        {
            ++smaller;
            best = std::min(best, *other.course_total);
        }
        else if (*other.course_total == *entry.course_total)
            result.tied = true;
    }
    result.rank = std::make_pair(smaller + 1, *entry.course_total - best);
    return result;
}

} // namespace Brenvik
