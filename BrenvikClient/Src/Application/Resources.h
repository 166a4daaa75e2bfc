#pragma once

#include <boost/filesystem/path.hpp>

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <map>
#include <string>

class Xml_file_batch;

// What the program loads once for its run: its version, the nation-code file, flag icons
// (read on first use and cached per folder), the transparent icon and the placeholder photo.
// GUI thread only.
class Resources
{
public:
    // Copies the folders, takes the compiled-in version, reads user_dir / "Nations.xml", builds
    // the transparent icon and loads the placeholder photo (null when the compiled-in images are
    // not registered). Throws the errors of Kovra::Qt::load for "Nations.xml":
    // boost::filesystem::filesystem_error when it cannot be read and QXmlParseException, naming
    // the file, when its text is refused; std::runtime_error naming the link and where it leads
    // when "Nations.xml" is a link that leads to no file (or into a loop), which is left as it is.
    Resources(const boost::filesystem::path& data_dir, const boost::filesystem::path& user_dir);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // Major and minor number joined by a point, such as "1.0".
    QString version() const;

    // Every image of flags_dir / folder, where folder is the nation code mapped through
    // "Nations.xml" (an unmapped code is its own folder), in one icon. A code without images, an
    // empty code and one that is no plain folder name ("." , "..", separators) give the
    // transparent icon. The disk is read once per folder; errors while reading it are dropped.
    QIcon flag_icon(const QString& nation_code);

    // persons_dir / ibu_id (UTF-8) / "photo.jpg" when it exists and loads, else the placeholder
    // photo; also for an identifier that is no plain folder name, and for an image whose header
    // declares no size or one larger than max_photo_size (it is not decoded).
    QPixmap athlete_photo(const std::string& ibu_id) const;

    // The largest photo athlete_photo decodes (at most 64 MB decoded).
    static constexpr QSize max_photo_size{4000, 4000};

    // Maps a nation code that is not yet mapped: appends <Nation IbuCode3 IsoCode3> to the root of
    // "Nations.xml", writes the file (UTF-8, indent 1), then maps the code. A mapped code changes
    // nothing. Throws the errors of reading the file and boost::filesystem::filesystem_error when
    // it cannot be written, also when it would not read back (Kovra::Qt::save: a character that
    // XML cannot hold, or a file larger than Kovra::Qt::max_xml_file_size); the file and the map
    // are then unchanged.
    void add_nation(const QString& iso_code3, const QString& ibu_code3);
    // The same as one edit of files: the code is mapped at once, and unmapped again when files
    // does not write "Nations.xml". files must not outlive the resources.
    void add_nation(const QString& iso_code3, const QString& ibu_code3, Xml_file_batch& files);

    // The compiled-in application icon.
    static QIcon application_icon();

    // data_dir / "Persons" and data_dir / "Flags".
    static boost::filesystem::path persons_dir(const boost::filesystem::path& data_dir);
    static boost::filesystem::path flags_dir(const boost::filesystem::path& data_dir);

private:
    void read_nation_codes();
    QIcon read_flag_icon(const QString& folder) const;

    boost::filesystem::path data_dir_;
    boost::filesystem::path user_dir_;
    QString version_;
    std::map<QString, QString> nation_codes; // IbuCode3 to IsoCode3 (flag folder name)
    QIcon transparent_icon;
    std::map<QString, QIcon> flag_icons; // flag folder name to its icon
    QPixmap no_photo;
};

// The same as Resources::persons_dir and Resources::flags_dir.
boost::filesystem::path persons_dir(const boost::filesystem::path& data_dir);
boost::filesystem::path flags_dir(const boost::filesystem::path& data_dir);

// True when the text can stand as one folder name below a data folder: not empty, not "." or
// "..", and without a separator or NUL character.
bool is_plain_folder_name(const QString& name);
