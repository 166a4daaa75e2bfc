#include "Platform/Spreadsheet/Xlsx_check.h"

#include "Platform/Spreadsheet/Automation_error.h"
#include "Platform/Zip_archive.h"

#include <QString>
#include <QXmlStreamReader>

#include <cstdint>
#include <map>

namespace Spreadsheet
{

namespace
{

constexpr std::uint64_t largest_part = std::uint64_t(1) << 30;

// What a part holds as far as a worksheet is concerned: its rows and the name of its last cell.
struct Part_content
{
    int rows = 0;
    QString last_cell;
};

[[noreturn]] void fail(const QString& file, const QString& fault)
{
    throw Automation_error("The workbook \"" + file.toStdString() +
                           "\" could not be written completely: " + fault.toStdString());
}

bool is_xml(const QString& part)
{
    return part.endsWith(QLatin1String(".xml")) || part.endsWith(QLatin1String(".rels"));
}

Part_content parse(const QString& file, const QString& part, const QByteArray& text)
{
    Part_content content;
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
    {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("row"))
            ++content.rows;
        else if (reader.name() == QLatin1String("c"))
            content.last_cell = reader.attributes().value(QLatin1String("r")).toString();
    }
    if (reader.hasError())
        fail(file, QStringLiteral("%1 is not well-formed (line %2): %3")
                       .arg(part)
                       .arg(reader.lineNumber())
                       .arg(reader.errorString()));
    return content;
}

std::map<QString, Part_content> read_parts(const QString& file)
{
    std::map<QString, Part_content> parts;
    try
    {
        const Platform::Zip_archive archive(file);
        for (const auto& entry : archive.entries())
        {
            const QByteArray text = archive.read(entry, largest_part);
            parts[entry.name] = is_xml(entry.name) ? parse(file, entry.name, text) : Part_content();
        }
    }
    catch (const Platform::Zip_error& error)
    {
        fail(file, QString::fromStdString(error.what()));
    }
    return parts;
}

const Part_content& part_of(const std::map<QString, Part_content>& parts, const QString& file,
                            const QString& part)
{
    const auto found = parts.find(part);
    if (found == parts.end())
        fail(file, part + QStringLiteral(" is missing."));
    return found->second;
}

} // namespace

void check_xlsx(const QString& file, const std::vector<Sheet_extent>& sheets)
{
    const auto parts = read_parts(file);
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml"})
        part_of(parts, file, QString::fromLatin1(part));
    for (std::size_t index = 0; index < sheets.size(); ++index)
    {
        const QString part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(index + 1);
        const Part_content& content = part_of(parts, file, part);
        const Sheet_extent& expected = sheets[index];
        if (content.rows != expected.rows())
            fail(file,
                 QStringLiteral("%1 holds %2 of %3 rows.").arg(part).arg(content.rows).arg(expected.rows()));
        const QString last_cell = QString::fromStdString(expected.last_cell());
        if (content.last_cell != last_cell)
            fail(file, QStringLiteral("%1 ends at cell \"%2\" instead of \"%3\".")
                           .arg(part, content.last_cell, last_cell));
    }
}

} // namespace Spreadsheet
