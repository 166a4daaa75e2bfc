/*
 * open() reads a race's details and then its analysis into fixture members and builds the dialog
 * on them. Helpers find a source row by the text of its column 1, tick its check column, and look
 * up its curve, its colour and the plot's curves. The constructor adds two lap races, one of them
 * under an event whose name holds a slash and "%2". The dialog member is reset before a new dialog
 * is opened and in TearDown before the base fixture's TearDown runs.
 */
#pragma once

// The chart dialog on the races of Details_fixture and a three-loop sprint with course and
// shooting times, the desktop replaced by a recorder.

#include "Details_fixture.h"
#include "Recording_desktop.h"

#include "View/Chart/PlotCurve.h"
#include "view/form/form_race_analysis_chart/Form_race_analysis_chart.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_analysis.h>

#include <QApplication>
#include <QStandardItemModel>

#include <memory>
#include <string>
#include <vector>

class Chart_dialog_fixture : public Details_fixture
{
protected:
    struct Lap_athlete
    {
        const char* family_name;
        int rank;
        std::vector<double> course_seconds; // one per loop; the first two loops are shot
    };

    Chart_dialog_fixture()
    {
        // Delta and Echo share the same course times, so their curves coincide. Golf has rank 1004
        // and runs only two loops, and Hotel is ranked fourth with the fastest course times.
        laps_id = add_lap_race(event_id, {{"Delta", 1, {95.9, 100, 105}},
                                          {"Echo", 2, {95.9, 100, 105}},
                                          {"Foxtrot", 3, {120, 125, 130}},
                                          {"Golf", 1004, {110, 115}},
                                          {"Hotel", 4, {80, 85, 90}}});
        Brenvik::Testing::Event_row event;
        // An event name with a slash and a "%2" placeholder lets tests exercise file names and
        // texts built from such characters.
        event.name = "Oslo/Holmenkollen %2";
        slash_race_id = add_lap_race(program.database.add_event(event), {{"India", 1, {90, 91, 92}}});
    }

    void TearDown() override
    {
        // The dialog is destroyed before the base fixture tears down, so it is gone before
        // anything that fixture owns.
        dialog.reset();
        Details_fixture::TearDown();
    }

    // The dialog on the race and its analysis, which live in the fixture as on the analysis page.
    Form_race_analysis_chart& open(int race_id, QWidget* parent = nullptr)
    {
        // The old dialog goes first, because it was built on analysed_race and analysed, which are
        // overwritten next.
        dialog.reset();
        analysed_race = race(race_id);
        // analysed is cleared so that no earlier race carries over. The details are read first,
        // and the analysis then fills the same object.
        analysed = Race_details();
        get_race_details_impl(program.database.database(), race_id, &analysed);
        get_race_analysis_impl(program.database.database(), race_id, &analysed);
        dialog = std::make_unique<Form_race_analysis_chart>(parent, &host, program.context(), analysed_race,
                                                            analysed);
        return *dialog;
    }

    void show()
    {
        dialog->show();
        QApplication::processEvents();
        // Events are processed before and after the replot, so the shown dialog is laid out and
        // the plot has drawn its curves.
        dialog->ui.plot->replot();
        QApplication::processEvents();
    }

    // The source row whose column 1 shows the text.
    int row_of(const QString& text) const
    {
        for (int row = 0; row < dialog->model->rowCount(); ++row)
            if (dialog->model->item(row, 1)->text() == text)
                return row;
        // A text that no row shows is recorded as a test failure, and -1 is returned.
        ADD_FAILURE() << "no row shows " << text.toStdString();
        return -1;
    }

    QStandardItem* check_item(const QString& text) const
    {
        return dialog->model->item(row_of(text), dialog->check_column);
    }

    void check(const QString& text, bool on = true)
    {
        check_item(text)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    // The curve of the row, or null.
    const PlotCurve* curve_of(const QString& text) const
    {
        const int row = row_of(text);
        // Curves are matched by source row. A row without a curve gives null, and colour_of then
        // returns an invalid QColor.
        for (const auto& entry : dialog->curves)
            if (entry.row == row)
                return entry.curve;
        return nullptr;
    }

    QColor colour_of(const QString& text) const
    {
        const PlotCurve* curve = curve_of(text);
        return curve ? curve->pen().color() : QColor();
    }

    // The curves attached to the plot, in its order.
    std::vector<const QwtPlotItem*> plot_curves() const
    {
        std::vector<const QwtPlotItem*> items;
        for (const QwtPlotItem* item : dialog->ui.plot->itemList())
            if (item->rtti() == QwtPlotItem::Rtti_PlotCurve)
                items.push_back(item);
        return items;
    }

    Recording_desktop desktop;
    Race analysed_race;
    Race_details analysed;
    std::unique_ptr<Form_race_analysis_chart> dialog;
    int laps_id = 0;
    int slash_race_id = 0;

    // A sprint of the event, on the event's date, with the athletes' loops.
    int add_lap_race(int event, const std::vector<Lap_athlete>& athletes,
                     int gender_id = BrenvikLib::Gender_id::men)
    {
        Brenvik::Testing::Race_row row;
        row.event_id = event;
        row.competition_id = 2;
        row.gender_id = gender_id;
        const int race_id = program.database.add_race(row);
        for (const Lap_athlete& athlete : athletes)
        {
            Entry_row entry;
            entry.race_id = race_id;
            entry.athlete_id = program.database.add_athlete("Given", athlete.family_name,
                                                            program.database.default_nation_id());
            entry.rank = athlete.rank;
            const int entry_id = program.database.add_entry(entry);
            for (std::size_t i = 0; i < athlete.course_seconds.size(); ++i)
            {
                Brenvik::Testing::Loop_row loop;
                loop.number = static_cast<int>(i) + 1;
                // Every loop of an athlete takes the same loop time, 300 seconds plus the rank
                // modulo 100: rank 3 gives 303 seconds and rank 1004 gives 304.
                loop.loop_time = boost::posix_time::seconds(300 + athlete.rank % 100);
                loop.course_time =
                    boost::posix_time::microseconds(static_cast<long long>(athlete.course_seconds[i] * 1e6));
                // Only the first two loops get a shooting time (30 and 31 seconds) and zero
                // misses; any third loop has neither.
                if (i < 2)
                {
                    loop.shooting_time = boost::posix_time::seconds(30 + static_cast<int>(i));
                    loop.misses = 0;
                }
                program.database.add_loop(entry_id, loop);
            }
        }
        return race_id;
    }
};
