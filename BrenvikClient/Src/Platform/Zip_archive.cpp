#include "Platform/Zip_archive.h"

#include <Kovra/Qt/Path.h>

#include <zip.h>

#include <algorithm>
#include <vector>

namespace Platform
{

namespace
{

// The largest entry read() takes, whatever the caller allows; a QByteArray holds it with room.
constexpr std::uint64_t largest_read = std::uint64_t(1) << 30;

struct Close_file
{
    void operator()(zip_file_t* file) const noexcept { zip_fclose(file); }
};

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString entry_text(const QString& archive, const Zip_entry& entry)
{
    return QStringLiteral("The entry %1 of the archive %2").arg(quoted(entry.name), quoted(archive));
}

[[noreturn]] void throw_error(const QString& what, zip_error_t* error)
{
    throw Zip_error(
        (what + QStringLiteral(": ") + QString::fromUtf8(zip_error_strerror(error))).toStdString());
}

} // namespace

void Zip_archive::Close::operator()(zip* archive) const noexcept
{
    zip_discard(archive);
}

Zip_archive::Zip_archive(const QString& file) : file_(file)
{
    int code = ZIP_ER_OK;
    archive_.reset(zip_open(Kovra::Qt::to_path(file).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive_)
    {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString what = QStringLiteral("The archive %1 could not be opened").arg(quoted(file));
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw Zip_error((what + QStringLiteral(": ") + reason).toStdString(),
                        code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS);
    }
}

Zip_archive::~Zip_archive() = default;

void Zip_archive::fail(const QString& what) const
{
    zip_error_t* error = zip_get_error(archive_.get());
    const std::string message =
        (what + QStringLiteral(": ") + QString::fromUtf8(zip_error_strerror(error))).toStdString();
    zip_error_clear(archive_.get());
    throw Zip_error(message);
}

std::uint64_t Zip_archive::entry_count() const
{
    return static_cast<std::uint64_t>(std::max<zip_int64_t>(zip_get_num_entries(archive_.get(), 0), 0));
}

std::vector<Zip_entry> Zip_archive::entries() const
{
    const std::uint64_t count = entry_count();
    std::vector<Zip_entry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t index = 0; index < count; ++index)
    {
        const zip_uint64_t at = index;
        zip_stat_t stat;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        const char* raw_name = zip_get_name(archive_.get(), at, ZIP_FL_ENC_RAW);
        if (!raw_name || zip_stat_index(archive_.get(), at, ZIP_FL_ENC_GUESS, &stat) != 0 ||
            zip_file_get_external_attributes(archive_.get(), at, 0, &system, &attributes) != 0)
            fail(QStringLiteral("The entry %1 of the archive %2 could not be described")
                     .arg(QString::number(index), quoted(file_)));
        Zip_entry entry;
        entry.index = at;
        entry.name = QString::fromUtf8(stat.name);
        entry.raw_name = raw_name;
        entry.size = stat.size;
        entry.compressed_size = stat.comp_size;
        entry.unix_mode = system == ZIP_OPSYS_UNIX ? attributes >> 16 : 0;
        entries.push_back(entry);
    }
    return entries;
}

QByteArray Zip_archive::read(const Zip_entry& entry, std::uint64_t max_size) const
{
    QByteArray data;
    data.reserve(static_cast<int>(std::min(entry.size, std::min(max_size, largest_read))));
    read(entry, std::min(max_size, largest_read),
         [&](const char* bytes, std::size_t size) { data.append(bytes, static_cast<int>(size)); });
    return data;
}

void Zip_archive::read(const Zip_entry& entry, std::uint64_t max_size, const Piece& piece) const
{
    const QString too_large =
        entry_text(file_, entry) + QStringLiteral(" is larger than %1 bytes.").arg(max_size);
    if (entry.size > max_size)
        throw Zip_error(too_large.toStdString());
    std::unique_ptr<zip_file_t, Close_file> file(zip_fopen_index(archive_.get(), entry.index, 0));
    if (!file)
        fail(entry_text(file_, entry) + QStringLiteral(" could not be opened"));
    std::vector<char> buffer(64 * 1024);
    std::uint64_t total = 0;
    for (;;)
    {
        const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size());
        if (count < 0)
            throw_error(entry_text(file_, entry) + QStringLiteral(" could not be read"),
                        zip_file_get_error(file.get()));
        if (count == 0)
            break;
        if (static_cast<std::uint64_t>(count) > max_size - total)
            throw Zip_error(too_large.toStdString());
        total += static_cast<std::uint64_t>(count);
        piece(buffer.data(), static_cast<std::size_t>(count));
    }
    if (total != entry.size)
        throw Zip_error((entry_text(file_, entry) +
                         QStringLiteral(" holds %1 bytes instead of %2.").arg(total).arg(entry.size))
                            .toStdString());
}

} // namespace Platform
