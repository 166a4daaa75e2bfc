#include "Application/Xml_file_batch.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <Kovra/Qt/Xml.h>

#include <boost/filesystem/operations.hpp>

#include <QDomDocument>
#include <QDomElement>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace fs = boost::filesystem;

namespace
{

// The batch writes the File it keeps: a copy edited would be lost, or written after it has gone.
static_assert(!std::is_copy_constructible_v<Xml_file_batch::File> &&
                  !std::is_copy_assignable_v<Xml_file_batch::File> &&
                  !std::is_move_constructible_v<Xml_file_batch::File> &&
                  !std::is_move_assignable_v<Xml_file_batch::File>,
              "a batch's File stays where the batch keeps it");

using Brenvik::Testing::Temporary_folder;
using Brenvik::Testing::thrown;

// Appends an entry of the tag, or, with a source, sets the attributes of the first entry whose
// Source is that (none: nothing).
struct Edit
{
    QString tag;
    std::optional<std::string> source;
    Xml_file_batch::Attributes attributes;
};

Edit append(const char* tag, Xml_file_batch::Attributes attributes)
{
    return {QString::fromLatin1(tag), std::nullopt, std::move(attributes)};
}

Edit set(const char* source, Xml_file_batch::Attributes attributes)
{
    return {QString(), source, std::move(attributes)};
}

QDomElement first_with_source(const QDomDocument& document, const std::string& source)
{
    for (QDomElement entry = document.documentElement().firstChildElement(); !entry.isNull();
         entry = entry.nextSiblingElement())
        if (entry.attribute(QStringLiteral("Source")).toStdString() == source)
            return entry;
    return QDomElement();
}

// The edit as it is made on its own: the file read, changed and saved.
void edit_on_its_own(const fs::path& path, const Edit& edit)
{
    QDomDocument document;
    Kovra::Qt::load(path, &document);
    QDomElement entry;
    if (edit.source)
    {
        entry = first_with_source(document, *edit.source);
        if (entry.isNull())
            return;
    }
    else
        entry = document.documentElement().appendChild(document.createElement(edit.tag)).toElement();
    for (const auto& [name, value] : edit.attributes)
        entry.setAttribute(name, value);
    Kovra::Qt::save(path, document);
}

void edit_in(Xml_file_batch& batch, const fs::path& path, const Edit& edit)
{
    Xml_file_batch::File& file = batch.file(path);
    if (!edit.source)
    {
        file.append_entry(edit.tag, edit.attributes);
        return;
    }
    const QDomElement entry = file.find_entry({QStringLiteral("Source")}, {*edit.source});
    if (!entry.isNull())
        file.set_attributes(entry, edit.attributes);
}

struct Shape
{
    const char* name;
    std::string text;
};

void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.name;
}

const Shape shapes[] = {
    {"empty_root", "<Table/>"},
    {"entries",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<T>\n <Message Source=\"Oslo\" Translation=\"\"/>\n"
     " <Message Source=\"Ruhpolding\" Translation=\"Рупольдинг\"/>\n</T>\n"},
    {"another_encoding", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
                         "<T><Message Source=\"Oslo\" Translation=\"\xCE\xF1\xEB\xEE\"/></T>"},
    {"texts_and_comments",
     "<T>a text &#13; with a return<!-- a note --><Message Source=\"Oslo\"/>the tail</T>"},
    {"nested_entries", "<T><Message Source=\"Oslo\" Translation=\"a\"><Child x=\"1\">inner</Child></Message>"
                       "<!-- last --></T>"},
};

const QString awkward = QStringLiteral("\"quoted\" & <tags> ]]> tab\there, line\nhere, return\rhere, "
                                       "\U0001D11E, Осло");

const std::vector<Edit> edits = {
    set("Oslo", {{"Translation", awkward}}),
    append("Message", {{"Source", "Pokljuka"}, {"Translation", "Поклюка"}}),
    append("Message", {{"Source", "Oslo"}, {"Translation", "second"}}),
    set("Oslo", {{"Translation", "Осло"}}),
    append("Nation", {{"IbuCode3", "SWE"}, {"IsoCode3", "SWE"}}),
    set("Pokljuka", {{"Translation", ""}, {"Note", awkward}}),
    append("Message", {{"Source", awkward}, {"Translation", awkward}}),
    set(awkward.toStdString().c_str(), {{"Translation", "plain"}}),
    set("Pokljuka", {{"Source", "Antholz"}}),
    set("Antholz", {{"Translation", "Антхольц"}}),
    set("Pokljuka", {{"Translation", "not there"}}),
};

class Xml_file_batch_shapes : public ::testing::TestWithParam<Shape>
{
protected:
    Temporary_folder folder;
};

TEST_P(Xml_file_batch_shapes, edits_leave_the_file_as_saving_after_each_edit_does)
{
    const fs::path one_by_one = folder.write("one_by_one.xml", GetParam().text);
    const fs::path batched = folder.write("batched.xml", GetParam().text);

    Xml_file_batch batch;
    for (const Edit& edit : edits)
    {
        edit_on_its_own(one_by_one, edit);
        edit_in(batch, batched, edit);
    }
    EXPECT_EQ(Temporary_folder::read(batched), GetParam().text);
    batch.write();

    EXPECT_EQ(Temporary_folder::read(batched), Temporary_folder::read(one_by_one));
}

INSTANTIATE_TEST_SUITE_P(Cases, Xml_file_batch_shapes, ::testing::ValuesIn(shapes),
                         [](const auto& info) { return std::string(info.param.name); });

// A file whose saved text the edit makes exactly as long as an XML file may be, or one byte
// longer: a comment before the root takes what is missing.
struct Edge_case
{
    const char* name;
    std::string rest; // what follows the comment in the root
    Edit edit;
};

void PrintTo(const Edge_case& test, std::ostream* out)
{
    *out << test.name;
}

std::string padded(const Edge_case& test, std::size_t padding)
{
    return "<!--" + std::string(padding, 'x') + "--><T>" + test.rest + "</T>";
}

class Xml_file_batch_limit : public ::testing::TestWithParam<Edge_case>
{
protected:
    // The padding that makes the edited file's saved text as long as an XML file may be.
    std::size_t full_padding()
    {
        const fs::path probe = folder.write("probe.xml", padded(GetParam(), 0));
        edit_on_its_own(probe, GetParam().edit);
        return Kovra::Qt::max_xml_file_size - fs::file_size(probe);
    }

    Temporary_folder folder;
};

TEST_P(Xml_file_batch_limit, an_edit_is_refused_exactly_when_its_save_would_be)
{
    const std::size_t full = full_padding();
    for (const std::size_t padding : {full, full + 1})
    {
        const fs::path path = folder.write("file.xml", padded(GetParam(), padding));
        const std::string before = Temporary_folder::read(path);
        const bool fits = padding == full;
        {
            Xml_file_batch batch;
            const auto error = thrown<fs::filesystem_error>([&] { edit_in(batch, path, GetParam().edit); });
            EXPECT_EQ(!error, fits) << padding;
            if (error)
            {
                EXPECT_EQ(error->code(), boost::system::errc::file_too_large);
            }
            batch.write();
        }
        if (fits)
            EXPECT_EQ(fs::file_size(path), Kovra::Qt::max_xml_file_size);
        else
            EXPECT_EQ(Temporary_folder::read(path), before);
    }
}

const Edge_case edge_cases[] = {
    {"first_entry_of_an_empty_root", "", append("Nation", {{"IbuCode3", "SWE"}, {"IsoCode3", "SWE"}})},
    {"entry_after_an_entry", "<M Source=\"a\"/>",
     append("Nation", {{"IbuCode3", "SWE"}, {"IsoCode3", "SWE"}})},
    {"entry_after_a_text", "<M Source=\"a\"/>text", append("Nation", {{"IbuCode3", "SWE"}})},
    {"changed_entry", "<M Source=\"a\" Translation=\"b\"><C>c</C></M>", set("a", {{"Translation", awkward}})},
};

INSTANTIATE_TEST_SUITE_P(Cases, Xml_file_batch_limit, ::testing::ValuesIn(edge_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Xml_file_batch, a_character_that_xml_cannot_hold_is_refused_and_leaves_the_document)
{
    Temporary_folder folder;
    const std::string text = "<T><M Source=\"a\"/></T>";
    const fs::path path = folder.write("file.xml", text);
    Xml_file_batch batch;
    const QString control(QChar(1));

    for (const Edit& edit : {append("M", {{"Source", control}}), set("a", {{"Translation", control}})})
    {
        const auto error = thrown<fs::filesystem_error>([&] { edit_in(batch, path, edit); });
        ASSERT_TRUE(error) << "no exception";
        EXPECT_EQ(error->code(), boost::system::errc::illegal_byte_sequence);
        EXPECT_EQ(error->path1(), path);
    }
    batch.write();
    EXPECT_EQ(Temporary_folder::read(path), text);
}

TEST(Xml_file_batch, paths_that_lead_to_one_file_edit_one_document)
{
    Temporary_folder folder;
    const fs::path file = folder.write("file.xml", "<T/>");
    const fs::path link = folder.path() / "link.xml";
    fs::create_symlink(file, link);
    const fs::path reference = folder.write("reference.xml", "<T/>");

    Xml_file_batch batch;
    for (int edit = 0; edit < 4; ++edit)
    {
        const Edit made = append("M", {{"Source", QString::number(edit)}});
        edit_in(batch, edit % 2 ? link : file, made);
        edit_on_its_own(reference, made);
    }
    EXPECT_EQ(&batch.file(file), &batch.file(link));
    batch.write();

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Temporary_folder::read(file), Temporary_folder::read(reference));
}

TEST(Xml_file_batch, a_file_not_read_or_parsed_keeps_nothing)
{
    Temporary_folder folder;
    const fs::path broken = folder.write("broken.xml", "<T>");
    Xml_file_batch batch;
    EXPECT_ANY_THROW(batch.file(broken));
    EXPECT_THROW(batch.file(folder.path() / "missing.xml"), fs::filesystem_error);
    folder.write("broken.xml", "<T/>");
    edit_in(batch, broken, append("M", {}));
    batch.write();
    EXPECT_EQ(Temporary_folder::read(broken), "<T>\n <M/>\n</T>\n");
}

TEST(Xml_file_batch, actions_follow_the_writes_in_their_order)
{
    Temporary_folder folder;
    const fs::path first = folder.write("a/first.xml", "<T/>");
    const fs::path second = folder.write("b/second.xml", "<T/>");
    const fs::path unchanged = folder.write("c/unchanged.xml", "<T/>");
    std::vector<std::string> ran;
    const auto record = [&ran](std::string what) { return [&ran, what] { ran.push_back(what); }; };
    {
        Xml_file_batch batch;
        for (const fs::path& path : {second, first})
        {
            Xml_file_batch::File& file = batch.file(path);
            file.append_entry(QStringLiteral("M"), {});
            batch.when_written(file, record(path.stem().string() + " written"),
                               record(path.stem().string() + " not written"));
        }
        batch.when_written(batch.file(unchanged), record("unchanged written"),
                           record("unchanged not written"));
        batch.when_written(batch.file(first), record("first again"));
        fs::remove_all(first.parent_path()); // the second file is written first, then this one fails

        EXPECT_THROW(batch.write(), fs::filesystem_error);
    }
    EXPECT_EQ(ran,
              (std::vector<std::string>{"second written", "first not written", "unchanged not written"}));
    EXPECT_EQ(Temporary_folder::read(second), "<T>\n <M/>\n</T>\n");

    ran.clear();
    {
        Xml_file_batch batch;
        Xml_file_batch::File& file = batch.file(second);
        file.append_entry(QStringLiteral("M"), {});
        batch.when_written(file, record("written"), record("not written"));
    }
    EXPECT_EQ(ran, std::vector<std::string>{"not written"});
    EXPECT_EQ(Temporary_folder::read(second), "<T>\n <M/>\n</T>\n");
}

} // namespace
