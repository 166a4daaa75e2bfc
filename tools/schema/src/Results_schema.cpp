#include <Brenvik/Schema/Results_schema.h>

#include <Kovra/SQLite/SQLite.h>

namespace Brenvik {
namespace Schema {

namespace {

// A piece that holds only comments and white space is not a statement.
bool holds_statement(const std::string& piece)
{
    std::string::size_type pos = 0;
    while (pos < piece.size()) {
        const auto line_end = piece.find('\n', pos);
        const auto line = piece.substr(pos, line_end == std::string::npos ? std::string::npos : line_end - pos);
        const auto first = line.find_first_not_of(" \t\r\f\v");
        if (first != std::string::npos && line.compare(first, 2, "--") != 0)
            return true;
        if (line_end == std::string::npos)
            break;
        pos = line_end + 1;
    }
    return false;
}

}

void run_script(Kovra::SQLite::Database& db, const std::string& script)
{
    std::string::size_type begin = 0;
    while (begin < script.size()) {
        const auto end = script.find(';', begin);
        const auto piece = script.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (holds_statement(piece))
            Kovra::SQLite::step(db, piece);
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
}

void create_results_database(Kovra::SQLite::Database& db)
{
    Kovra::SQLite::Transaction transaction(db);
    run_script(db, schema_sql());
    run_script(db, dictionaries_sql());
    transaction.commit();
}

}
}
