/*
 * A fixture that turns SQL texts into a package and installs it with chosen options. sql_package
 * escapes each text for a double-quoted XML attribute and wraps it in its own Sql element, in
 * order. It then writes the commands with write_commands. The two-argument install passes the
 * options on to install_update_package, and the using declaration keeps the base class's install
 * overloads visible beside it.
 */
#pragma once

#include "Update/Package_sql.h"

#include "Package_fixture.h"

#include <string>
#include <vector>

// A package of one Sql element for each text, in order.
class Package_sql : public Package_installation
{
protected:
    // Each character is replaced on its own, so an & from an earlier replacement is never escaped
    // twice. Single quotes stay as they are because the attribute is double-quoted.
    static std::string escaped(const std::string& text)
    {
        std::string result;
        for (const char c : text)
            result += c == '&'   ? "&amp;"
                      : c == '<' ? "&lt;"
                      : c == '>' ? "&gt;"
                      : c == '"' ? "&quot;"
                                 : std::string(1, c);
        return result;
    }

    boost::filesystem::path sql_package(const std::string& file_name, const std::vector<std::string>& texts)
    {
        std::string commands;
        for (const std::string& text : texts)
            commands += "<Sql Query=\"" + escaped(text) + "\"/>";
        return write_commands(file_name, commands);
    }

    void install(const boost::filesystem::path& package, const Update::Install_options& options)
    {
        install_update_package(package, *update.context(), options);
    }
    using Package_installation::install;
};
