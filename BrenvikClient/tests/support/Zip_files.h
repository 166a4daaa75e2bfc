#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <zip.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Writes and changes ZIP archives for the tests, with libzip.
namespace Zip_files
{

struct Entry
{
    std::string name; // a name ending in '/' is a folder
    QByteArray content;
    std::uint32_t unix_mode = 0100644;
    bool stored = false; // kept uncompressed, so that its bytes can be found in the file
};

// Puts and removes entries of an archive; close() writes it, destruction without close() drops the changes.
class Editor
{
public:
    explicit Editor(const QString& file, int flags = 0)
    {
        int code = 0;
        archive_ = zip_open(QFile::encodeName(file).constData(), flags, &code);
        if (!archive_)
            throw std::runtime_error("cannot open " + file.toStdString());
    }
    ~Editor()
    {
        if (archive_)
            zip_discard(archive_);
    }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    void put(const Entry& entry)
    {
        const char* name = entry.name.c_str();
        zip_int64_t index = -1;
        if (entry.name.back() == '/')
            index = zip_dir_add(archive_, name, ZIP_FL_ENC_UTF_8);
        else
        {
            kept_.push_back(entry.content); // libzip reads the buffer on close
            zip_source_t* source = zip_source_buffer(archive_, kept_.back().constData(),
                                                     static_cast<zip_uint64_t>(kept_.back().size()), 0);
            index = zip_file_add(archive_, name, source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            if (index < 0)
                zip_source_free(source);
        }
        if (index < 0 ||
            zip_file_set_external_attributes(archive_, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             entry.unix_mode << 16) != 0 ||
            (entry.stored && zip_set_file_compression(archive_, zip_uint64_t(index), ZIP_CM_STORE, 0) != 0))
            throw std::runtime_error("cannot add " + entry.name);
    }

    void remove(const std::string& name)
    {
        const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
        if (index < 0 || zip_delete(archive_, zip_uint64_t(index)) != 0)
            throw std::runtime_error("cannot remove " + name);
    }

    void close()
    {
        if (zip_close(archive_) != 0)
            throw std::runtime_error(std::string("cannot write: ") + zip_strerror(archive_));
        archive_ = nullptr;
    }

private:
    zip_t* archive_ = nullptr;
    std::vector<QByteArray> kept_;
};

inline void write(const QString& file, const std::vector<Entry>& entries)
{
    Editor editor(file, ZIP_CREATE | ZIP_TRUNCATE);
    for (const auto& entry : entries)
        editor.put(entry);
    editor.close();
}

} // namespace Zip_files
