#include <Brenvik/Testing/Temporary_folder.h>
#include <Brenvik/Testing/Translator_file.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace
{

TEST(Translator_file, translates_its_messages_only)
{
    const Brenvik::Testing::Temporary_folder folder;
    const QString path = folder.qt_path("Probe_ru.qm");
    Brenvik::Testing::write_translator_file(
        path, {{"Form_main", "Options", "Настройки & <всё>"}, {"Language", "Russian", "Русский"}});
    QTranslator translator;
    ASSERT_TRUE(translator.load(path));
    EXPECT_EQ(translator.translate("Form_main", "Options"), QStringLiteral("Настройки & <всё>"));
    EXPECT_EQ(translator.translate("Language", "Russian"), QStringLiteral("Русский"));
    EXPECT_TRUE(translator.translate("Form_main", "Russian").isEmpty());
}

} // namespace
