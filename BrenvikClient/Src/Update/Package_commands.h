#pragma once

#include "Application/Translation_tables.h"

#include <QString>

#include <string>
#include <variant>
#include <vector>

class QDomDocument;

namespace Update
{

// Sql: one SQL text, run later with the package's other texts in one transaction.
struct Sql_command
{
    std::string query; // UTF-8
};

// AddNation: maps the IBU code to the ISO code in the nation-code file.
struct Add_nation_command
{
    QString iso_code3;
    QString ibu_code3;
};

// AddTranslation and AddTranslation16: one text of a translation file.
struct Add_translation_command
{
    QString file_name;
    std::string source; // UTF-8
    QString translation;
};

// AddAthleteNameTranslation and AddAthleteNameTranslation16: one athlete's name.
struct Add_athlete_name_translation_command
{
    QString file_name;
    Athlete_name source;                  // (family name, given name), UTF-8
    Athlete_name_translation translation; // (family name, given name)
};

using Package_command = std::variant<Sql_command, Add_nation_command, Add_translation_command,
                                     Add_athlete_name_translation_command>;

// The commands of a package's command file: the root's child elements in document order, a
// missing attribute read as empty; elements of other names, nested elements and text are
// skipped. Values are taken as written: check_package_command judges them. Throws Update_error
// when the document has no root element.
std::vector<Package_command> read_package_commands(const QDomDocument& document);

// Throws Update_error when a value of the command may not be used: a nation code that is not
// three ASCII letters or digits, or a translation file name that is not a plain file name.
void check_package_command(const Package_command& command);

} // namespace Update
