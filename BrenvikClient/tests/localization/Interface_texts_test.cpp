// The program's interface texts as lupdate finds them in its sources and forms (tr(), translate(),
// the QT_TRANSLATE_NOOP marks, the .ui files; texts marked notr="true" are left out), against the
// translation sources shipped in Data/Localization: every text needs a finished Russian
// translation, and every count's text its English plural forms.
#include "Translation_sources.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{

const QString client_dir = QStringLiteral(BRENVIK_CLIENT_DIR);

// Runs lupdate over the program's sources into a fresh catalogue in the build tree, one of each
// test process's own: CTest runs the cases of this suite side by side.
std::vector<Ts_message> scan_interface_texts()
{
    const QTemporaryDir folder(QStringLiteral(BRENVIK_CATALOGUE_DIR "/Interface_texts-XXXXXX"));
    if (!folder.isValid())
    {
        ADD_FAILURE() << "no folder for the catalogue: " << folder.errorString().toStdString();
        return {};
    }
    const QString catalogue = folder.filePath(QStringLiteral("Interface_texts.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(BRENVIK_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-I"),
                   client_dir + QStringLiteral("/include"), QStringLiteral("-I"),
                   client_dir + QStringLiteral("/Src"), client_dir + QStringLiteral("/Src"),
                   client_dir + QStringLiteral("/include"), QStringLiteral("-ts"), catalogue});
    if (!lupdate.waitForFinished(-1) || lupdate.exitStatus() != QProcess::NormalExit ||
        lupdate.exitCode() != 0)
    {
        ADD_FAILURE() << "lupdate failed: " << lupdate.errorString().toStdString()
                      << lupdate.readAllStandardError().toStdString();
        return {};
    }
    return read_ts_file(catalogue);
}

// The shipped translation sources of one locale ("ru": every *_ru.ts).
std::vector<Ts_message> shipped_translations(const QString& locale)
{
    const QDir folder(client_dir + QStringLiteral("/Data/Localization"));
    std::vector<Ts_message> messages;
    for (const QString& name :
         folder.entryList({QStringLiteral("*_") + locale + QStringLiteral(".ts")}, QDir::Files))
    {
        const std::vector<Ts_message> file = read_ts_file(folder.filePath(name));
        messages.insert(messages.end(), file.begin(), file.end());
    }
    return messages;
}

class Interface_texts : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        texts = std::make_unique<std::vector<Ts_message>>(scan_interface_texts());
    }
    static void TearDownTestSuite() { texts.reset(); }

    static bool found(const char* context, const char* source)
    {
        return std::any_of(texts->begin(), texts->end(),
                           [&](const Ts_message& text) {
                               return text.context == QLatin1String(context) &&
                                      text.source == QLatin1String(source);
                           });
    }

    static std::unique_ptr<std::vector<Ts_message>> texts;
};

std::unique_ptr<std::vector<Ts_message>> Interface_texts::texts;

// The scan sees the forms, the tr() calls and the marked texts of the table views, and leaves out
// what is marked not to be translated.
TEST_F(Interface_texts, are_found_in_forms_code_and_marked_texts)
{
    EXPECT_TRUE(found("Form_main", "Athletes"));
    EXPECT_TRUE(found("Form_update", "%n updates found."));
    EXPECT_TRUE(found("", "Rank"));
    EXPECT_TRUE(found("Form_athlete_details", "%n years"));
    EXPECT_FALSE(found("Form_main", "Alt+Left"));
    EXPECT_FALSE(found("Form_races", "Form_races"));
}

TEST_F(Interface_texts, have_finished_russian_translations)
{
    const QStringList missing = untranslated_texts(*texts, shipped_translations(QStringLiteral("ru")), 3);
    EXPECT_TRUE(missing.isEmpty())
        << missing.size() << " of " << texts->size()
        << " interface texts have no finished Russian translation in Data/Localization/*_ru.ts:\n"
        << missing.join('\n').toStdString();
}

TEST_F(Interface_texts, counts_have_english_plural_forms)
{
    const QStringList missing =
        untranslated_texts(*texts, shipped_translations(QStringLiteral("en")), 2, true);
    EXPECT_TRUE(missing.isEmpty()) << "counts without English plural forms in Data/Localization/*_en.ts:\n"
                                   << missing.join('\n').toStdString();
}

} // namespace
