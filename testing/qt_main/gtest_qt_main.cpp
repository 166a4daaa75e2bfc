// Entry of the GUI test programs: one QApplication on the offscreen platform,
// in a fixed locale, around every GoogleTest case.
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
// GCC 12's sanitizer runtime can take a dynamic TLS block of a loaded plugin for an old glibc's
// and scan a wrong range in the leak check at exit; the leak check works without that hook.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
