#pragma once

#include <boost/filesystem/path.hpp>

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A series of edits to XML files, each of which would be saved on its own (Kovra::Qt::save): each
// file is read once, when first asked for, changed in memory and written once by write, so that n
// edits cost in n, not n squared. The files then hold exactly what saving each after every edit
// would have left, as long as nothing else changes them meanwhile: each edit is made on the
// document as saving and reading it back would give it, and is refused exactly when that save
// would be (the document then stays as it was). The entries of a file are the child elements of
// its root. GUI thread only; neither copyable nor movable.
class Xml_file_batch
{
public:
    class File;
    using Attributes = std::vector<std::pair<QString, QString>>; // name, value; set in this order

    Xml_file_batch();
    // Runs the actions that wait for files not written (when_written's not_written); an exception
    // of an action is dropped.
    ~Xml_file_batch();
    Xml_file_batch(const Xml_file_batch&) = delete;
    Xml_file_batch& operator=(const Xml_file_batch&) = delete;

    // The file at path, read with Kovra::Qt::load when first asked for; paths that lead to the
    // same file give the same File, which is written to the first of them. Throws the errors of
    // Kovra::Qt::load (and boost::filesystem::filesystem_error should the file vanish right after);
    // nothing is kept then.
    File& file(const boost::filesystem::path& path);

    // After write: written when file was written, else not_written (when given); also not_written
    // when the batch ends without write. The actions run in the order they were given, once every
    // file has been written or write has failed.
    void when_written(const File& file, std::function<void()> written,
                      std::function<void()> not_written = {});

    // Writes each changed file once with Kovra::Qt::save, in the order of their first edits, then
    // runs the actions. Throws what save throws: the files before the failing one are written, it
    // and those after stay as they were, and the actions run all the same. Once only.
    void write();

private:
    void run_actions();

    struct Action
    {
        const File* file;
        std::function<void()> written;
        std::function<void()> not_written;
    };

    std::map<boost::filesystem::path, File*> by_path_; // the paths asked for and the files found
    std::vector<std::unique_ptr<File>> files_;         // in the order they were read
    std::vector<File*> changed_;                       // in the order of their first edits
    std::vector<Action> actions_;
};

// One file of a batch, which the batch owns and keeps where it is: neither copyable nor movable.
// Elements it returns are valid until its next edit.
class Xml_file_batch::File
{
public:
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    const boost::filesystem::path& path() const { return path_; }

    // The first entry whose attributes named by names hold values (UTF-8; a missing attribute holds
    // ""); null when there is none. The first call for a set of names reads every entry once.
    QDomElement find_entry(const std::vector<QString>& names, const std::vector<std::string>& values);

    // Appends an entry of that tag with the attributes to the root.
    void append_entry(const QString& tag, const Attributes& attributes);
    // Sets attributes of entry, an entry of this file.
    void set_attributes(QDomElement entry, const Attributes& attributes);
    // Both throw boost::filesystem::filesystem_error as Kovra::Qt::save would for the file after the
    // edit: EILSEQ for a character that XML cannot hold, EFBIG for a file larger than
    // Kovra::Qt::max_xml_file_size; the document is then as it was.

private:
    friend class Xml_file_batch;
    using Index = std::map<std::vector<std::string>, QDomElement>;

    File(Xml_file_batch& batch, const boost::filesystem::path& path, const QDomDocument& document);
    void taken();

    Xml_file_batch& batch_;
    boost::filesystem::path path_;
    QDomDocument document_;
    std::uintmax_t size_;                           // of what save would write now
    std::map<std::vector<QString>, Index> indexes_; // attribute names to the first entry of each key
    bool changed_ = false;
    bool written_ = false;
};
