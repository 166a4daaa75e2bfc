/*
 * Tests the About dialog against a program context whose database version is set to 7. The first
 * test checks that the dialog shows that version and a program version of the form digits.digits,
 * that it has a fixed size in which every label fits, that it has no context help button and that
 * it carries the host's screenshot action. The second test stores a version that is not a whole
 * number and contains markup, and checks that it is shown as stored, quotes included, in plain
 * text.
 */
#include "Program_context.h"
#include "Recording_host.h"

#include "view/form/form_about/Form_about.h"

#include <Brenvik/Testing/Message_capture.h>

#include <QLabel>
#include <QLayout>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

TEST(About, shows_both_versions_in_a_fixed_size)
{
    Brenvik::Testing::Message_capture messages;
    Program_context program;
    program.database.set_database_version(7);
    Recording_host host;
    Form_about about(nullptr, &host, program.context());

    EXPECT_EQ(about.findChild<QLabel*>("label_db_version")->text(), QStringLiteral("7"));
    const QString version = about.findChild<QLabel*>("label_version")->text();
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+$").match(version).hasMatch()) << version.toStdString();
    // A minimum size equal to the maximum size means the dialog cannot be resized.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    // The layout is activated so that the labels have their final geometry before they are
    // measured.
    about.layout()->activate();
    for (const QLabel* label : about.findChildren<QLabel*>())
    {
        // A label that wraps its text needs the height that fits its current width; any other
        // label needs its minimum size hint.
        const int needed = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                      : label->minimumSizeHint().height();
        EXPECT_GE(label->height(), needed) << label->objectName().toStdString();
        EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->objectName().toStdString();
    }
    EXPECT_FALSE(about.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(about.actions().contains(host.action_make_screenshot));
}

TEST(About, shows_a_version_that_is_no_whole_number_as_stored)
{
    Brenvik::Testing::Message_capture messages;
    Program_context program;
    program.database.set_database_version(7);
    program.database.execute("UPDATE Master SET version = '<b>abc</b>' WHERE id = 1");
    Recording_host host;
    Form_about about(nullptr, &host, program.context());
    const QLabel* label = about.findChild<QLabel*>("label_db_version");
    EXPECT_EQ(label->text(), QStringLiteral("'<b>abc</b>'"));
    // Plain text makes the tags appear literally instead of being rendered as markup.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

} // namespace
