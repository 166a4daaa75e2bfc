/*
 * Sets up Qt and the application singleton, then runs the event loop until quit.
 */
#include "Application/Application.h"
#include "Application/Compiled_images.h"
#include "Application/Startup_error.h"

#include <Kovra/Qt/Debug.h>

#include <QApplication>

#include <exception>

int main(int argc, char** argv)
{
    qInstallMessageHandler(Kovra::Qt::msg_handler_debug);
    QApplication application(argc, argv);
    Compiled_images images;
    try
    {
        Application::instance()->initialize();
    }
    catch (...)
    {
        report_startup_error(describe_startup_error(std::current_exception()));
        // After a failed initialize the quit handler still runs; the exit code 1 then skips the
        // event loop.
        Application::instance()->on_aboutToQuit();
        return 1;
    }
    return QApplication::exec();
}
