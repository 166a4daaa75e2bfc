#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct zip;

namespace Platform
{

// Thrown when an archive cannot be opened or an entry cannot be read. what() names the archive
// (and the entry) and says what is wrong.
class Zip_error : public std::runtime_error
{
public:
    explicit Zip_error(const std::string& what, bool not_an_archive = false)
        : std::runtime_error(what), not_an_archive_(not_an_archive)
    {
    }

    // True when the file could be read but is no ZIP archive, or one whose directory does not fit
    // its entries.
    bool not_an_archive() const { return not_an_archive_; }

private:
    bool not_an_archive_;
};

// One entry of an archive, as its central directory declares it.
struct Zip_entry
{
    std::uint64_t index = 0;
    // The stored name in UTF-8 (a name not marked as UTF-8 that is not valid UTF-8 is read as
    // CP437). Folders end in '/'. Not checked: it may be absolute or hold "..".
    QString name;
    std::string raw_name;   // the stored name's bytes, not decoded
    std::uint64_t size = 0; // uncompressed, as declared
    std::uint64_t compressed_size = 0;
    // The Unix file type and permission bits (st_mode) when the archive was made on Unix, else 0.
    std::uint32_t unix_mode = 0;
};

// A ZIP archive opened read-only with libzip; closed at destruction. Not copyable; one thread.
class Zip_archive
{
public:
    // Opens the archive and checks the consistency of its directory. Throws Zip_error.
    explicit Zip_archive(const QString& file);
    ~Zip_archive();
    Zip_archive(const Zip_archive&) = delete;
    Zip_archive& operator=(const Zip_archive&) = delete;

    const QString& file() const { return file_; }

    // How many entries the directory holds, without describing them.
    std::uint64_t entry_count() const;
    // Every entry in directory order. Throws Zip_error when an entry cannot be described.
    std::vector<Zip_entry> entries() const;

    // The whole uncompressed content of the entry, checked against its checksum and declared size.
    // Throws Zip_error when it cannot be read, is damaged, or holds more than max_size bytes
    // (reading stops there; max_size is taken as at most 1 GiB).
    QByteArray read(const Zip_entry& entry, std::uint64_t max_size) const;

    using Piece = std::function<void(const char* bytes, std::size_t size)>;
    // The same content handed to piece as it is inflated, in pieces of at most 64 KiB, never more
    // than max_size bytes in all. Throws Zip_error as read() does, after the pieces before the
    // failure; an exception of piece ends the reading and passes on.
    void read(const Zip_entry& entry, std::uint64_t max_size, const Piece& piece) const;

private:
    struct Close
    {
        void operator()(zip* archive) const noexcept;
    };

    // Throws Zip_error with the archive's last error, which is cleared.
    [[noreturn]] void fail(const QString& what) const;

    QString file_;
    std::unique_ptr<zip, Close> archive_;
};

} // namespace Platform
