#pragma once

#include "Application/Translation_tables.h"

#include <boost/filesystem/path.hpp>

#include <QString>

struct Service_provider;
class Xml_file_batch;

// The program's own XML translation tables in memory (see Translation_tables.h) and their
// lookups: place, personal-data and sport-data names through translate, athlete names through
// translate_athlete_name. The translation loader fills them; the update adds to them. The
// provider, when given, is not owned and must outlive the object; its settings, read at each
// lookup, switch athlete names off when their translate-athlete-names option is 0 (without
// settings names are translated). GUI thread only.
class Translations
{
public:
    explicit Translations(const Service_provider* provider = nullptr);

    // Never fail (see translate_text and ::translate_athlete_name).
    QString translate(const char* context, const char* source) const;
    Athlete_name_translation translate_athlete_name(const Athlete_name& name) const;

    // Add one table file; throw the errors of load_text_translations.
    void load_translation(const boost::filesystem::path& path);
    void load_athlete_name_translation(const boost::filesystem::path& path);
    // Set one entry in its file and, when the file's context is loaded, in memory; throw the
    // errors of add_text_translation.
    void add_translation(const boost::filesystem::path& path, const char* source, const QString& translation);
    void add_athlete_name_translation(const boost::filesystem::path& path, const Athlete_name& source,
                                      const Athlete_name_translation& translation);
    // The same as one edit of files, which must not outlive the tables (see Translation_tables.h).
    void add_translation(const boost::filesystem::path& path, const char* source, const QString& translation,
                         Xml_file_batch& files);
    void add_athlete_name_translation(const boost::filesystem::path& path, const Athlete_name& source,
                                      const Athlete_name_translation& translation, Xml_file_batch& files);
    // Empties both tables.
    void clear_translations();

    Text_translations texts;
    Athlete_name_translations athlete_names;

private:
    const Service_provider* provider_;
};
