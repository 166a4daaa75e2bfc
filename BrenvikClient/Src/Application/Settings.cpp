#include "Application/Settings.h"

#include "Application/Colours.h"
#include "Application/Links.h"
#include "Application/Options_document.h"
#include "Platform/Secret_service_store.h"

#include <Kovra/Qt/Path.h>
#include <Kovra/Qt/Xml.h>

#include <boost/filesystem/operations.hpp>

#include <QDomElement>
#include <QtDebug>

namespace fs = boost::filesystem;

namespace
{

const int max_bad_files = 100; // "Options.xml.bad", then ".bad.1" to ".bad.99"

// What the options file can hold of a text.
QString storable(const QString& text)
{
    return Kovra::Qt::xml_chars_only(text);
}

// The option as a decimal number; the default when the text is no number from minimum to maximum.
int read_number(const QDomDocument& document, Option option, int minimum, int maximum)
{
    const int value = read_option(document, option).toInt();
    if (value < minimum || value > maximum)
        return QString::fromUtf8(option_entry(option).default_text).toInt();
    return value;
}

template <typename... Values> std::tuple<Values...> copy_of(const std::tuple<Values&...>& members)
{
    return members;
}

boost::optional<QBrush> find_brush(const std::map<int, QBrush>& brushes, int id)
{
    const auto found = brushes.find(id);
    if (found == brushes.end())
        return boost::none;
    return found->second;
}

} // namespace

Settings::Settings() : Settings(program_dir(), user_data_dir()) {}

Settings::Settings(const fs::path& exe_dir, const fs::path& user_data_dir,
                   std::unique_ptr<Platform::Credential_store> credentials)
    : layout_(make_folder_layout(exe_dir, user_data_dir)), age_class_brushes(default_age_class_brushes()),
      competition_brushes(default_competition_brushes()), gender_brushes(default_gender_brushes()),
      level_brushes(default_level_brushes()),
      password_(credentials ? std::move(credentials) : std::make_unique<Platform::Secret_service_store>())
{
    developer_layout = layout_.developer_layout;
    load();
}

Settings::~Settings() = default;

fs::path Settings::data_dir() const
{
    return layout_.data_dir;
}

fs::path Settings::user_dir() const
{
    return layout_.user_dir;
}

fs::path Settings::localization_dir() const
{
    return layout_.localization_dir;
}

fs::path Settings::charts_dir() const
{
    return layout_.charts_dir;
}

fs::path Settings::database_path() const
{
    return layout_.database_path;
}

QString Settings::language() const
{
    return language_;
}

QString Settings::def_nation() const
{
    return def_nation_;
}

QString Settings::host() const
{
    return host_;
}

QString Settings::proxy_host() const
{
    return proxy_host_;
}

QString Settings::proxy_user() const
{
    return proxy_user_;
}

QString Settings::proxy_password() const
{
    return password_.value();
}

void Settings::set_language(const QString& value)
{
    language_ = storable(value);
    write_option(options_document, Option::language, language_);
}

void Settings::set_first_day_of_week(int value)
{
    first_day_of_week = value;
    write_option(options_document, Option::first_day_of_week, QString::number(value));
}

void Settings::set_def_nation(const QString& value)
{
    def_nation_ = storable(value);
    write_option(options_document, Option::def_nation, def_nation_);
}

void Settings::set_translate_athlete_names(bool value)
{
    translate_athlete_names = value ? 1 : 0;
    write_option(options_document, Option::translate_athlete_names, QString::number(translate_athlete_names));
}

void Settings::set_proxy_type(int value)
{
    proxy_type = value;
    write_option(options_document, Option::proxy_type, QString::number(value));
}

void Settings::set_proxy_host(const QString& value)
{
    proxy_host_ = storable(value);
    write_option(options_document, Option::proxy_host, proxy_host_);
}

void Settings::set_proxy_port(int value)
{
    proxy_port = value;
    write_option(options_document, Option::proxy_port, QString::number(value));
}

void Settings::set_proxy_user(const QString& value)
{
    proxy_user_ = storable(value);
    write_option(options_document, Option::proxy_user, proxy_user_);
}

void Settings::set_proxy_password(const QString& value)
{
    password_.set(value);
}

void Settings::get_language_info(unsigned index, QString* name, QString* locale, QString* nation_code) const
{
    const Language_info& info = languages.at(index);
    *name = info.name;
    *locale = info.locale;
    *nation_code = info.nation_code;
}

QString Settings::language_locale() const
{
    const QString name = language();
    for (const Language_info& info : languages)
        if (info.name == name)
            return info.locale;
    return QString();
}

void Settings::save()
{
    if (bad_file_pending_)
        keep_bad_file();
    // The file first: a password reaches the store only once its options are written.
    Kovra::Qt::save(layout_.options_path, options_document);
    if (password_.save(option_element(options_document, Option::proxy_user)))
        Kovra::Qt::save(layout_.options_path, options_document);
}

void Settings::save_changes(const std::function<void()>& edit)
{
    const QDomDocument document = options_document.cloneNode(true).toDocument();
    const auto values = copy_of(option_members());
    const Proxy_password::State password = password_.state();
    try
    {
        edit();
        save();
    }
    catch (...)
    {
        options_document = document;
        option_members() = values;
        password_.restore(password);
        throw;
    }
}

boost::optional<QBrush> Settings::age_class_brush(int age_class_id) const
{
    return find_brush(age_class_brushes, age_class_id);
}

boost::optional<QBrush> Settings::competition_brush(int competition_id) const
{
    return find_brush(competition_brushes, competition_id);
}

boost::optional<QBrush> Settings::gender_brush(int gender_id) const
{
    return find_brush(gender_brushes, gender_id);
}

boost::optional<QBrush> Settings::level_brush(int level_id) const
{
    return find_brush(level_brushes, level_id);
}

void Settings::load()
{
    set_defaults();
    try
    {
        Kovra::Qt::load(layout_.options_path, &options_document);
    }
    catch (const fs::filesystem_error& error)
    {
        if (is_link_that_leads_nowhere(layout_.options_path))
            use_defaults_beside_the_link();
        else if (error.code() == boost::system::errc::no_such_file_or_directory)
        {
            options_document = make_default_options_document();
            save();
        }
        else
            replace_unreadable_file(QString::fromLocal8Bit(error.code().message().c_str()));
        return;
    }
    catch (...) // QXmlParseException, which has no common base
    {
        replace_unreadable_file(QStringLiteral("not well-formed XML"));
        return;
    }
    read_document();
}

void Settings::set_defaults()
{
    languages = {{QStringLiteral(QT_TRANSLATE_NOOP("Language", "Russian")), QStringLiteral("ru"),
                  QStringLiteral("RUS")},
                 {QStringLiteral(QT_TRANSLATE_NOOP("Language", "English")), QStringLiteral("en"),
                  QStringLiteral("GBR")}};
    read_values(make_default_options_document());
}

void Settings::read_document()
{
    read_values(options_document);
    password_.read_legacy(option_element(options_document, Option::proxy_user));
}

void Settings::read_values(const QDomDocument& document)
{
    language_ = read_option(document, Option::language);
    first_day_of_week = read_number(document, Option::first_day_of_week, 1, 7);
    def_nation_ = read_option(document, Option::def_nation);
    translate_athlete_names = read_option(document, Option::translate_athlete_names).toInt();
    host_ = read_option(document, Option::host);
    proxy_type = read_option(document, Option::proxy_type).toInt();
    proxy_host_ = read_option(document, Option::proxy_host);
    proxy_port = read_option(document, Option::proxy_port).toInt();
    proxy_user_ = read_option(document, Option::proxy_user);
}

void Settings::use_defaults_beside_the_link()
{
    options_document = make_default_options_document();
    boost::system::error_code error;
    qWarning("The options file %s is a link to %s, which leads to no file; the default options are used for "
             "this run and the link is left as it is.",
             qUtf8Printable(Kovra::Qt::path_text(layout_.options_path)),
             qUtf8Printable(Kovra::Qt::path_text(fs::read_symlink(layout_.options_path, error))));
}

void Settings::replace_unreadable_file(const QString& reason)
{
    options_document = make_default_options_document();
    bad_file_pending_ = true;
    fs::path kept_as;
    try
    {
        kept_as = keep_bad_file();
    }
    catch (const fs::filesystem_error& error)
    {
        qWarning("The options file %s cannot be read (%s) nor set aside (%s); the default options are used "
                 "for this run and the file is left unchanged.",
                 qUtf8Printable(Kovra::Qt::path_text(layout_.options_path)), qPrintable(reason),
                 error.what());
        return;
    }
    qWarning(
        "The options file %s cannot be read (%s); it was kept as %s and replaced by the default options.",
        qUtf8Printable(Kovra::Qt::path_text(layout_.options_path)), qPrintable(reason),
        qUtf8Printable(Kovra::Qt::path_text(kept_as)));
    save();
}

fs::path Settings::free_bad_file_path() const
{
    for (int number = 0; number < max_bad_files; ++number)
    {
        const fs::path path(layout_.options_path.string() + ".bad" +
                            (number == 0 ? std::string() : "." + std::to_string(number)));
        boost::system::error_code error;
        if (fs::symlink_status(path, error).type() == fs::file_not_found)
            return path;
    }
    throw fs::filesystem_error("No free name to keep the unreadable file", layout_.options_path,
                               boost::system::errc::make_error_code(boost::system::errc::file_exists));
}

fs::path Settings::keep_bad_file()
{
    boost::system::error_code status_error;
    if (fs::symlink_status(layout_.options_path, status_error).type() == fs::file_not_found)
    {
        bad_file_pending_ = false; // gone meanwhile: nothing left to keep
        return {};
    }
    const fs::path kept_as = free_bad_file_path();
    fs::rename(layout_.options_path, kept_as);
    bad_file_pending_ = false;
    return kept_as;
}
