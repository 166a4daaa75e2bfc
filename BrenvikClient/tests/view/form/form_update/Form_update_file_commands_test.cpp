// The dialog while a package's nation commands run: its events run (a timer fires and Cancel is
// clicked), and Cancel fails the package with the reason shown, keeping the nations carried out
// before it and running none of its SQL.
#include "Update_dialog_fixture.h"

#include <Brenvik/Testing/Hang_deadline.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <QDomDocument>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace update_dialog_testing;
using Brenvik::Testing::Temporary_folder;

std::string nation_code(int n)
{
    const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    return {digits[n % 36], digits[n / 36 % 36], digits[n / 1296 % 36]};
}

TEST_F(Update_dialog, cancel_while_a_package_s_nations_are_added_keeps_those_before_it_and_runs_no_sql)
{
    std::vector<std::string> codes; // new ones: the nation codes know GER
    std::string commands;
    for (int n = 0; n < 40000; ++n)
        if (nation_code(n) != "GER")
        {
            codes.push_back(nation_code(n));
            commands += "<AddNation IsoCode3=\"" + codes.back() + "\" IbuCode3=\"" + codes.back() + "\"/>";
        }
    const std::string package =
        Zip_builder()
            .file("nations.xml",
                  "<C>" + commands +
                      "<Sql Query=\"INSERT INTO Nation (code, name) VALUES ('END', 'End')\"/></C>")
            .bytes();
    const Brenvik::Testing::Hang_deadline deadline(120);
    serve("/nations.zip", package);
    serve_list(update_element("/nations.zip", 1, package));
    const std::string database = update.database_bytes();

    auto dialog = open_dialog();
    // The dialog's events run during the installation once its commands run: Cancel is clicked then.
    bool cancelled = false;
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout,
                     [&]
                     {
                         for (fs::directory_iterator entry(update.tmp_dir()), end; entry != end; ++entry)
                             if (!cancelled && fs::is_directory(entry->path() / "nations"))
                             {
                                 cancelled = true;
                                 button(*dialog)->click();
                             }
                     });
    canceller.start(5);
    wait_for_end(*dialog);

    EXPECT_TRUE(cancelled);
    EXPECT_EQ(stage_text(*dialog, 2), "Fail \u2014 The installation was cancelled.");
    EXPECT_EQ(status_icons(*dialog), std::vector<std::string>{"fail"});
    EXPECT_FALSE(dialog->installed);
    EXPECT_EQ(update.database_bytes(), database);
    QDomDocument nations;
    ASSERT_TRUE(nations.setContent(
        QByteArray::fromStdString(Temporary_folder::read(update.user_dir() / "Nations.xml"))));
    std::vector<std::string> added;
    for (QDomElement nation = nations.documentElement().firstChildElement().nextSiblingElement();
         !nation.isNull(); nation = nation.nextSiblingElement())
        added.push_back(nation.attribute(QStringLiteral("IbuCode3")).toStdString());
    ASSERT_LT(added.size(), codes.size());
    codes.resize(added.size());
    EXPECT_EQ(added, codes);
    expect_logged_failure();
}

} // namespace
