#pragma once

#include <vector>

// A table of the results database that the program reads, with the columns it reads.
struct Read_table
{
    const char* name;
    std::vector<const char*> columns;
};

// Every table that the program's queries and the statistics library's read, each with the columns
// they read (names as in the schema; SQLite compares them without regard to case). An update must
// leave each of them an ordinary table with these columns.
const std::vector<Read_table>& read_tables();
