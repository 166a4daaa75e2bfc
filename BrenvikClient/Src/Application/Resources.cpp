#include "Application/Resources.h"

#include "Application/Links.h"
#include "Application/Xml_file_batch.h"

#include <Kovra/Qt/Path.h>
#include <Kovra/Qt/Xml.h>

#include <boost/filesystem/operations.hpp>

#include <QDomDocument>
#include <QDomElement>
#include <QImage>
#include <QImageReader>

#include <exception>
#include <stdexcept>

namespace fs = boost::filesystem;

namespace
{

const char nations_file[] = "Nations.xml";

// Reads the nation-code file at path into document; a link there that leads to no file is
// reported as such, naming where it leads.
void load_nation_codes(const fs::path& path, QDomDocument* document)
{
    boost::system::error_code error;
    if (is_link_that_leads_nowhere(path))
        throw std::runtime_error("The nation-code file \"" + path.string() + "\" is a link to \"" +
                                 fs::read_symlink(path, error).string() +
                                 "\", which leads to no file. The link was left as it is.");
    Kovra::Qt::load(path, document);
}

QIcon make_transparent_icon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48})
    {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
    return icon;
}

} // namespace

fs::path persons_dir(const fs::path& data_dir)
{
    return data_dir / "Persons";
}

fs::path flags_dir(const fs::path& data_dir)
{
    return data_dir / "Flags";
}

fs::path Resources::persons_dir(const fs::path& data_dir)
{
    return ::persons_dir(data_dir);
}

fs::path Resources::flags_dir(const fs::path& data_dir)
{
    return ::flags_dir(data_dir);
}

bool is_plain_folder_name(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

Resources::Resources(const fs::path& data_dir, const fs::path& user_dir)
    : data_dir_(data_dir), user_dir_(user_dir),
      version_(QStringLiteral("%1.%2").arg(BRENVIK_VERSION_MAJOR).arg(BRENVIK_VERSION_MINOR))
{
    read_nation_codes();
    transparent_icon = make_transparent_icon();
    no_photo.load(QStringLiteral(":/Images/Images/no_photo.jpg"));
}

QString Resources::version() const
{
    return version_;
}

void Resources::read_nation_codes()
{
    QDomDocument document;
    load_nation_codes(user_dir_ / nations_file, &document);
    const QDomElement root = document.documentElement();
    for (QDomElement nation = root.firstChildElement(); !nation.isNull();
         nation = nation.nextSiblingElement())
        nation_codes.emplace(nation.attribute(QStringLiteral("IbuCode3")),
                             nation.attribute(QStringLiteral("IsoCode3")));
}

QIcon Resources::flag_icon(const QString& nation_code)
{
    const auto mapped = nation_codes.find(nation_code);
    const QString folder = mapped == nation_codes.end() ? nation_code : mapped->second;
    if (!is_plain_folder_name(folder))
        return transparent_icon;
    auto cached = flag_icons.find(folder);
    if (cached == flag_icons.end())
        cached = flag_icons.emplace(folder, read_flag_icon(folder)).first;
    return cached->second;
}

QIcon Resources::read_flag_icon(const QString& folder) const
{
    QIcon icon;
    boost::system::error_code error;
    const fs::path directory = flags_dir(data_dir_) / Kovra::Qt::to_path(folder);
    try
    {
        for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
             entry.increment(error))
        {
            if (!fs::is_regular_file(entry->status()))
                continue;
            const QPixmap pixmap(Kovra::Qt::path_text(entry->path()));
            if (!pixmap.isNull())
                icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
        }
    }
    catch (const std::exception&)
    {
        // A file-system error ends the walk; the images read so far stay.
    }
    return icon.availableSizes().isEmpty() ? transparent_icon : icon;
}

QPixmap Resources::athlete_photo(const std::string& ibu_id) const
{
    // Paths are native UTF-8 here, so the identifier's bytes name the folder as they stand.
    if (!is_plain_folder_name(QString::fromUtf8(ibu_id.c_str(), static_cast<int>(ibu_id.size()))))
        return no_photo;
    const fs::path path = persons_dir(data_dir_) / ibu_id / "photo.jpg";
    boost::system::error_code error;
    if (!fs::is_regular_file(path, error))
        return no_photo;
    QImageReader reader(Kovra::Qt::path_text(path));
    const QSize size = reader.size(); // from the header, before anything is decoded
    if (!size.isValid() || size.width() > max_photo_size.width() || size.height() > max_photo_size.height())
        return no_photo;
    QImage photo;
    if (!reader.read(&photo))
        return no_photo;
    return QPixmap::fromImage(photo);
}

void Resources::add_nation(const QString& iso_code3, const QString& ibu_code3)
{
    Xml_file_batch files;
    add_nation(iso_code3, ibu_code3, files);
    files.write();
}

void Resources::add_nation(const QString& iso_code3, const QString& ibu_code3, Xml_file_batch& files)
{
    if (nation_codes.count(ibu_code3))
        return;
    Xml_file_batch::File& file = files.file(user_dir_ / nations_file);
    file.append_entry(QStringLiteral("Nation"),
                      {{QStringLiteral("IbuCode3"), ibu_code3}, {QStringLiteral("IsoCode3"), iso_code3}});
    nation_codes.emplace(ibu_code3, iso_code3);
    files.when_written(file, {}, [this, ibu_code3] { nation_codes.erase(ibu_code3); });
}

QIcon Resources::application_icon()
{
    return QIcon(QStringLiteral(":/Images/Images/app.ico"));
}
