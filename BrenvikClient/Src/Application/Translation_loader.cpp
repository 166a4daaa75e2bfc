/*
 * Finds the translation files of one locale and loads them. list_translation_files gives a sorted
 * listing of the folder. Translation_loader::load installs Qt's own translator of the locale, then
 * filters the listing by the locale suffix and goes by extension: ".qm" files become installed
 * translators and ".xml" tables go to Translations through load_table. The tables are emptied at
 * the start of each load, so a call replaces what an earlier one loaded.
 */
#include "Application/Translation_loader.h"

#include "Application/Translations.h"

#include <Kovra/Qt/Path.h>

#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlParseException>

#include <algorithm>

namespace fs = boost::filesystem;

namespace
{

// Compares ignoring case first, then exactly, so that names differing only in case still get a
// fixed order: "a.qm" comes before "B.qm", and "A.qm" before "a.qm" since 'A' sorts below 'a'.
bool name_order(const fs::path& left, const fs::path& right)
{
    const QString left_name = Kovra::Qt::path_text(left.filename());
    const QString right_name = Kovra::Qt::path_text(right.filename());
    const int ignoring_case = left_name.compare(right_name, Qt::CaseInsensitive);
    return ignoring_case != 0 ? ignoring_case < 0 : left_name < right_name;
}

} // namespace

std::vector<fs::path> list_translation_files(const fs::path& folder)
{
    std::vector<fs::path> files;
    boost::system::error_code error;
    fs::directory_iterator entry(folder, error);
    // The error_code overloads keep the listing from throwing; the loop stops at the first error,
    // and an entry whose status cannot be read does not count as a regular file.
    for (const fs::directory_iterator end; !error && entry != end; entry.increment(error))
        if (fs::is_regular_file(entry->status()))
            files.push_back(entry->path());
    if (error)
    {
        qWarning("The translations folder \"%s\" cannot be read (%s); no translations are loaded from it.",
                 qUtf8Printable(Kovra::Qt::path_text(folder)), error.message().c_str());
        // A listing that failed part way is dropped whole, so no file of a half-read folder is
        // loaded.
        return {};
    }
    std::sort(files.begin(), files.end(), name_order);
    return files;
}

fs::path qt_translations_folder()
{
    return Kovra::Qt::to_path(QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}

Translation_loader::Translation_loader(fs::path folder, Translations* translations, fs::path qt_folder)
    : folder_(std::move(folder)), translations_(translations), qt_folder_(std::move(qt_folder))
{
}

std::vector<std::unique_ptr<QTranslator>> Translation_loader::load(const QString& locale)
{
    translations_->clear_translations();
    // With an empty locale the suffix is empty and every stem ends with the empty text, so each
    // file is taken; with "de" the suffix is "_de", which matches "Places_DE.xml" but not
    // "Places_fr.xml".
    const QString suffix = locale.isEmpty() ? QString() : QLatin1Char('_') + locale;
    std::vector<std::unique_ptr<QTranslator>> translators;
    if (std::unique_ptr<QTranslator> qt = load_qt_translator(locale))
        translators.push_back(std::move(qt));
    for (const fs::path& file : list_translation_files(folder_))
    {
        if (!Kovra::Qt::path_text(file.stem()).endsWith(suffix, Qt::CaseInsensitive))
            continue;
        const QString extension = Kovra::Qt::path_text(file.extension());
        if (extension.compare(QLatin1String(".qm"), Qt::CaseInsensitive) == 0)
        {
            auto translator = std::make_unique<QTranslator>();
            translator->load(Kovra::Qt::path_text(file));
            QCoreApplication::installTranslator(translator.get());
            translators.push_back(std::move(translator));
        }
        else if (extension.compare(QLatin1String(".xml"), Qt::CaseInsensitive) == 0)
            load_table(file);
    }
    return translators;
}

std::unique_ptr<QTranslator> Translation_loader::load_qt_translator(const QString& locale) const
{
    if (locale.isEmpty())
        return nullptr;
    // The whole locale is lowered, so "de_DE" looks for "qtbase_de_de.qm".
    const QString name = QLatin1String("qtbase_") + locale.toLower() + QLatin1String(".qm");
    const fs::path file = qt_folder_ / Kovra::Qt::to_path(name);
    auto translator = std::make_unique<QTranslator>();
    boost::system::error_code error;
    // The error_code overload keeps an unreadable folder from throwing; a translator that fails
    // here is dropped before it is ever installed.
    if (!fs::is_regular_file(file, error) || !translator->load(Kovra::Qt::path_text(file)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

void Translation_loader::load_table(const fs::path& file)
{
    // Only file and parse errors are caught; anything else thrown by Translations passes out of
    // load.
    try
    {
        if (Kovra::Qt::path_text(file.filename())
                .startsWith(QLatin1String("Athlete_name"), Qt::CaseInsensitive))
            translations_->load_athlete_name_translation(file);
        else
            translations_->load_translation(file);
    }
    catch (const fs::filesystem_error& error)
    {
        qWarning("The translation table \"%s\" is skipped: %s", qUtf8Printable(Kovra::Qt::path_text(file)),
                 error.what());
    }
    catch (const QXmlParseException& error)
    {
        qWarning("The translation table \"%s\" is skipped: it is not well-formed (line %d, column %d: %s).",
                 qUtf8Printable(Kovra::Qt::path_text(file)), error.lineNumber(), error.columnNumber(),
                 qUtf8Printable(error.message()));
    }
}
QT_WARNING_POP
