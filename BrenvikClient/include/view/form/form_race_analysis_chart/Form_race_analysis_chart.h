#pragma once

#include "Form_race_analysis_chart/ui_Form_race_analysis_chart.h"

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Record_types.h>

#include <qwt_text.h>

#include <QColor>
#include <QDialog>
#include <QPointF>

#include <memory>
#include <vector>

class ItemDelegate;
class Page_host;
class PlotCurve;
class PlotLegend;
class PlotPicker;
class QButtonGroup;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QwtPlotCurve;
struct Chart_type;
struct Service_provider;

// The modal chart of a race analysis: the race's results in a table with a check box per row, and
// one curve per checked row over the loops, of the chosen chart type (rank, course time or
// shooting time). The user chooses whether the y axis runs downward and where the legend sits,
// clears the curves, saves the chart as a PNG image in the charts folder and opens that folder.
// main_form, context, race and details are not owned and must outlive the dialog.
class Form_race_analysis_chart : public QDialog
{
    Q_OBJECT

public:
    Form_race_analysis_chart(QWidget* parent, Page_host* main_form, Service_provider* context,
                             const Race& race, const Race_details& details);
    ~Form_race_analysis_chart() override;

    // One curve on the chart: the source row it shows and the curve, owned by the dialog.
    struct Curve_entry
    {
        int row;
        PlotCurve* curve;
    };

    // Connected by the constructor: a check box of the table was changed; the legend position
    // group was clicked.
    void on_table_itemChanged(QStandardItem* item);
    void on_button_group_legend_position_clicked();

    // The text that follows the mouse: the current chart type's text for the row of the curve
    // nearest the position (plot coordinates), when it lies within 2 pixels of its line (on a tie
    // the curve attached first); otherwise an empty text.
    QwtText tracker_text(const QPointF& position) const;
    // The first palette colour no curve uses; a random palette colour when all are in use.
    QColor free_colour() const;

public slots:
    void on_combobox_chart_type_currentIndexChanged(int index);
    void on_checkbox_invert_y_axis_stateChanged(int state);
    void on_button_clear_chart_clicked();
    // Saves the plot with a 16-pixel border as "<season>_<event>_<competition>_<chart type>.png"
    // in the charts folder (created when missing) and asks whether to show it in its folder.
    // A file that cannot be written is reported with its path.
    void on_button_save_chart_clicked();
    // Opens the charts folder, creating it when missing.
    void on_button_open_charts_folder_clicked();

public:
    Ui::Form_race_analysis_chart ui;
    Page_host* main_form;
    Service_provider* context;
    const Race* race;
    const Race_details* details;
    QStandardItemModel* model = nullptr;    // a child of the dialog
    QSortFilterProxyModel* proxy = nullptr; // a child of the dialog
    int check_column = -1;                  // source column of the row check boxes
    bool busy = false;                      // the dialog itself is changing check boxes or curves
    QButtonGroup* legend_position_group = nullptr;
    PlotLegend* legend = nullptr;                         // on the plot canvas, which owns it
    PlotPicker* picker = nullptr;                         // on the plot canvas, which owns it
    std::vector<std::unique_ptr<Chart_type>> chart_types; // in combo box order
    std::vector<Curve_entry> curves;                      // in the order added; one per row at most
    std::vector<QColor> palette;

private:
    void build_individual_table();
    void build_team_table();
    // The proxy, delegate and helpers that both tables share, once the rows are written; returns the
    // table's delegate.
    ItemDelegate* finish_table();
    void save_chart();
    void apply_chart_type();
    void set_y_axis_scale();
    const Chart_type& current_chart_type() const;
    void add_curve(int row, const QColor& colour);
    void remove_curve(int row);
    void delete_curves();
    void fix_table_width();
    void fit_to_parent();
    double distance_to_curve(const QwtPlotCurve& curve, const QPointF& position) const;
};
