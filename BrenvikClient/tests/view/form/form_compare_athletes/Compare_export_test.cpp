/*
 * Runs export_compare_to_excel on a comparison page of three athletes and two sprints and checks
 * the workbook it writes. By default the export publishes into a temporary folder and records each
 * opened file and each failure text. The tests then read the first worksheet's XML back from the
 * written file. One test keeps the workbook in memory to check cell texts, colours and formats.
 */
#include "Compare_page_fixture.h"
#include "Zip_entry.h"

#include "Platform/Spreadsheet/Automation_error.h"
#include "Platform/Spreadsheet/Desktop_publisher.h"
#include "Platform/Spreadsheet/Excel_application.h"
#include "Platform/Spreadsheet/Worksheet_record.h"
#include "View/Form/Form_compare_athletes/Compare_export.h"

#include <QAction>
#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

using Brenvik::Testing::Temporary_folder;

// Exports through the desktop publisher into a temporary folder and reads the written sheet back.
class Compare_export_test : public ::testing::Test, public Compare_page_fixture
{
protected:
    Compare_export_test()
    {
        // Each export asks for a new application, whose publisher writes under the temporary
        // folder and hands each opened file to a callback that collects it.
        environment_.create_application = [this]
        {
            return std::make_unique<Spreadsheet::Excel_application>(
                std::make_unique<Spreadsheet::Desktop_publisher>(root.qt_path(), [this](const QString& file)
                                                                 { opened << file; }));
        };
        environment_.report_failure = [this](QWidget*, const QString& text) { reports << text; };
    }

    // The sheet's XML, or empty when nothing was written.
    QString export_sheet(Form_compare_athletes* page)
    {
        export_compare_to_excel(page, environment_);
        // Exactly one opened file counts as a written sheet; none, or more than one, gives an
        // empty result.
        if (opened.size() != 1)
            return QString();
        return read_entry(opened.front(), "xl/worksheets/sheet1.xml");
    }

    static QStringList merges(const QString& sheet)
    {
        QStringList refs;
        // Collects the merged ranges in the order they appear in the sheet XML.
        auto matches = QRegularExpression("<mergeCell ref=\"([A-Z0-9:]+)\"").globalMatch(sheet);
        while (matches.hasNext())
            refs << matches.next().captured(1);
        return refs;
    }

    static QString last_column(const QString& sheet)
    {
        // Takes the last column of the used range; for example, A1:J4 gives J.
        return QRegularExpression("<dimension ref=\"A1:([A-Z]+)\\d+\"").match(sheet).captured(1);
    }

    Temporary_folder root;
    QStringList opened;
    QStringList reports;
    Export_environment environment_;
};

TEST_F(Compare_export_test, all_mode_spreads_races_over_merged_headers)
{
    const auto page = make_page(athletes);
    const QString sheet = export_sheet(page.get());
    ASSERT_FALSE(sheet.isEmpty());
    // Four leading columns, A to D, come first, then three columns per race: E to G and H to J,
    // with each race's header merged across its three cells.
    EXPECT_EQ(last_column(sheet), "J");
    EXPECT_EQ(merges(sheet), (QStringList{"E1:G1", "H1:J1"}));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(Compare_export_test, single_figure_mode_writes_one_column_a_race)
{
    const auto page = make_page(athletes);
    page->ui.action_show_race_rank->trigger();
    const QString sheet = export_sheet(page.get());
    ASSERT_FALSE(sheet.isEmpty());
    // Showing only the race rank leaves one column per race, E and F, with nothing to merge.
    EXPECT_EQ(last_column(sheet), "F");
    EXPECT_TRUE(merges(sheet).isEmpty());
}

TEST_F(Compare_export_test, statuses_as_text_and_empty_cells_keep_their_colour)
{
    std::vector<Spreadsheet::Workbook> published;
    struct Keeping : Spreadsheet::Workbook_publisher
    {
        std::vector<Spreadsheet::Workbook>* kept;
        void publish(const Spreadsheet::Workbook& workbook) override { kept->push_back(workbook); }
    };
    environment_.create_application = [&]
    {
        auto publisher = std::make_unique<Keeping>();
        publisher->kept = &published;
        return std::make_unique<Spreadsheet::Excel_application>(std::move(publisher));
    };
    const auto page = make_page(athletes);
    export_compare_to_excel(page.get(), environment_);
    ASSERT_EQ(published.size(), 1u);
    // Rows and columns count from 1. Row 1 is the header, rows 2 to 4 are the athletes, column 5
    // is the first race and column 8 is the first column of the second race.
    const auto& sheet = published.front().worksheets().item(1).record();
    // Rows by family name: Alpha (no result in the first race), Beta, Gamma (DNF there).
    const auto alpha_rank = sheet.cell_or_default(2, 5);
    EXPECT_EQ(alpha_rank.text.value_or(L"<none>"), L"");
    EXPECT_TRUE(alpha_rank.interior_color.has_value());
    EXPECT_EQ(sheet.cell_or_default(4, 5).text.value_or(L""), L"DNF");
    EXPECT_EQ(sheet.cell_or_default(3, 8).text.value_or(L""), L"DNS");
    // The @ number format keeps the status as text in the spreadsheet.
    EXPECT_EQ(sheet.cell_or_default(4, 5).number_format, L"@");
}

TEST_F(Compare_export_test, no_rows_writes_and_shows_nothing)
{
    const auto page = make_page({});
    EXPECT_TRUE(export_sheet(page.get()).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(reports.isEmpty());
    // Besides publishing nothing, the export creates no file in the temporary folder.
    EXPECT_TRUE(QDir(root.qt_path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(Compare_export_test, a_failure_is_reported_and_nothing_is_opened)
{
    // An empty application pointer makes the export fail; it reports this once and opens nothing.
    environment_.create_application = [] { return Excel_application_ptr(); };
    const auto page = make_page(athletes);
    export_compare_to_excel(page.get(), environment_);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.front().startsWith("Export failed.\n"));
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
