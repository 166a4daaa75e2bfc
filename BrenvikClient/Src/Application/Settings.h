#pragma once

#include "Application/Folder_layout.h"
#include "Application/Proxy_password.h"
#include "Platform/Credential_store.h"

#include <boost/filesystem/path.hpp>
#include <boost/optional.hpp>

#include <QBrush>
#include <QDomDocument>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

// One interface language.
struct Language_info
{
    QString name;        // the value stored in the options file, such as "English"
    QString locale;      // the suffix of the translation files, such as "en"
    QString nation_code; // the nation whose flag stands for the language, such as "GBR"
};

// The program's folders, its options file "Options.xml" with the option values, the list of
// interface languages and the colour maps of the result tables. The proxy password lives in
// the user's credential store, which is contacted only when the password is asked for or saved.
class Settings
{
public:
    // The settings of the running program: its folder (Kovra::Filesystem::module_path()) and
    // the user's data folder (QStandardPaths); the proxy password in the Secret Service.
    Settings();

    // The settings of a program in exe_dir for a user whose data folder is user_data_dir (see
    // make_folder_layout). A null credential store means the Secret Service.
    // Reads the options file. A missing one is written with the defaults; a malformed or
    // unreadable one is renamed to the first free name of "Options.xml.bad", "Options.xml.bad.1"
    // to "Options.xml.bad.99" and replaced by the defaults (when it cannot be renamed, the
    // defaults are used for the run and the file is left alone). A symbolic link that leads to no
    // file (or into a loop) is never replaced: the defaults are used for the run, with a warning
    // naming the link and its target, and a later save() fails as long as the link leads nowhere.
    // Throws boost::filesystem::filesystem_error when the defaults cannot be written
    // (for example when the user folder does not exist).
    Settings(const boost::filesystem::path& exe_dir, const boost::filesystem::path& user_data_dir,
             std::unique_ptr<Platform::Credential_store> credentials = nullptr);

    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    boost::filesystem::path data_dir() const;
    boost::filesystem::path user_dir() const;
    boost::filesystem::path localization_dir() const;
    boost::filesystem::path charts_dir() const; // not created here
    boost::filesystem::path database_path() const;

    QString language() const;   // a Language_info name; default "English"
    QString def_nation() const; // default "RUS"
    QString host() const;       // the update host; default "localhost"; no setter
    QString proxy_host() const;
    QString proxy_user() const;
    // From the credential store; while it holds none, the ProxyPassword attribute of an older
    // options file. When the store cannot be reached, the value known in memory (a warning is
    // logged). Never throws.
    QString proxy_password() const;

    // Each setter stores the value and writes it into the options document in memory,
    // appending the element as the root's last child when it is missing; nothing is written
    // to disk before save(). A text loses the characters that an XML file cannot hold
    // (Kovra::Qt::is_xml_char), so that the file written reads back as the value kept.
    void set_language(const QString& value);
    void set_first_day_of_week(int value);
    void set_def_nation(const QString& value);
    void set_translate_athlete_names(bool value); // stores 0 or 1
    void set_proxy_type(int value);
    void set_proxy_host(const QString& value);
    void set_proxy_port(int value);
    void set_proxy_user(const QString& value);
    void set_proxy_password(const QString& value); // reaches the credential store at save()

    // The three fields of languages[index]; index must be below languages.size().
    void get_language_info(unsigned index, QString* name, QString* locale, QString* nation_code) const;
    // The locale of the language() among languages; empty when none has its name.
    QString language_locale() const;

    // Writes the options document to "Options.xml" with Kovra::Qt::save (UTF-8, indent 1,
    // atomically, the declaration naming UTF-8), then puts a changed or legacy proxy password
    // into the credential store; once the store has accepted a legacy password, the file is
    // written again without the ProxyPassword attribute. When the store cannot be reached the
    // password is kept in memory (a warning is logged once a run).
    // Throws boost::filesystem::filesystem_error when the file cannot be written; the store is
    // then left alone.
    void save();

    // Runs edit, which changes options through the setters, and save() as one step: when either
    // throws, the options, the options document and the proxy password in memory are put back as
    // they were before edit, and the error passes on.
    void save_changes(const std::function<void()>& edit);

    // The brush of an id, or an empty optional for an id without one.
    boost::optional<QBrush> age_class_brush(int age_class_id) const;
    boost::optional<QBrush> competition_brush(int competition_id) const; // always empty
    boost::optional<QBrush> gender_brush(int gender_id) const;
    boost::optional<QBrush> level_brush(int level_id) const;

    // Read directly by callers; changed through the setters.
    bool developer_layout = false;
    std::vector<Language_info> languages;
    int first_day_of_week = 1;       // 1 Monday to 7 Sunday; the file's value outside reads as 1
    int translate_athlete_names = 1; // 0 off, anything else on
    int proxy_type = 2;              // a QNetworkProxy::ProxyType; 2 no proxy
    int proxy_port = 0;

private:
    void load();
    void set_defaults();
    void read_document();
    void read_values(const QDomDocument& document);
    void use_defaults_beside_the_link();
    void replace_unreadable_file(const QString& reason);
    boost::filesystem::path free_bad_file_path() const;
    boost::filesystem::path keep_bad_file(); // where the file went; empty when it was gone

    // The members of the options, the password apart.
    auto option_members()
    {
        return std::tie(language_, first_day_of_week, def_nation_, translate_athlete_names, host_, proxy_type,
                        proxy_host_, proxy_port, proxy_user_);
    }

    Folder_layout layout_;
    std::map<int, QBrush> age_class_brushes;
    std::map<int, QBrush> competition_brushes;
    std::map<int, QBrush> gender_brushes;
    std::map<int, QBrush> level_brushes;
    QDomDocument options_document;
    QString language_;
    QString def_nation_;
    QString host_;
    QString proxy_host_;
    QString proxy_user_;
    Proxy_password password_;

    bool bad_file_pending_ = false; // an unreadable options file still to be set aside
};
