#include "View/Chart/PlotLegend.h"

#include "View/Chart/Legend_layout.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <vector>

namespace
{
std::vector<const QwtPlotCurve*> attached_curves(const QwtPlot* plot)
{
    std::vector<const QwtPlotCurve*> curves;
    for (const QwtPlotItem* item : plot->itemList())
        if (item->rtti() == QwtPlotItem::Rtti_PlotCurve)
            curves.push_back(static_cast<const QwtPlotCurve*>(item));
    return curves;
}

QPen frame_pen()
{
    return QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace

PlotLegend::PlotLegend(QwtPlot* plot) : QWidget(plot->canvas()), plot_(plot), canvas_(plot->canvas())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    font.setPointSize(10);
    canvas_->installEventFilter(this);
    update_layout();
}

PlotLegend::~PlotLegend() = default;

void PlotLegend::update_layout()
{
    const std::vector<const QwtPlotCurve*> curves = attached_curves(plot_);
    const QFontMetrics metrics(font);
    QSize text(0, 0);
    for (const QwtPlotCurve* curve : curves)
        text = text.expandedTo(metrics.boundingRect(curve->title().text()).size());
    const QSize box = legend_size(static_cast<int>(curves.size()), text);
    move(legend_position(position, canvas_->size(), box));
    resize(box);
    update();
}

bool PlotLegend::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != canvas_ || event->type() != QEvent::Resize)
        return QObject::eventFilter(watched, event);
    const bool result = QObject::eventFilter(watched, event);
    update_layout();
    return result;
}

void PlotLegend::paintEvent(QPaintEvent*)
{
    const std::vector<const QwtPlotCurve*> curves = attached_curves(plot_);
    if (curves.empty())
        return;
    const int count = static_cast<int>(curves.size());
    const int row_height = legend_row_height(height(), count);
    QPainter painter(this);
    painter.setPen(frame_pen());
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.setFont(font);
    for (int i = 0; i < count; ++i)
    {
        const int top = legend_row_top(i, row_height);
        painter.setPen(curves[static_cast<std::size_t>(i)]->pen());
        painter.drawLine(17, top + row_height / 2, 49, top + row_height / 2);
        painter.setPen(frame_pen());
        painter.drawText(QRect(65, top, width() - 82, row_height), Qt::AlignLeft | Qt::AlignVCenter,
                         curves[static_cast<std::size_t>(i)]->title().text());
    }
}
