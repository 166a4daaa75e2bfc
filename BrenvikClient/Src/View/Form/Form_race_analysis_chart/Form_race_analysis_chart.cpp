/*
 * Charts per-row race data. A results table with check boxes selects the rows, and each checked
 * row becomes a Qwt curve whose x and y values, name and tracker text come from the Chart_type
 * chosen in the combo box. The constructor builds the team or individual table, which also fills
 * chart_types. It then fills the combo box, wires the legend buttons and the picker, connects the
 * model's itemChanged signal, and draws the first chart. Changing the chart type rebuilds every
 * shown curve from its row and keeps its colour. The curves vector pairs each source-model row
 * with a raw pointer to its curve attached to ui.plot, and the dialog detaches and deletes those
 * curves itself.
 */
#include "view/form/form_race_analysis_chart/Form_race_analysis_chart.h"

#include "View/Cells/Cell_items.h"
#include "View/Chart/Chart_type.h"
#include "View/Chart/PlotCurve.h"
#include "View/Chart/PlotLegend.h"
#include "View/Chart/PlotPicker.h"
#include "View/Chart/PlotScaleDraw.h"
#include "View/Chart/Plot_pixels.h"
#include "View/Form/Form_race_analysis_chart/Curve_colours.h"
#include "View/Form/Screenshot_action.h"
#include "View/Form/Slot_guard.h"

#include <BrenvikLib/Scoring_rules.h>

#include <qwt_plot.h>
#include <qwt_symbol.h>

#include <QButtonGroup>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <utility>

namespace
{
// Largest distance, in screen pixels, between the cursor and the nearest curve at which the
// tracker still shows text.
constexpr double tracker_distance = 2.0;

// Wraps a value-to-text formatter in a new PlotScaleDraw. The lambda copies the formatter, so it
// stays valid after the Chart_type that supplied it changes.
PlotScaleDraw* scale_draw(const std::function<QString(double)>& label)
{
    auto* draw = new PlotScaleDraw;
    draw->label_formatter = [label](double value) { return QwtText(label(value)); };
    return draw;
}
} // namespace

Form_race_analysis_chart::Form_race_analysis_chart(QWidget* parent, Page_host* main_form,
                                                   Service_provider* context, const Race& race,
                                                   const Race_details& details)
    : QDialog(parent), main_form(main_form), context(context), race(&race), details(&details)
{
    ui.setupUi(this);
    add_screenshot_action(this, main_form);
    // Either branch sets model, check_column, proxy and chart_types, and the rest of the
    // constructor reads all of them.
    if (is_team(race.competition.id))
        build_team_table();
    else
        build_individual_table();

    {
        // Signals are blocked so that filling the box and choosing index 1 does not run
        // on_combobox_chart_type_currentIndexChanged before the legend, picker and palette exist.
        // apply_chart_type is called explicitly at the end instead, and current_chart_type falls
        // back to the first type if the index is out of range.
        const QSignalBlocker blocker(ui.combobox_chart_type);
        for (const auto& type : chart_types)
            ui.combobox_chart_type->addItem(type->title);
        ui.combobox_chart_type->setCurrentIndex(1);
    }

    // Ids 0 to 8 go clockwise from north-west and end with the centre, and PlotLegend takes the
    // checked id as its position.
    legend_position_group = new QButtonGroup(this);
    legend_position_group->setExclusive(true);
    const std::pair<QAbstractButton*, int> positions[] = {
        {ui.button_legend_position_nw, 0}, {ui.button_legend_position_n, 1},
        {ui.button_legend_position_ne, 2}, {ui.button_legend_position_e, 3},
        {ui.button_legend_position_se, 4}, {ui.button_legend_position_s, 5},
        {ui.button_legend_position_sw, 6}, {ui.button_legend_position_w, 7},
        {ui.button_legend_position_c, 8}};
    for (const auto& [button, id] : positions)
        legend_position_group->addButton(button, id);
    // The lambda ignores the clicked button and reads the group's checked id instead.
    connect(legend_position_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            [this] { on_button_group_legend_position_clicked(); });

    legend = new PlotLegend(ui.plot);
    // The button checked in the designer form decides the starting position, and checkedId gives
    // -1 if none is checked.
    legend->position = legend_position_group->checkedId();
    legend->update_layout();

    picker = new PlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn,
                            ui.plot->canvas());
    // The formatter captures this, which is why the destructor clears it.
    picker->tracker_formatter = [this](const QPointF& position) { return tracker_text(position); };

    palette = chart_palette();
    // Must come after the table is built, because it sums the widths of the finished columns.
    fix_table_width();
    fit_to_parent();
    // Connected only after every check box got its initial state, so building the table triggers
    // no curve changes.
    connect(model, &QStandardItemModel::itemChanged, this, &Form_race_analysis_chart::on_table_itemChanged);
    // Curves is still empty here, so this only sets the title and axes.
    apply_chart_type();
}

Form_race_analysis_chart::~Form_race_analysis_chart()
{
    // The picker outlives this part of the dialog: the canvas deletes it with the other children.
    picker->tracker_formatter = nullptr;
    // The body runs before the child widgets are destroyed, so ui.plot still exists while each
    // curve is detached from it.
    delete_curves();
}

// Pins the table to the width of its columns plus a vertical scroll bar and a frame on each side,
// so the table takes no extra width when the dialog is resized. Example: columns 40+120+60+30, a
// 17-pixel scroll bar and a 1-pixel frame give 250+17+2 = 269.
void Form_race_analysis_chart::fix_table_width()
{
    const QHeaderView* header = ui.table->horizontalHeader();
    int width = 0;
    for (int section = 0; section < header->count(); ++section)
        width += header->sectionSize(section);
    const QStyle* style = ui.table->style();
    width +=
        style->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    ui.table->setMinimumWidth(width);
    ui.table->setMaximumWidth(width);
}

// Fills the parent less 32 pixels on each side, but is never smaller than sizeHint in either
// dimension. Example: a 1280x800 parent gives 1216x736, and a hint 900 pixels high raises that to
// 1216x900. Without a parent, the dialog takes the hint.
void Form_race_analysis_chart::fit_to_parent()
{
    const QSize hint = sizeHint();
    const QSize wanted = parentWidget() ? parentWidget()->size() - QSize(64, 64) : hint;
    resize(wanted.expandedTo(hint));
}

// Precondition: chart_types is not empty. An index of -1 or any index beyond the list yields the
// first type.
const Chart_type& Form_race_analysis_chart::current_chart_type() const
{
    const int index = ui.combobox_chart_type->currentIndex();
    if (index < 0 || index >= static_cast<int>(chart_types.size()))
        return *chart_types.front();
    return *chart_types[static_cast<std::size_t>(index)];
}

// Curves hold the previous type's values, so each shown row and its pen colour are saved, all
// curves are deleted, the axes are rebuilt, and the same rows are re-added in the same order with
// the same colours.
void Form_race_analysis_chart::apply_chart_type()
{
    std::vector<std::pair<int, QColor>> kept;
    for (const Curve_entry& entry : curves)
        kept.emplace_back(entry.row, entry.curve->pen().color());
    delete_curves();

    const Chart_type& type = current_chart_type();
    ui.plot->setTitle(type.title);
    ui.plot->setAxisTitle(QwtPlot::xBottom, type.x_axis_title);
    ui.plot->setAxisScale(QwtPlot::xBottom, type.x_axis.min, type.x_axis.max, type.x_axis.step);
    // A max_minor of -1 leaves Qwt's own minor tick count in place.
    if (type.x_axis.max_minor != -1)
        ui.plot->setAxisMaxMinor(QwtPlot::xBottom, type.x_axis.max_minor);
    // Each type brings its own label formatter, so a new scale draw replaces the old one every
    // time.
    ui.plot->setAxisScaleDraw(QwtPlot::xBottom, scale_draw(type.x_label));
    ui.plot->setAxisTitle(QwtPlot::yLeft, type.y_axis_title);
    // Delegated so that the invert check box and a change of type set the y scale the same way.
    set_y_axis_scale();
    if (type.y_axis.max_minor != -1)
        ui.plot->setAxisMaxMinor(QwtPlot::yLeft, type.y_axis.max_minor);
    ui.plot->setAxisScaleDraw(QwtPlot::yLeft, scale_draw(type.y_label));

    for (const auto& [row, colour] : kept)
        add_curve(row, colour);
    ui.plot->replot();
    legend->update_layout();
}

// Inverting swaps the bounds, so the largest value sits at the bottom. Example: a range of 1 to 30
// puts 1 at the top, as ranks usually read.
void Form_race_analysis_chart::set_y_axis_scale()
{
    const Axis_range& range = current_chart_type().y_axis;
    if (ui.checkbox_invert_y_axis->isChecked())
        ui.plot->setAxisScale(QwtPlot::yLeft, range.max, range.min, range.step);
    else
        ui.plot->setAxisScale(QwtPlot::yLeft, range.min, range.max, range.step);
}

void Form_race_analysis_chart::on_combobox_chart_type_currentIndexChanged(int)
{
    guard_slot(this, [&] { apply_chart_type(); });
}

void Form_race_analysis_chart::on_checkbox_invert_y_axis_stateChanged(int)
{
    guard_slot(this,
               [&]
               {
                   set_y_axis_scale();
                   ui.plot->replot();
               });
}

void Form_race_analysis_chart::on_button_group_legend_position_clicked()
{
    legend->position = legend_position_group->checkedId();
    legend->update_layout();
}

// Busy is set so the itemChanged signal from each unchecked box is ignored. Otherwise
// on_table_itemChanged would remove curves from the vector this loop is walking. Entry.row is a
// source-model row, so it indexes model directly even when the proxy is sorted.
void Form_race_analysis_chart::on_button_clear_chart_clicked()
{
    guard_slot(this,
               [&]
               {
                   const QScopedValueRollback<bool> guard(busy, true);
                   for (const Curve_entry& entry : curves)
                       if (QStandardItem* item = model->item(entry.row, check_column))
                       {
                           item->setCheckState(Qt::Unchecked);
                           // Sort key 0 marks a row as not shown, so sorting the check column
                           // through the proxy groups shown rows apart from the others.
                           item->setData(0, sort_key_role);
                       }
                   delete_curves();
                   ui.plot->replot();
                   legend->update_layout();
               });
}

// Only check-column changes made outside this dialog's own updates count. Busy stays set while
// this slot calls setData, because that call emits itemChanged again. Item rows are source-model
// rows, which match the index into the details lists because rows were added in that order.
void Form_race_analysis_chart::on_table_itemChanged(QStandardItem* item)
{
    if (!item || item->column() != check_column || busy)
        return;
    guard_slot(this,
               [&]
               {
                   const QScopedValueRollback<bool> guard(busy, true);
                   const int row = item->row();
                   if (item->checkState() == Qt::Checked)
                   {
                       // Checking a row that already has a curve adds nothing, so no row ever gets
                       // two curves.
                       const bool shown =
                           std::any_of(curves.begin(), curves.end(),
                                       [row](const Curve_entry& entry) { return entry.row == row; });
                       if (!shown)
                       {
                           add_curve(row, free_colour());
                           item->setData(1, sort_key_role);
                       }
                   }
                   else
                   {
                       // A row without a curve leaves curves unchanged, but its sort key is still
                       // reset.
                       remove_curve(row);
                       item->setData(0, sort_key_role);
                   }
                   ui.plot->replot();
                   legend->update_layout();
               });
}

// Collects the pen colours now in use and lets choose_free_colour pick from palette.
QColor Form_race_analysis_chart::free_colour() const
{
    std::vector<QColor> used;
    for (const Curve_entry& entry : curves)
        used.push_back(entry.curve->pen().color());
    return choose_free_colour(palette, used);
}

// Needs x and y values of equal, non-zero length, and otherwise returns without a curve. Each
// curve gets a 2-pixel line and 8x8 filled circles with a black outline in its colour. After
// release, the raw pointer stored in curves is the one remove_curve and delete_curves later detach
// and delete.
void Form_race_analysis_chart::add_curve(int row, const QColor& colour)
{
    const Chart_type& type = current_chart_type();
    const std::vector<double> x = type.x_values(*details, row);
    const std::vector<double> y = type.y_values(*details, row);
    if (x.empty() || y.empty() || x.size() != y.size())
        return;

    auto curve = std::make_unique<PlotCurve>(type.curve_name(*details, row));
    curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    curve->setPen(QPen(QBrush(colour), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(colour), QPen(Qt::black), QSize(8, 8)));
    curve->setSamples(x.data(), y.data(), static_cast<int>(x.size()));
    curve->setStyle(QwtPlotCurve::Lines);
    curves.push_back({row, curve.get()});
    curve.release()->attach(ui.plot);
}

// Removes only the first entry for the row, detaching it from the plot before deleting it.
void Form_race_analysis_chart::remove_curve(int row)
{
    const auto entry = std::find_if(curves.begin(), curves.end(),
                                    [row](const Curve_entry& candidate) { return candidate.row == row; });
    if (entry == curves.end())
        return;
    entry->curve->detach();
    delete entry->curve;
    curves.erase(entry);
}

void Form_race_analysis_chart::delete_curves()
{
    for (const Curve_entry& entry : curves)
    {
        entry.curve->detach();
        delete entry.curve;
    }
    curves.clear();
}

// The curve's points and the cursor are both mapped to pixels, so the distance is in screen pixels
// whatever the axis scales or inversion.
double Form_race_analysis_chart::distance_to_curve(const QwtPlotCurve& curve, const QPointF& position) const
{
    const Pixel_mapper to_pixel = plot_pixel_mapper(ui.plot);
    return distance_to_polyline(curve_pixels(curve, to_pixel), to_pixel(position));
}

// Finds the curve nearest the cursor among all curve items on the plot. A tie keeps the earlier
// item because the comparison is strict. If the nearest curve lies farther than tracker_distance,
// an empty text hides the tracker. Example: distances of 1.5 and 3 show the first curve's text,
// while a lone 2.5 shows nothing.
QwtText Form_race_analysis_chart::tracker_text(const QPointF& position) const
{
    const QwtPlotItem* nearest = nullptr;
    double nearest_distance = std::numeric_limits<double>::max();
    for (const QwtPlotItem* item : ui.plot->itemList())
        if (item->rtti() == QwtPlotItem::Rtti_PlotCurve)
        {
            const double distance = distance_to_curve(*static_cast<const QwtPlotCurve*>(item), position);
            if (distance < nearest_distance)
            {
                nearest = item;
                nearest_distance = distance;
            }
        }
    if (!nearest || nearest_distance > tracker_distance)
        return QwtText();
    // The nearest item is matched back to its entry to learn the row the chart type needs for the
    // text.
    for (const Curve_entry& entry : curves)
        if (entry.curve == nearest)
        {
            QwtText text(
                current_chart_type().tracker_text(*details, plot_pixel_mapper(ui.plot), entry.row, position));
            text.setRenderFlags(Qt::AlignLeft);
            return text;
        }
    return QwtText();
}
