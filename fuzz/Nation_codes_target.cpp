// The nation-code file as start-up reads it: Resources on a user folder whose "Nations.xml" holds
// the input. A file that loads must take a new code and load again afterwards.
#include "Fuzz_support.h"

#include "Application/Resources.h"

#include <Kovra/Qt/Xml.h>

#include <boost/filesystem/operations.hpp>

#include <QGuiApplication>

#include <cstdlib>

QT_WARNING_DISABLE_DEPRECATED

namespace fs = boost::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Icons and pixmaps need the application object.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz_nation_codes";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    Q_UNUSED(application);
    Fuzz::silence_qt_messages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path data_dir = Fuzz::scratch_folder() / "data";
    const fs::path user_dir = Fuzz::scratch_folder() / "user";
    Fuzz::empty_folder(user_dir);
    Fuzz::write_file(user_dir / "Nations.xml", data, size);
    try
    {
        Resources resources(data_dir, user_dir);
        resources.flag_icon(QStringLiteral("GER"));
        resources.flag_icon(QStringLiteral(".."));
        resources.add_nation(QStringLiteral("ZZZ"), QStringLiteral("QQQ"));
    }
    catch (const QXmlParseException&)
    {
        return 0;
    }
    catch (const fs::filesystem_error&)
    {
        return 0;
    }
    Resources reread(data_dir, user_dir);
    return 0;
}
