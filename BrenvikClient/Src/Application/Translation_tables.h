#pragma once

// The program's own XML translation tables: place, personal-data and sport-data names
// (text tables) and athlete names. A file is named context + "_" + locale + ".xml"; its root
// holds one element per entry, with the attributes Source and Translation (text tables) or
// SourceFamilyName, SourceGivenName, TranslationFamilyName and TranslationGivenName
// (athlete-name tables). A missing attribute reads as the empty text.

#include <boost/filesystem/path.hpp>

#include <QString>

#include <map>
#include <string>
#include <utility>

class Xml_file_batch;

// UTF-8 (family name, given name).
using Athlete_name = std::pair<std::string, std::string>;
// (family name, given name) to show.
using Athlete_name_translation = std::pair<QString, QString>;

// Context (UTF-8) to (UTF-8 source text to translation).
using Text_translations = std::map<std::string, std::map<std::string, QString>>;
// Context (UTF-8) to (source names to translated names).
using Athlete_name_translations = std::map<std::string, std::map<Athlete_name, Athlete_name_translation>>;

// The file's name without extension, in UTF-8, less its last three bytes (underscore and
// locale); a name shorter than three bytes is taken whole.
std::string translation_context(const boost::filesystem::path& path);

// Adds the file's entries to its context (created when missing); of two entries with the same
// source the later one counts. Throws the errors of Kovra::Qt::load:
// boost::filesystem::filesystem_error for a file that cannot be read and QXmlParseException,
// naming the file, for one whose text is refused; the entries read before a failure stay.
void load_text_translations(const boost::filesystem::path& path, Text_translations* translations);
void load_athlete_name_translations(const boost::filesystem::path& path,
                                    Athlete_name_translations* translations);

// The stored translation when it exists and is not empty, else the source decoded from UTF-8.
QString translate_text(const Text_translations& translations, const char* context, const char* source);

// With translate_names, the pair stored under "Athlete_name" when at least one half is not
// empty (the other may be); otherwise both names decoded from UTF-8.
Athlete_name_translation translate_athlete_name(const Athlete_name_translations& translations,
                                                bool translate_names, const Athlete_name& name);

// Sets the translation of source in the file: the first entry whose Source equals it, or a new
// Message element appended to the root. The file is written (UTF-8, indent 1) only when the
// translation changes, and then also the loaded context of the file, when there is one.
// Throws the errors of loading and boost::filesystem::filesystem_error when it cannot be written,
// also when it would not read back (Kovra::Qt::save: a character that XML cannot hold, or a file
// larger than Kovra::Qt::max_xml_file_size); the file and memory are then unchanged.
void add_text_translation(const boost::filesystem::path& path, const char* source, const QString& translation,
                          Text_translations* translations);
// The same for an athlete name; an entry matches when both source names do, and the file is
// written when either translated name changes.
void add_athlete_name_translation(const boost::filesystem::path& path, const Athlete_name& source,
                                  const Athlete_name_translation& translation,
                                  Athlete_name_translations* translations);

// The same as one edit of files: the loaded context changes once files has written the file.
// translations must outlive files.
void add_text_translation(const boost::filesystem::path& path, const char* source, const QString& translation,
                          Text_translations* translations, Xml_file_batch& files);
void add_athlete_name_translation(const boost::filesystem::path& path, const Athlete_name& source,
                                  const Athlete_name_translation& translation,
                                  Athlete_name_translations* translations, Xml_file_batch& files);
