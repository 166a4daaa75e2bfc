/*
 * Forwards each lookup and edit of Translations to the free functions of Translation_tables,
 * always on its own two tables, texts and athlete_names. Only the athlete-name lookup reads
 * anything beyond them: the provider's settings, at each call.
 */
#include "Application/Translations.h"

#include "Application/Service_provider.h"
#include "Application/Settings.h"

namespace fs = boost::filesystem;

Translations::Translations(const Service_provider* provider) : provider_(provider) {}

QString Translations::translate(const char* context, const char* source) const
{
    return translate_text(texts, context, source);
}

Athlete_name_translation Translations::translate_athlete_name(const Athlete_name& name) const
{
    // Names are translated when there is no provider, when it has no settings, or when the option
    // holds any value but 0. The setting is read again at each call, so a change takes effect at
    // the next lookup.
    const bool translate_names =
        !provider_ || !provider_->settings || provider_->settings->translate_athlete_names != 0;
    // The leading :: picks the free function of the same name; without it this member would hide
    // it.
    return ::translate_athlete_name(athlete_names, translate_names, name);
}

void Translations::load_translation(const fs::path& path)
{
    load_text_translations(path, &texts);
}

void Translations::load_athlete_name_translation(const fs::path& path)
{
    load_athlete_name_translations(path, &athlete_names);
}

void Translations::add_translation(const fs::path& path, const char* source, const QString& translation)
{
    add_text_translation(path, source, translation, &texts);
}

void Translations::add_athlete_name_translation(const fs::path& path, const Athlete_name& source,
                                                const Athlete_name_translation& translation)
{
    ::add_athlete_name_translation(path, source, translation, &athlete_names);
}

void Translations::add_translation(const fs::path& path, const char* source, const QString& translation,
                                   Xml_file_batch& files)
{
    add_text_translation(path, source, translation, &texts, files);
}

void Translations::add_athlete_name_translation(const fs::path& path, const Athlete_name& source,
                                                const Athlete_name_translation& translation,
                                                Xml_file_batch& files)
{
    ::add_athlete_name_translation(path, source, translation, &athlete_names, files);
}

void Translations::clear_translations()
{
    // Only the tables in memory are emptied; files that entries were added to keep them.
    texts.clear();
    athlete_names.clear();
}
