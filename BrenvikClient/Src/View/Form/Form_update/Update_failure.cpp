/*
 * Turns a failed update into two texts: a sentence in the interface's language for the dialog and
 * an English line for standard error. describe_update_failure rethrows the stored exception, and
 * described catches it by type, each branch handing the exception's details to a helper that
 * builds the sentence. describe_request_failure does the same for a request that failed, whose
 * reason arrives as a string instead of an exception. System and file reasons are read from the
 * "C" locale, so the user's locale never changes the English text in parentheses or in the log.
 */
#include "View/Form/Form_update/Update_failure.h"

#include "Application/Database_version.h"
#include "Update/Package_sql_error.h"
#include "Update/Update_error.h"

#include <boost/filesystem/exception.hpp>

#include <QCoreApplication>
#include <QXmlParseException>

#include <cstring>
#include <locale.h>
#include <vector>

// Silences Qt's deprecation warnings for the rest of the file.
QT_WARNING_DISABLE_DEPRECATED

namespace
{

// QString::fromStdString reads the bytes as UTF-8.
QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// An English text put in parentheses, without its closing full stop.
QString detail(QString text)
{
    // Only one trailing full stop goes: "No such file or directory." becomes "No such file or
    // directory", and "Wait..." becomes "Wait..".
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The system's reason for a failure in English, as every reason the dialog and the log give,
// whatever the language of the user's locale.
std::string english_reason(const boost::system::error_code& code)
{
    // Made once, on the first call, and kept for the program's life; if newlocale fails it yields
    // a null locale_t, and the check below falls back to the code's own message.
    static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t());
    // Only the generic and system categories hold errno values that strerror_l can read; another
    // category's number means something else, so that category's own message is used.
    if (!english || (code.category() != boost::system::generic_category() &&
                     code.category() != boost::system::system_category()))
        return code.message();
    return strerror_l(code.value(), english);
}

// A file error as its message reads in English: "what: reason: "path"".
std::string english_what(const boost::filesystem::filesystem_error& error)
{
    // Calling std::runtime_error::what by name skips filesystem_error's override, so the reason
    // and the paths are added here with the English reason. For example, what "rename" with ENOENT
    // and only path1 "a.db" gives: rename: No such file or directory: "a.db".
    std::string what = std::string(error.std::runtime_error::what()) + ": " + english_reason(error.code());
    for (const boost::filesystem::path* path : {&error.path1(), &error.path2()})
        if (!path->empty())
            what += ": \"" + path->string() + "\"";
    return what;
}

// An index past the end gives an empty QString, so a short names list leaves %1 empty instead of
// reading out of bounds.
QString name(const std::vector<std::string>& names, std::size_t index)
{
    return index < names.size() ? text(names[index]) : QString();
}

QString stopped_text(const Update::Installation_stopped& stopped)
{
    // Any reason other than cancelled is told as a timeout.
    return stopped.reason() == Update::Installation_stopped::Reason::cancelled
               ? QCoreApplication::translate("Form_update", "The installation was cancelled.")
               : QCoreApplication::translate("Form_update",
                                             "The installation took too long and was stopped.");
}

// The database holds an object of the kind ("table", "view", "index" or "trigger") with the name of
// one of SQLite's own virtual tables.
QString held_name_text(const std::string& kind, const QString& name)
{
    // The kind picks a whole sentence instead of having a kind word inserted, so each sentence can
    // be translated with its own grammar. Any kind other than table, index or trigger, including
    // an empty one, gets the view sentence. QT_TRANSLATE_NOOP only marks the text for translation;
    // the translation happens on the return line.
    const char* source =
        kind == "table"   ? QT_TRANSLATE_NOOP("Form_update",
                                              "The results database holds a table named %1, which an update "
                                                "may not leave: only a package that drops it can be installed.")
        : kind == "index" ? QT_TRANSLATE_NOOP("Form_update",
                                              "The results database holds an index named %1, which an update "
                                              "may not leave: only a package that drops it can be installed.")
        : kind == "trigger"
            ? QT_TRANSLATE_NOOP("Form_update",
                                "The results database holds a trigger named %1, which an update "
                                "may not leave: only a package that drops it can be installed.")
            : QT_TRANSLATE_NOOP("Form_update",
                                "The results database holds a view named %1, which an update "
                                "may not leave: only a package that drops it can be installed.");
    return QCoreApplication::translate("Form_update", source).arg(name);
}

// names holds the reason's arguments by position; each case reads only the positions it needs.
QString sql_text(const Update::Package_sql_error& error)
{
    using Reason = Update::Package_sql_error::Reason;
    const auto& names = error.names();
    switch (error.reason())
    {
    case Reason::refused:
        return QCoreApplication::translate("Form_update",
                                           "The package's SQL uses %1, which an update may not use.")
            .arg(name(names, 0));
    case Reason::builtin_name_held:
        // names[0] is the object's kind and names[1] its name; the guard keeps an empty list from
        // being indexed.
        return held_name_text(names.empty() ? std::string() : names[0], name(names, 1));
    case Reason::table_removed:
        return QCoreApplication::translate("Form_update",
                                           "The package would remove the table %1, which the program reads.")
            .arg(name(names, 0));
    case Reason::table_replaced:
        return QCoreApplication::translate("Form_update",
                                           "The package would replace the table %1, which the "
                                           "program reads, by a view or another kind of table.")
            .arg(name(names, 0));
    case Reason::column_removed:
        return QCoreApplication::translate(
                   "Form_update",
                   "The package would remove the column %2 of the table %1, which the program reads.")
            .arg(name(names, 0), name(names, 1));
    case Reason::version_row_removed:
        return QCoreApplication::translate(
            "Form_update", "The package would remove the database version from the table Master.");
    case Reason::version_refused:
        return QCoreApplication::translate("Form_update",
                                           "The package would set the database version to %1, "
                                           "which is no whole number from 0 to 9223372036854775807.")
            .arg(name(names, 0));
    case Reason::database_growth:
        return QCoreApplication::translate("Form_update",
                                           "The package would make the database grow by more than %1 MB.")
            .arg(name(names, 0));
    case Reason::memory:
        return QCoreApplication::translate(
                   "Form_update",
                   "The package's SQL would need more than %1 MB of memory for its temporary data.")
            .arg(name(names, 0));
    case Reason::too_big:
        return QCoreApplication::translate(
                   "Form_update",
                   "A statement, value or pattern of the package's SQL is longer than an update allows (%1).")
            .arg(detail(name(names, 0)));
    case Reason::disk_full:
        return QCoreApplication::translate("Form_update", "The disk is full.");
    // Breaks out to the general sentence below, which a reason missing from the switch also
    // reaches.
    case Reason::failed:
        break;
    }
    return QCoreApplication::translate("Form_update", "The package's SQL failed (%1).")
        .arg(detail(text(error.what())));
}

QString file_text(const boost::filesystem::filesystem_error& error)
{
    // Only the last part of path1 is shown, without its directory; path2 is not shown in the
    // dialog.
    const QString file = text(error.path1().filename().string());
    // An error_code compared with an errc value is matched by error condition, so a
    // system-category code with the same errno also matches.
    if (error.code() == boost::system::errc::file_too_large)
        return QCoreApplication::translate("Form_update",
                                           "The file %1 would grow larger than the program reads.")
            .arg(file);
    if (error.code() == boost::system::errc::no_space_on_device)
        return QCoreApplication::translate("Form_update", "The disk is full.");
    return QCoreApplication::translate("Form_update", "The file %1 cannot be read or written (%2).")
        .arg(file, detail(text(english_reason(error.code()))));
}

// The English text, or its translation.
QString xml_text(const QXmlParseException& error, bool translated)
{
    const char* const source =
        QT_TRANSLATE_NOOP("Form_update", "The file %1 is malformed at line %2, column %3 (%4).");
    const QString file = error.systemId().mid(error.systemId().lastIndexOf(QLatin1Char('/')) + 1);
    // The untranslated source, read as Latin-1, gives the English log text with the same arguments
    // as the dialog.
    return (translated ? QCoreApplication::translate("Form_update", source) : QString::fromLatin1(source))
        .arg(file, QString::number(error.lineNumber()), QString::number(error.columnNumber()),
             detail(error.message()));
}

QString update_error_text(const Update::Update_error& error, Update_stage stage)
{
    // The same Update_error reads as a list failure or a package failure, depending on the stage
    // it happened in.
    return (stage == Update_stage::list
                ? QCoreApplication::translate("Form_update",
                                              "The update list cannot be received or read (%1).")
                : QCoreApplication::translate("Form_update", "The package cannot be installed (%1)."))
        .arg(detail(text(error.what())));
}

// The first catch clause whose type matches wins, so an exception that derives from two of these
// types gets the earlier clause's text. The logged text has no prefix yet; describe_update_failure
// adds it.
Update_failure described(const std::exception_ptr& failure, Update_stage stage)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const Update::Installation_stopped& stopped)
    {
        return {stopped_text(stopped), stopped.what()};
    }
    catch (const Update::Update_error& error)
    {
        return {update_error_text(error, stage), error.what()};
    }
    catch (const Update::Package_sql_error& error)
    {
        return {sql_text(error), error.what()};
    }
    catch (const Database_version_error& error)
    {
        return {
            QCoreApplication::translate(
                "Form_update", "The database version %1 is no whole number from 0 to 9223372036854775807.")
                .arg(text(error.shown())),
            error.what()};
    }
    catch (const boost::filesystem::filesystem_error& error)
    {
        // english_what keeps the log's reason in English, as the dialog's is.
        return {file_text(error), english_what(error)};
    }
    catch (const QXmlParseException& error)
    {
        // The XML exception is not a std::exception and has no what(), so the log line is built
        // from the untranslated sentence.
        return {xml_text(error, true), xml_text(error, false).toStdString()};
    }
    catch (const std::exception& error)
    {
        return {QCoreApplication::translate("Form_update", "The update failed (%1).")
                    .arg(detail(text(error.what()))),
                error.what()};
    }
    catch (...)
    {
        // Catches anything else that was thrown, including values that are not exceptions.
        return {QCoreApplication::translate("Form_update", "The update failed."), "an unknown failure"};
    }
}

} // namespace

// Only the log line gets the prefix; the shown sentence stays as described built it.
Update_failure describe_update_failure(const std::exception_ptr& failure, Update_stage stage)
{
    Update_failure described_failure = described(failure, stage);
    described_failure.logged = "The update failed: " + described_failure.logged;
    return described_failure;
}

// No exception is involved here, so the text is built straight from the client's reason, which is
// put in parentheses without its closing full stop.
Update_failure describe_request_failure(const QString& error, Update_stage stage)
{
    const QString shown =
        (stage == Update_stage::list
             ? QCoreApplication::translate("Form_update", "The update list cannot be received (%1).")
             : QCoreApplication::translate("Form_update", "The package cannot be downloaded (%1)."))
            .arg(detail(error));
    return {shown, "An update request failed: " + error.toStdString()};
}
