#include "Walk_fixture.h"

#include "Platform/Zip_archive.h"
#include "view/form/form_compare_athletes/Form_compare_athletes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{

QString read_entry(const QString& archive, const QString& name)
{
    const Platform::Zip_archive zip(archive);
    for (const auto& entry : zip.entries())
        if (entry.name == name)
            return QString::fromUtf8(zip.read(entry, 16 << 20));
    return QString();
}

// Removes the private folder of an exported workbook.
struct Workbook_folder
{
    ~Workbook_folder()
    {
        if (!file.isEmpty())
            QDir(QFileInfo(file).absolutePath()).removeRecursively();
    }
    QString file;
};

using Comparing = Walk_fixture;

TEST_F(Comparing, three_athletes_and_their_exported_workbook)
{
    start();
    Form_compare_athletes* page = walk->compare_first_three_men_of(QStringLiteral("NOR"));
    ASSERT_NE(page, nullptr);
    Workbook_folder workbook{walk->export_comparison(*page)};
    ASSERT_TRUE(QFileInfo(workbook.file).isFile()) << workbook.file.toStdString();
    EXPECT_EQ(QFileInfo(workbook.file).suffix(), QStringLiteral("xlsx"));

    // A header row and one row per athlete, every name among the strings.
    const QString sheet = read_entry(workbook.file, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_EQ(sheet.count(QRegularExpression(QStringLiteral("<row "))), 4) << sheet.left(400).toStdString();
    const QString strings = read_entry(workbook.file, QStringLiteral("xl/sharedStrings.xml"));
    for (const Person& athlete : page->athletes)
        EXPECT_TRUE(strings.contains(QString::fromStdString(athlete.family_name).toHtmlEscaped()))
            << athlete.family_name;
    EXPECT_EQ(walk->shown_page(), page);
}

} // namespace
