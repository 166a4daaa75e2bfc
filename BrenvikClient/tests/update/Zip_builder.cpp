/*
 * Collects entries in order and writes them with libzip into a new archive at the path; bytes()
 * writes to a temporary file and reads it back. Entry names go to libzip as given, flagged as
 * UTF-8, so tests can build archives with hostile names.
 */
#include "Zip_builder.h"

#include <boost/filesystem/operations.hpp>

#include <zip.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = boost::filesystem;

Zip_builder& Zip_builder::file(const std::string& name, const std::string& content, bool stored)
{
    entries.push_back({Entry::Kind::file, name, content, stored});
    return *this;
}

Zip_builder& Zip_builder::folder(const std::string& name)
{
    entries.push_back({Entry::Kind::folder, name, {}, false});
    return *this;
}

Zip_builder& Zip_builder::symlink(const std::string& name, const std::string& target)
{
    // The link target is the entry's data, kept stored so it reads back byte for byte.
    entries.push_back({Entry::Kind::symlink, name, target, true});
    return *this;
}

void Zip_builder::write(const fs::path& path) const
{
    int code = 0;
    // ZIP_TRUNCATE replaces an existing archive instead of adding entries to it, so a fixture can
    // write the same path more than once.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        throw std::runtime_error("cannot create " + path.string());
    for (const Entry& entry : entries)
    {
        zip_int64_t index = -1;
        if (entry.kind == Entry::Kind::folder)
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        else
        {
            // With freep 0 libzip reads the buffer without owning it, so the content must stay
            // alive until zip_close; the entries belong to this builder, which outlives the call.
            zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
            // When adding fails libzip has not taken the source, so it is freed here; on success
            // the archive frees it.
            if (index < 0)
                zip_source_free(source);
        }
        if (index < 0)
            throw std::runtime_error("cannot add " + entry.name + ": " + zip_strerror(archive));
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        // The upper 16 bits of the external attributes carry the Unix mode: a symbolic link with
        // all permission bits.
        if (entry.kind == Entry::Kind::symlink)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             0120777u << 16);
    }
    // libzip writes the file only at zip_close; when that fails the archive is still open, so the
    // message is copied before zip_discard frees it.
    if (zip_close(archive) != 0)
    {
        const std::string message = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path.string() + ": " + message);
    }
}

std::string Zip_builder::bytes() const
{
    const fs::path path = fs::temp_directory_path() / fs::unique_path("brenvik-zip-%%%%-%%%%.zip");
    write(path);
    std::ifstream stream(path.string(), std::ios::binary);
    std::string result((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // The stream is closed before the temporary file is removed.
    stream.close();
    fs::remove(path);
    return result;
}
