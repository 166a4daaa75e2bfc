/*
 * Checks that describe_startup_error turns each kind of captured exception into text. The cases
 * are a database error with its code, a standard exception, an XML parse error with and without a
 * file name, and a thrown value of any other type. Each text follows the fixed heading "Brenvik
 * could not start." and a blank line.
 */
#include "Application/Startup_error.h"

#include <Kovra/SQLite/Error.h>

// QXmlParseException is deprecated; the push and the pop at the end keep the silenced warning to
// this file.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlParseException>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

TEST(Startup_error, says_what_ended_the_start_up)
{
    const struct
    {
        const char* name;
        // exception_ptr lets thrown values of unrelated types, a plain int among them, share one
        // table.
        std::exception_ptr error;
        QString text;
    } cases[] = {
        {"database", std::make_exception_ptr(Kovra::SQLite::Error(26, "file is not a database")),
         "Database error 26: file is not a database"},
        {"standard",
         std::make_exception_ptr(std::runtime_error("The results database \"/d/B.db\" does not exist.")),
         "The results database \"/d/B.db\" does not exist."},
        {"xml_file",
         std::make_exception_ptr(
             QXmlParseException("unexpected end of file", 14, 3, QString(), "/d/Nations.xml")),
         "The file \"/d/Nations.xml\" is not well-formed (line 3, column 14): unexpected end of file"},
        {"xml_without_file", std::make_exception_ptr(QXmlParseException("tag mismatch", 2, 1)),
         "An XML file is not well-formed (line 1, column 2): tag mismatch"},
        {"anything_else", std::make_exception_ptr(42), "An unknown error occurred."},
    };
    // The case name is printed on failure to show which row broke.
    for (const auto& c : cases)
        EXPECT_EQ(describe_startup_error(c.error).toStdString(),
                  ("Brenvik could not start.\n\n" + c.text).toStdString())
            << c.name;
}

} // namespace
QT_WARNING_POP
