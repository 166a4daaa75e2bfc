#include "Application/Application.h"
#include "Application/Data_source.h"
#include "Application/Folder_layout.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Platform/Memory_credential_store.h"
#include "view/form/form_main/Form_main.h"

#include "Temporary_folder.h"

#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace fs = boost::filesystem;

namespace
{

std::string table(const std::string& source, const std::string& translation)
{
    return "<T><Message Source=\"" + source + "\" Translation=\"" + translation + "\"/></T>";
}

// Settings of a program in <folder>/bin for a user data folder <folder>/home, with a translations
// folder holding the files of the language switching cases.
class Form_main_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.write("home/Brenvik/Nations.xml", "<Nations/>");
        const fs::path shipped_qm = program_dir() / "Data" / "Localization" / "Form_main_ru.qm";
        ASSERT_TRUE(fs::exists(shipped_qm)) << "the data beside the tests is not staged";
        fs::create_directories(localization());
        fs::copy_file(shipped_qm, localization() / "FORM_MAIN_RU.QM");
        fs::copy_file(shipped_qm, localization() / "Form_main_en.qm");
        folder.write("home/Brenvik/Localization/Place_name_ru.xml", table("Oslo", "Осло"));
        folder.write("home/Brenvik/Localization/Place_name_en.xml", table("Only English", "English"));
        folder.write("home/Brenvik/Localization/athlete_name_ru.XML",
                     "<T><Message SourceFamilyName=\"Boe\" SourceGivenName=\"Tarjei\" "
                     "TranslationFamilyName=\"Бё\" TranslationGivenName=\"Тарьей\"/></T>");
        folder.write("home/Brenvik/Localization/Sport_data_nameru.xml", table("Club", "Клуб"));
        folder.write("home/Brenvik/Localization/sub/Personal_data_name_ru.xml", table("Height", "Рост"));
        folder.write("home/Brenvik/Localization/Place_name_ru.txt", "not XML");

        settings = std::make_unique<Settings>(folder.path() / "bin", folder.path() / "home",
                                              std::make_unique<Platform::Memory_credential_store>());
        context.settings = settings.get();
    }

    void TearDown() override { Application::instance()->clear_translations(); }

    fs::path localization() const { return folder.path() / "home" / "Brenvik" / "Localization"; }

    Temporary_folder folder;
    std::unique_ptr<Settings> settings;
    Service_provider context;
    Application* application = Application::instance();
};

TEST_F(Form_main_test, LoadsTheFilesOfTheCurrentLanguageOnly)
{
    settings->set_language("Russian");
    Form_main window(Qt::WindowFlags(), &context);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Бренвик"));
    EXPECT_EQ(QCoreApplication::translate("Form_main", "Toolbar"), QStringLiteral("Панель инструментов"));
    EXPECT_EQ(application->translate("Place_name", "Oslo"), QStringLiteral("Осло"));
    EXPECT_EQ(application->translate("Place_name", "Only English"), QStringLiteral("Only English"));
    EXPECT_EQ(application->athlete_name_translations.count("athlete_name"), 1u); // its context keeps the case
    EXPECT_EQ(application->translations.count("Sport_data_nam"), 0u);
    EXPECT_EQ(application->translations.count("Personal_data_name"), 0u);
    EXPECT_EQ(settings->language(), QStringLiteral("Russian"));
}

TEST_F(Form_main_test, ApplyingAnotherLanguageUnloadsTheFirst)
{
    settings->set_language("Russian");
    Form_main window(Qt::WindowFlags(), &context);
    all_athletes.push_back(Person());

    settings->set_language("English");
    window.apply_language();

    EXPECT_TRUE(all_athletes.empty());
    EXPECT_EQ(application->translate("Place_name", "Oslo"), QStringLiteral("Oslo"));
    EXPECT_EQ(application->translate("Place_name", "Only English"), QStringLiteral("English"));
    EXPECT_TRUE(application->athlete_name_translations.empty());
    // Form_main_en.qm holds the Russian texts: loading it shows that the English files count now.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Бренвик"));
    fs::remove(localization() / "Form_main_en.qm");
    window.apply_language();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Brenvik"));
}

TEST_F(Form_main_test, TranslatorsGoWithTheWindow)
{
    settings->set_language("Russian");
    {
        Form_main window(Qt::WindowFlags(), &context);
        EXPECT_EQ(QCoreApplication::translate("Form_main", "Brenvik"), QStringLiteral("Бренвик"));
    }
    EXPECT_EQ(QCoreApplication::translate("Form_main", "Brenvik"), QStringLiteral("Brenvik"));
}

TEST_F(Form_main_test, MissingTranslationsFolderLoadsNothing)
{
    fs::remove_all(localization());
    settings->set_language("Russian");
    Form_main window(Qt::WindowFlags(), &context);
    EXPECT_TRUE(application->translations.empty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Brenvik"));
}

TEST_F(Form_main_test, MalformedTableEndsTheConstruction)
{
    folder.write("home/Brenvik/Localization/Sport_data_name_ru.xml", "<broken");
    settings->set_language("Russian");
    EXPECT_ANY_THROW(Form_main(Qt::WindowFlags(), &context));
    EXPECT_EQ(QCoreApplication::translate("Form_main", "Brenvik"), QStringLiteral("Brenvik"));
}

} // namespace
