#pragma once

#include <boost/filesystem/path.hpp>

#include <QString>

#include <memory>
#include <vector>

class QTranslator;
class Translations;

// The regular files directly in folder (not in its subfolders), sorted by file name ignoring
// case, then by the exact name. A folder that does not exist or cannot be listed gives no files
// and a warning naming it.
std::vector<boost::filesystem::path> list_translation_files(const boost::filesystem::path& folder);

// The folder of Qt's own translator files (QLibraryInfo::TranslationsPath), such as
// "/usr/share/qt5/translations".
boost::filesystem::path qt_translations_folder();

// Loads the translation files of one locale: Qt's own texts (network errors, standard buttons...)
// from Qt's translator file of the locale, then from the translations folder the program's
// translator files (".qm") and its own XML translation tables (".xml"). A file of the folder
// belongs to the locale when its stem ends in "_" and the locale, ignoring case. GUI thread only.
class Translation_loader
{
public:
    // Fills translations, which must outlive the loader; Qt's translator files are taken from
    // qt_folder.
    Translation_loader(boost::filesystem::path folder, Translations* translations,
                       boost::filesystem::path qt_folder = qt_translations_folder());
    Translation_loader(const Translation_loader&) = delete;
    Translation_loader& operator=(const Translation_loader&) = delete;

    // Empties the tables. For a locale that is not empty, installs Qt's translator file
    // "qtbase_<locale>.qm" of qt_folder (locale in lower case) when it loads; without it Qt's
    // texts stay English, with no warning. Then takes the files of the locale of the folder
    // (every file when locale is empty) in the order of list_translation_files: a ".qm" file is
    // loaded into a new translator that is installed in the application (one that does not load
    // is installed all the same and translates nothing); an ".xml" table goes into the
    // athlete-name tables when its file name begins with "Athlete_name", else into the text
    // tables; other files are ignored. Letter case does not count in any of these tests. A table
    // that cannot be read or is not well-formed is skipped with a warning naming the file.
    // Returns the translators in the order of installation (Qt asks the last one first, so the
    // program's own texts win over Qt's); the caller owns them, and deleting one removes it from
    // the application.
    std::vector<std::unique_ptr<QTranslator>> load(const QString& locale);

private:
    // Qt's translator of the locale, installed; null when it has no file that loads.
    std::unique_ptr<QTranslator> load_qt_translator(const QString& locale) const;
    void load_table(const boost::filesystem::path& file);

    boost::filesystem::path folder_;
    Translations* translations_;
    boost::filesystem::path qt_folder_;
};
