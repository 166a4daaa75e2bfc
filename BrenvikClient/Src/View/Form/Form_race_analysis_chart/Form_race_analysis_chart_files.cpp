// Saving the chart as a PNG image in the charts folder, and opening that folder.
#include "view/form/form_race_analysis_chart/Form_race_analysis_chart.h"

#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Platform/Desktop_shell.h"
#include "View/Chart/Chart_type.h"
#include "View/Form/Form_race_analysis_chart/Chart_file.h"
#include "View/Form/Slot_guard.h"

#include <Kovra/Qt/Path.h>
#include <Kovra/Qt/String.h>

#include <boost/filesystem/operations.hpp>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

#include <stdexcept>

namespace
{
constexpr int border = 16;
}

void Form_race_analysis_chart::on_button_save_chart_clicked()
{
    guard_slot(this, [&] { save_chart(); });
}

// Throws if the image cannot be written; the PNG is named after the race and the current chart
// type's title.
void Form_race_analysis_chart::save_chart()
{
    // At the screen's pixels: on a scaled desktop the grab holds as many more pixels as the scale
    // factor says, and the border grows alike.
    const QPixmap plot_image = ui.plot->grab();
    const qreal ratio = plot_image.devicePixelRatio();
    // The border is scaled by the ratio because pixmap sizes are in device pixels. Example: at
    // ratio 2, an 800x600 plot grabs 1600x1200, and the image becomes 1600+64 by 1200+64.
    QPixmap image(plot_image.size() + QSize(2 * border, 2 * border) * ratio);
    image.setDevicePixelRatio(ratio);
    // The border takes the plot's window colour so that it blends with the grabbed background.
    image.fill(ui.plot->palette().color(QPalette::Window));
    {
        QPainter painter(&image);
        // With the ratio set, the painter works in logical pixels, so the 16-pixel offset matches
        // the scaled border.
        painter.drawPixmap(border, border, plot_image);
    }

    const boost::filesystem::path folder = context->settings->charts_dir();
    const boost::filesystem::path file =
        chart_file_path(folder, chart_file_name(chart_file_race(*race), current_chart_type().title));
    // The folder is created before saving, because a save into a folder that does not exist fails.
    boost::filesystem::create_directories(folder);
    const QString path = QDir::toNativeSeparators(Kovra::Qt::path_text(file));
    // A failed save becomes a runtime_error that names the native path, and the rest of the method
    // is skipped.
    if (!image.save(path, "PNG", -1))
        throw std::runtime_error(Kovra::Qt::to_utf8(tr("The chart could not be saved as \"%1\".").arg(path)));

    // No is the default button, so pressing Enter leaves the folder closed.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Brenvik"),
        tr("The chart has been saved successfully.\nDo you want to open the charts folder?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        Platform::desktop_shell().show_file(file);
}

void Form_race_analysis_chart::on_button_open_charts_folder_clicked()
{
    guard_slot(this,
               [&]
               {
                   // The folder is created first, so opening it works even before any chart has
                   // been saved.
                   const boost::filesystem::path folder = context->settings->charts_dir();
                   boost::filesystem::create_directories(folder);
                   Platform::desktop_shell().open_folder(folder);
               });
}
