#include "View/Base/Table_export.h"

#include "Platform/Spreadsheet/Automation_error.h"
#include "Platform/Spreadsheet/Desktop_publisher.h"
#include "Platform/Spreadsheet/Worksheet_record.h"
#include "View/Cells/Cell_items.h"

#include "Fixed_translations.h"

#include <Brenvik/Testing/File_size_limit.h>
#include <Brenvik/Testing/Next_modal_dialog.h>
#include <Brenvik/Testing/Optional_printer.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Spreadsheet;
using Brenvik::Testing::File_size_limit;
using Brenvik::Testing::Temporary_folder;

namespace
{

const QColor window_colour(10, 20, 30);
const QColor time_colour(255, 141, 75);

class Hiding_proxy : public QSortFilterProxyModel
{
public:
    int hidden_column = -1;

protected:
    bool filterAcceptsColumn(int column, const QModelIndex&) const override
    {
        return column != hidden_column;
    }
};

class Recording_publisher : public Workbook_publisher
{
public:
    explicit Recording_publisher(std::vector<Workbook>* published) : published_(published) {}
    void publish(const Workbook& workbook) override { published_->push_back(workbook); }

private:
    std::vector<Workbook>* published_;
};

class Failing_publisher : public Workbook_publisher
{
public:
    void publish(const Workbook&) override { throw Automation_error("disk full"); }
};

// A results table of five columns, one of them hidden by the proxy, sorted by time.
class Table_export : public ::testing::Test
{
protected:
    QStandardItemModel model;
    Hiding_proxy proxy;
    QTableView view;
    QWidget form;
    std::vector<Workbook> published;
    int applications_created = 0;
    QStringList reports;
    Export_environment environment;

    Table_export()
    {
        int column = 0;
        for (const char* header : {"Rank", "Name", "Start gap", "Shooting", "Time"})
            model.setHorizontalHeaderItem(column++, new QStandardItem(QString::fromLatin1(header)));
        add_row(0, 3, "Kowalczyk", "1+1", "1:02:03.0", 3723, {});
        add_row(1, 1, "Berger", "0", "9:59.0", 599, QBrush(time_colour));
        add_row(2, 2, "Andersen", "2", "10:01.2", 601, {});
        proxy.hidden_column = 2;
        proxy.setSourceModel(&model);
        proxy.setSortRole(sort_key_role);
        proxy.sort(3, Qt::AscendingOrder); // the time column, as the proxy shows it
        view.setModel(&proxy);
        QPalette palette = form.palette();
        palette.setColor(QPalette::Window, window_colour);
        form.setPalette(palette);
        environment.create_application = [this]
        {
            ++applications_created;
            return std::make_unique<Excel_application>(std::make_unique<Recording_publisher>(&published));
        };
        environment.report_failure = [this](QWidget* parent, const QString& text)
        {
            EXPECT_EQ(parent, &form);
            reports << text;
        };
    }

    void add_row(int row, int rank, const char* name, const char* shooting, const char* time, qint64 seconds,
                 const boost::optional<QBrush>& background)
    {
        int column = 0;
        add_cell_item(&model, row, column, {}, QString::number(rank), rank, right_alignment, {}, {}, {});
        add_cell_item(&model, row, column, {}, name, QString(name), {}, {}, {}, {});
        add_cell_item(&model, row, column, {}, "+0.0", qint64(0), right_alignment, {}, {}, {});
        add_cell_item(&model, row, column, {}, shooting, 0, centre_alignment, {}, {}, {});
        add_cell_item(&model, row, column, {}, time, seconds * 1000000, right_alignment, {}, background, {});
    }

    const Worksheet_record& exported_sheet()
    {
        export_to_excel(&view, &form, environment);
        EXPECT_EQ(published.size(), 1u);
        return published.at(0).worksheets().item(1).record();
    }
};

std::wstring text_of(const Worksheet_record& sheet, int row, int column)
{
    return sheet.cell_or_default(row, column).text.value_or(L"<none>");
}

TEST_F(Table_export, writes_header_and_rows_in_sorted_order_without_hidden_columns)
{
    const auto& sheet = exported_sheet();

    EXPECT_EQ(sheet.used_area(), (Cell_area{1, 1, 4, 4}));
    const std::vector<std::vector<std::wstring>> expected{
        {L"Rank", L"Name", L"Shooting", L"Time"},
        {L"1", L"Berger", L"0", L"9:59.0"},
        {L"2", L"Andersen", L"2", L"10:01.2"},
        {L"3", L"Kowalczyk", L"1+1", L"1:02:03.0"},
    };
    for (int row = 1; row <= 4; ++row)
    {
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(text_of(sheet, row, column), expected[row - 1][column - 1]) << row << "," << column;
    }
}

TEST_F(Table_export, header_is_centred_on_the_forms_window_colour)
{
    const auto& sheet = exported_sheet();
    const unsigned long window = 10 + 20 * 256 + 30 * 65536;
    for (int column = 1; column <= 4; ++column)
    {
        EXPECT_EQ(sheet.cell_or_default(1, column).horizontal_alignment, Horizontal_alignment::center);
        EXPECT_EQ(sheet.cell_or_default(1, column).interior_color, window);
    }
}

TEST_F(Table_export, cells_keep_their_alignment_and_background)
{
    const auto& sheet = exported_sheet();
    EXPECT_EQ(sheet.cell_or_default(2, 1).horizontal_alignment, Horizontal_alignment::right);
    EXPECT_EQ(sheet.cell_or_default(2, 2).horizontal_alignment, Horizontal_alignment::general);
    EXPECT_EQ(sheet.cell_or_default(2, 3).horizontal_alignment, Horizontal_alignment::center);
    EXPECT_EQ(sheet.cell_or_default(2, 4).interior_color, 4951551ul);
    EXPECT_FALSE(sheet.cell_or_default(3, 4).interior_color);
    EXPECT_FALSE(sheet.cell_or_default(2, 2).interior_color);
}

TEST_F(Table_export, every_cell_has_the_text_format_and_four_borders)
{
    const auto& sheet = exported_sheet();
    for (int row = 1; row <= 4; ++row)
    {
        for (int column = 1; column <= 4; ++column)
        {
            const auto cell = sheet.cell_or_default(row, column);
            EXPECT_EQ(cell.number_format, L"@");
            for (const auto edge : cell.borders)
                EXPECT_EQ(edge, Line_style::continuous) << row << "," << column;
        }
    }
}

TEST_F(Table_export, columns_are_fitted_to_their_texts)
{
    const auto& sheet = exported_sheet();
    EXPECT_DOUBLE_EQ(sheet.column_widths().at(2), 11.0); // "Kowalczyk" + 2
}

TEST_F(Table_export, table_without_rows_exports_nothing)
{
    proxy.setFilterFixedString("no such athlete");
    proxy.setFilterKeyColumn(1);
    ASSERT_EQ(proxy.rowCount(), 0);

    export_to_excel(&view, &form, environment);

    EXPECT_EQ(applications_created, 0);
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(Table_export, automation_failures_are_reported_with_the_error_text)
{
    const std::vector<std::function<Excel_application_ptr()>> failing{
        []() -> Excel_application_ptr { throw Automation_error("disk full"); },
        [] { return std::make_unique<Excel_application>(std::make_unique<Failing_publisher>()); },
    };
    for (const auto& create : failing)
    {
        reports.clear();
        environment.create_application = create;
        export_to_excel(&view, &form, environment);
        EXPECT_EQ(reports, QStringList{"Export failed.\ndisk full"});
    }
}

TEST_F(Table_export, other_failures_propagate)
{
    environment.create_application = []() -> Excel_application_ptr { throw std::runtime_error("bug"); };
    EXPECT_THROW(export_to_excel(&view, &form, environment), std::runtime_error);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(Table_export, a_workbook_that_cannot_be_opened_is_named_in_the_message)
{
    Temporary_folder root;
    environment.create_application = [&]
    {
        return std::make_unique<Excel_application>(std::make_unique<Desktop_publisher>(
            root.qt_path(),
            [](const QString&) { throw Automation_error("No application is available to open it."); }));
    };

    export_to_excel(&view, &form, environment);

    ASSERT_EQ(reports.size(), 1);
    const QString report = reports.front();
    EXPECT_TRUE(report.startsWith("Export failed.\nThe workbook was saved as \"" + root.qt_path()))
        << report.toStdString();
    const QString file = report.section('"', 1, 1);
    EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
}

TEST_F(Table_export, a_failing_export_removes_its_folder_and_opens_nothing)
{
    Temporary_folder root;
    QStringList opened;
    environment.create_application = [&]
    {
        return std::make_unique<Excel_application>(std::make_unique<Desktop_publisher>(
            root.qt_path(), [&](const QString& file) { opened << file; }));
    };
    proxy.setSourceModel(nullptr); // else it sorts again after every cell
    for (int row = 3; row < 2003; ++row)
        add_row(row, row + 1, QByteArray::number(row * 7919).constData(), "0", "1:00:00.0", 3600, {});
    proxy.setSourceModel(&model);
    {
        // The spreadsheet library does not notice that writing its temporary files fails, and the
        // archive it packs them into is small enough to be written whole.
        const File_size_limit full_disk(64 * 1024);
        export_to_excel(&view, &form, environment);
    }

    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.front().startsWith("Export failed.\nThe workbook \"" + root.qt_path() + "/Brenvik-"))
        << reports.front().toStdString();
    EXPECT_TRUE(QDir(root.qt_path()).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

struct Alignment_case
{
    Qt::Alignment alignment;
    Horizontal_alignment expected;
};

TEST(Set_excel_cell, the_first_horizontal_flag_decides_the_alignment)
{
    const Alignment_case cases[]{
        {Qt::AlignLeft | Qt::AlignVCenter, Horizontal_alignment::left},
        {Qt::AlignRight | Qt::AlignVCenter, Horizontal_alignment::right},
        {Qt::AlignHCenter | Qt::AlignVCenter, Horizontal_alignment::center},
        {Qt::AlignJustify, Horizontal_alignment::justify},
        {Qt::AlignLeft | Qt::AlignRight, Horizontal_alignment::left},
        {Qt::AlignVCenter, Horizontal_alignment::general},
        {Qt::Alignment(), Horizontal_alignment::general},
    };
    std::vector<Workbook> published;
    Excel_application application(std::make_unique<Recording_publisher>(&published));
    const auto sheet = application.workbooks().add().worksheets().item(1);
    int row = 1;
    for (const auto& test : cases)
    {
        auto cell = sheet.cells().item(row, 1);
        set_excel_cell(cell, test.alignment, L"x", QBrush());
        EXPECT_EQ(sheet.record().cell_or_default(row, 1).horizontal_alignment, test.expected) << row;
        EXPECT_FALSE(sheet.record().cell_or_default(row, 1).interior_color) << row;
        ++row;
    }
}

TEST(Set_excel_cell, a_merged_range_gets_the_text_once_and_borders_around)
{
    std::vector<Workbook> published;
    Excel_application application(std::make_unique<Recording_publisher>(&published));
    const auto sheet = application.workbooks().add().worksheets().item(1);
    auto range = sheet.range(sheet.cells().item(1, 3), sheet.cells().item(1, 1));
    range.merge();
    set_excel_cell(range, Qt::AlignHCenter, L"Sprint", QBrush(Qt::black));

    const auto& record = sheet.record();
    EXPECT_EQ(record.merged_areas(), (std::vector<Cell_area>{{1, 1, 1, 3}}));
    EXPECT_EQ(record.cell_or_default(1, 1).text, std::wstring(L"Sprint"));
    EXPECT_FALSE(record.cell_or_default(1, 2).text);
    EXPECT_EQ(record.cell_or_default(1, 3).border(Border_index::edge_right), Line_style::continuous);
    EXPECT_EQ(record.cell_or_default(1, 2).border(Border_index::edge_left), Line_style::none);
    EXPECT_EQ(record.cell_or_default(1, 2).interior_color, 0ul);
}

// The failure's box bears the program's name in the language in force, like the program's other boxes.
TEST(Export_failure, is_shown_under_the_translated_program_name)
{
    const Fixed_translations translations({{"|Brenvik", QStringLiteral("Бренвик")}});
    QString title;
    QString text;
    Brenvik::Testing::Next_modal_dialog close(
        [&](QWidget* dialog)
        {
            title = dialog->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                text = box->text();
            dialog->close();
        });
    show_export_failure(nullptr, QStringLiteral("Export failed.\nno workbook"));
    EXPECT_EQ(title.toStdString(), "Бренвик");
    EXPECT_EQ(text.toStdString(), "Export failed.\nno workbook");
}

} // namespace
