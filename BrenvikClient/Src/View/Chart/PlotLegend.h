#pragma once

#include <QFont>
#include <QWidget>

class QwtPlot;

// The chart's legend: a framed box laid over the plot canvas at one of nine positions
// (Legend_layout.h), one entry per curve attached to the plot, in the plot's item order: a
// 32-pixel sample of the curve's line and its title. With no curve it is 0 x 0 and paints
// nothing. Mouse events pass through it to the canvas (and the picker on it). The canvas owns
// the box; it follows the canvas size by itself, and the owner calls update_layout after
// changing the curves or position.
class PlotLegend : public QWidget
{
    Q_OBJECT

public:
    explicit PlotLegend(QwtPlot* plot);
    ~PlotLegend() override;

    // Recomputes the size and place of the box from the curves now attached and repaints it.
    void update_layout();

    bool eventFilter(QObject* watched, QEvent* event) override;

    int position = 0; // 0 to 8, see legend_position
    QFont font;       // of the entry texts; 10 points

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QwtPlot* plot_;
    // The plot's canvas, kept apart: events reach the filter while the plot is being destroyed.
    QWidget* canvas_;
};
