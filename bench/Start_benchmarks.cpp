// Times the program's start, from launching the process to the first paint of its main window, on
// each given results database: the process runs what the program's main() runs, in the installed
// layout, with the user folder of a previous start (the database named there) in a temporary
// folder, on Qt's offscreen platform unless QT_QPA_PLATFORM names another. The files are in the
// system's cache (a start after an earlier one). Usage: brenvik_start_bench DATABASE... (the demo
// database and the full-size one).

#include "Bench_program.h"

#include "Application/Application.h"
#include "Application/Compiled_images.h"
#include "Application/Startup_error.h"

#include <Kovra/Qt/Debug.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <boost/filesystem/operations.hpp>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace
{

const char* const child_flag = "--start-and-report";

long long monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Prints the time of the first paint of the main window, then ends the event loop.
class First_paint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        const QWidget* main_window = reinterpret_cast<const QWidget*>(Application::instance()->main_form);
        if (!seen_ && event->type() == QEvent::Paint && widget && main_window &&
            widget->window() == main_window)
        {
            seen_ = true;
            // After the paint that is under way, so that the window is drawn whole.
            QTimer::singleShot(0,
                               []
                               {
                                   std::printf("%lld\n", monotonic_ns());
                                   std::fflush(stdout);
                                   QCoreApplication::quit();
                               });
        }
        return false;
    }

private:
    bool seen_ = false;
};

// What the program's main() does, with the first paint reported.
int start_and_report(int argc, char** argv)
{
    qInstallMessageHandler(Kovra::Qt::msg_handler_debug);
    QApplication application(argc, argv);
    quiet_offscreen_notes();
    First_paint first_paint;
    application.installEventFilter(&first_paint);
    Compiled_images images;
    try
    {
        Application::instance()->initialize();
    }
    catch (...)
    {
        report_startup_error(describe_startup_error(std::current_exception()));
        Application::instance()->on_aboutToQuit();
        return 1;
    }
    return QApplication::exec();
}

// Starts this program as the program and returns the milliseconds to its first paint.
double one_start(const std::string& self, const std::string& user_data)
{
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // The user folder's, the platform (offscreen unless one is set), a private runtime folder when
    // the session has none; the rest as it is.
    std::vector<std::string> variables{"XDG_DATA_HOME=" + user_data};
    if (!std::getenv("QT_QPA_PLATFORM"))
        variables.emplace_back("QT_QPA_PLATFORM=offscreen");
    if (!std::getenv("XDG_RUNTIME_DIR"))
        variables.emplace_back("XDG_RUNTIME_DIR=" + user_data);
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "XDG_DATA_HOME=", 14) != 0)
            variables.emplace_back(*entry);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = self;
    std::string flag = child_flag;
    char* arguments[] = {program.data(), flag.data(), nullptr};

    const long long launched = monotonic_ns();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0)
    {
        close(output[0]);
        throw std::runtime_error(std::string("posix_spawn: ") + std::strerror(spawned));
    }
    std::string reported;
    char buffer[64];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, static_cast<std::size_t>(got));
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || reported.empty())
        throw std::runtime_error("the program did not start (exit status " + std::to_string(status) + ")");
    return static_cast<double>(std::stoll(reported) - launched) / 1e6;
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], child_flag) == 0)
        return start_and_report(argc, argv);
    if (argc < 2)
    {
        std::cerr << "Usage: brenvik_start_bench DATABASE...\n";
        return 2;
    }
    try
    {
        const std::string self = boost::filesystem::canonical("/proc/self/exe").string();
        const int runs = 11;
        std::printf("%-40s %10s %10s %10s  %s\n", "start to the main window shown", "median ms", "max ms",
                    "target ms", "verdict");
        for (int i = 1; i < argc; ++i)
        {
            QTemporaryDir user_data;
            if (!user_data.isValid())
                throw std::runtime_error("no temporary folder");
            const boost::filesystem::path user_dir = user_data.path().toStdString() + "/Brenvik";
            boost::filesystem::create_directories(user_dir);
            boost::filesystem::create_symlink(boost::filesystem::absolute(argv[i]), user_dir / "Brenvik.db");
            one_start(self, user_data.path().toStdString()); // the first start fills the user folder
            std::vector<double> samples;
            for (int run = 0; run < runs; ++run)
                samples.push_back(one_start(self, user_data.path().toStdString()));
            const double typical = median(samples);
            std::printf("%-40s %10.1f %10.1f %10.0f  %s\n",
                        boost::filesystem::path(argv[i]).filename().string().c_str(), typical,
                        *std::max_element(samples.begin(), samples.end()), 300.0,
                        typical < 300.0 ? "ok" : "MISSED");
        }
    }
    catch (const std::exception& error)
    {
        std::cerr << "brenvik_start_bench: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
