/*
 * Carries out the edits of Xml_file_batch. file reads each document once and maps every path asked
 * for, and its canonical form, to one File. The first edit of a File rereads its document as saved
 * (taken) and adds the File to the batch's changed_ list. Each edit checks the characters and the
 * saved size before it changes the document, keeping a running size_ so that most edits need no
 * full save to measure. write saves changed_ in order and sets written_, and run_actions then
 * picks each action's written or not_written by that flag.
 */
#include "Application/Xml_file_batch.h"

#include <Kovra/Qt/String.h>
#include <Kovra/Qt/Xml.h>

#include <boost/filesystem/operations.hpp>

#include <QTextStream>

#include <algorithm>

namespace fs = boost::filesystem;

namespace
{

// The bytes an entry adds to the saved document when its previous sibling is no text: saved as a
// child of the root with indent 1 (the save of a lone node takes depth 1), in UTF-8 as save writes.
std::uintmax_t entry_size(const QDomNode& entry)
{
    QString text;
    QTextStream stream(&text);
    stream.setCodec("UTF-8");
    entry.save(stream, 1);
    stream.flush();
    return static_cast<std::uintmax_t>(text.toUtf8().size());
}

std::vector<std::string> entry_key(const QDomElement& entry, const std::vector<QString>& names)
{
    // attribute gives an empty string for a missing attribute, so such an entry matches a value of
    // "".
    std::vector<std::string> key;
    key.reserve(names.size());
    for (const QString& name : names)
        key.push_back(Kovra::Qt::to_utf8(entry.attribute(name)));
    return key;
}

} // namespace

Xml_file_batch::Xml_file_batch() = default;

Xml_file_batch::~Xml_file_batch()
{
    // After write, run_actions has already emptied actions_, so here only the actions of a batch
    // never written run, and none runs twice.
    for (const Action& action : actions_)
        try
        {
            if (action.not_written)
                action.not_written();
        }
        catch (...)
        {
            // Nothing to be done while the batch ends.
        }
}

Xml_file_batch::File& Xml_file_batch::file(const fs::path& path)
{
    // A path asked for before is found without touching the disk.
    const auto asked = by_path_.find(path);
    if (asked != by_path_.end())
        return *asked->second;
    QDomDocument document;
    // Loaded before anything is stored, so a failed load leaves by_path_ and files_ as they were.
    Kovra::Qt::load(path, &document);
    // Two paths to one file meet here: after b.xml, asking for a/../b.xml gives the same canonical
    // path, so it finds b.xml's File and is only added as another key.
    const fs::path found = fs::canonical(path);
    const auto same = by_path_.find(found);
    if (same != by_path_.end())
        return *by_path_.emplace(path, same->second).first->second;
    // The constructor is private, hence new; the unique_ptr keeps each File at one address for the
    // pointers in by_path_, changed_ and actions_.
    files_.push_back(std::unique_ptr<File>(new File(*this, path, document)));
    by_path_.emplace(found, files_.back().get());
    // When path is already canonical, this emplace finds the key present and does nothing.
    by_path_.emplace(path, files_.back().get());
    return *files_.back();
}

void Xml_file_batch::when_written(const File& file, std::function<void()> written,
                                  std::function<void()> not_written)
{
    actions_.push_back({&file, std::move(written), std::move(not_written)});
}

void Xml_file_batch::write()
{
    try
    {
        // A failed save ends the loop, so written_ stays false for that file and each after it,
        // and the actions still run with those flags before the error goes on.
        for (File* file : changed_)
        {
            Kovra::Qt::save(file->path_, file->document_);
            file->written_ = true;
        }
    }
    catch (...)
    {
        run_actions();
        throw;
    }
    run_actions();
}

void Xml_file_batch::run_actions()
{
    std::vector<Action> actions;
    // Swapped out before any action runs, so each runs at most once, even when the destructor
    // comes later.
    actions.swap(actions_);
    for (const Action& action : actions)
    {
        // A file without edits is never in changed_, so it counts as not written.
        const auto& run = action.file->written_ ? action.written : action.not_written;
        if (run)
            run();
    }
}

Xml_file_batch::File::File(Xml_file_batch& batch, const fs::path& path, const QDomDocument& document)
    : batch_(batch), path_(path), document_(document),
      size_(static_cast<std::uintmax_t>(Kovra::Qt::saved_bytes(document).size()))
{
}

QDomElement Xml_file_batch::File::find_entry(const std::vector<QString>& names,
                                             const std::vector<std::string>& values)
{
    // An index is built only on the first use of its names; append_entry keeps it up to date, and
    // set_attributes drops the indexes whose names include a changed attribute.
    auto [index, made] = indexes_.try_emplace(names);
    if (made)
        for (QDomElement entry = document_.documentElement().firstChildElement(); !entry.isNull();
             entry = entry.nextSiblingElement())
            index->second.emplace(entry_key(entry, names), entry);
    const auto found = index->second.find(values);
    return found == index->second.end() ? QDomElement() : found->second;
}

void Xml_file_batch::File::append_entry(const QString& tag, const Attributes& attributes)
{
    QDomElement entry = document_.createElement(tag);
    for (const auto& [name, value] : attributes)
        entry.setAttribute(name, value);
    // Checked before the entry is attached, so a refused character leaves the document as it was.
    Kovra::Qt::check_xml_chars(entry, path_);
    QDomElement root = document_.documentElement();
    // After an element the entry's saved text is only appended, so its own length is added to
    // size_ without a full save: 1000 bytes plus an entry of 40 gives 1040, checked before the
    // entry goes in.
    if (root.lastChild().isElement())
    {
        const std::uintmax_t size = size_ + entry_size(entry);
        Kovra::Qt::check_saved_size(size, path_);
        root.appendChild(entry);
        size_ = size;
    }
    else
    {
        // The root's end changes with its first entry, and an entry after a text has no indent.
        root.appendChild(entry);
        // So the whole document is saved to measure it, and the entry is taken out again when that
        // size is refused.
        const auto size = static_cast<std::uintmax_t>(Kovra::Qt::saved_bytes(document_).size());
        try
        {
            Kovra::Qt::check_saved_size(size, path_);
        }
        catch (...)
        {
            root.removeChild(entry);
            throw;
        }
        size_ = size;
    }
    // emplace leaves a key already present to the earlier entry, which stays first.
    for (auto& [names, index] : indexes_)
        index.emplace(entry_key(entry, names), entry);
    // On a file's first edit this rereads the document and drops every index, including what was
    // just added to them.
    taken();
}

void Xml_file_batch::File::set_attributes(QDomElement entry, const Attributes& attributes)
{
    // The change is tried on a deep copy first, so that entry changes only after both checks pass.
    QDomElement changed = entry.cloneNode(true).toElement();
    const std::uintmax_t old_size = entry_size(changed);
    for (const auto& [name, value] : attributes)
        changed.setAttribute(name, value);
    Kovra::Qt::check_xml_chars(changed, path_);
    // e.g. size_ 1000 and an entry saved as 60 bytes before and 75 after gives 1015.
    const std::uintmax_t size = size_ - old_size + entry_size(changed);
    Kovra::Qt::check_saved_size(size, path_);
    for (const auto& [name, value] : attributes)
    {
        entry.setAttribute(name, value);
        // An index keyed on a changed attribute would hold stale keys, so it is erased, to be
        // rebuilt by the next find_entry; indexes on other names stay.
        for (auto index = indexes_.begin(); index != indexes_.end();)
        {
            const auto& names = index->first;
            index = std::find(names.begin(), names.end(), name) == names.end() ? std::next(index)
                                                                               : indexes_.erase(index);
        }
    }
    size_ = size;
    taken();
}

// After the first edit the document is what reading the saved file back gives, as the next edit
// would find it on disk.
void Xml_file_batch::File::taken()
{
    // Only the first edit rereads; later edits already work on the reread document.
    if (changed_)
        return;
    QDomDocument reread;
    Kovra::Qt::parse(Kovra::Qt::saved_bytes(document_), &reread);
    document_ = reread;
    // Measured again on the reread document, since the reread form is what later edits add to.
    size_ = static_cast<std::uintmax_t>(Kovra::Qt::saved_bytes(document_).size());
    indexes_.clear();
    changed_ = true;
    // This is what puts the file into write's list, in the order of first edits.
    batch_.changed_.push_back(this);
}
