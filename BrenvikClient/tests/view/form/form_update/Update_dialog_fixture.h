/*
 * Test fixture for the update dialog, backed by a loopback HTTP server. The fixture declares
 * server before update, so the server exists when the constructor hands its host to
 * Update_context. Tests register the list and package bodies with serve or serve_list, build the
 * dialog with open_dialog, and wait with wait_for_end or wait_for_requests. The remaining helpers
 * read the dialog's widgets back by object name. Message_box_closer accepts any modal message box
 * that opens meanwhile and keeps its text.
 */
#pragma once

#include "view/form/form_update/Form_update.h"

#include "Update_context.h"
#include "Zip_builder.h"

#include <Brenvik/Testing/Loopback_http_server.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// The update dialog over a loopback HTTP server: its fixture and helpers.
namespace update_dialog_testing
{

namespace fs = boost::filesystem;
using Brenvik::Testing::Http_route;
using Brenvik::Testing::Loopback_http_server;

// Closes every message box that opens while it lives, keeping its text and text format.
class Message_box_closer
{
public:
    // Polls on a timer rather than waiting for a signal: a modal box runs its own event loop, and
    // timers still fire inside it, so the box can be found and closed from there.
    Message_box_closer()
    {
        QObject::connect(&timer, &QTimer::timeout,
                         [this]
                         {
                             // When no modal widget is active, or it is not a message box,
                             // qobject_cast yields null and the tick does nothing.
                             if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                             {
                                 // Texts are appended in the order the boxes were found.
                                 texts.push_back(box->text().toStdString());
                                 // Once any box uses another format this stays false; it stays
                                 // true when no box opened at all.
                                 plain_text &= box->textFormat() == Qt::PlainText;
                                 // Accepting ends the box's own loop, so the code that opened it
                                 // carries on.
                                 box->accept();
                             }
                         });
        timer.start(10);
    }

    std::vector<std::string> texts;
    bool plain_text = true;

private:
    // The timer is a member, so it is destroyed with the closer and the lambda that captures this
    // can no longer fire.
    QTimer timer;
};

// Parses the label text as HTML so tags are dropped, e.g. "<b>Complete</b>" gives "Complete".
inline std::string plain(const QLabel* label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().toStdString();
}

inline QImage image(const QIcon& icon)
{
    // A null icon gives a null image, which status_icons reads as "no icon". Other icons are
    // rendered at 16 by 16 so two icons can be compared by their pixels.
    return icon.isNull() ? QImage() : icon.pixmap(16, 16).toImage();
}

// A zip package whose command file inserts one nation (an unknown table makes it fail).
inline std::string nation_package(const std::string& stem, const std::string& code,
                                  const char* table = "Nation")
{
    // The zip holds a single file, stem.xml, whose one Sql element inserts code as both code and
    // name. For example, stem "a" and code "SWE" give a.xml with INSERT INTO Nation (code, name)
    // VALUES ('SWE', 'SWE').
    return Zip_builder()
        .file(stem + ".xml", "<C><Sql Query=\"INSERT INTO " + std::string(table) + " (code, name) VALUES ('" +
                                 code + "', '" + code + "')\"/></C>")
        .bytes();
}

inline std::string update_element(const std::string& url, int number, const std::string& body)
{
    // Size is the byte length of body, so it matches what serve delivers for that package. For
    // example, number 3 with a 120-byte body gives Number="3" Description="Package 3" Size="120".
    return "<Update Url=\"" + url + "\" Number=\"" + std::to_string(number) + "\" Description=\"Package " +
           std::to_string(number) + "\" Size=\"" + std::to_string(body.size()) + "\"/>";
}

class Update_dialog : public ::testing::Test
{
protected:
    // The language goes to Update_context. A derived fixture can pass another language.
    explicit Update_dialog(const std::string& language = "English")
        : update(server.host().toStdString(), language)
    {
    }

    QByteArray list_target()
    {
        // The dialog asks for its list at this target: an anonymous login with an empty password,
        // the version from the context's resources, and DbVersion=3.
        return "/cgi-bin/update.cgi?Login=anonymous&Password=&AppVersion=" +
               update.context()->resources->version().toUtf8() + "&DbVersion=3";
    }

    // Registers body under target. Mode defaults to normal, and other modes change how the route
    // answers.
    void serve(const QByteArray& target, const std::string& body,
               Http_route::Mode mode = Http_route::Mode::normal)
    {
        Http_route route;
        route.body = QByteArray::fromStdString(body);
        route.mode = mode;
        server.set_route(target, route);
    }

    void serve_list(const std::string& children)
    {
        // Wraps children, e.g. several update_element strings, in one Updates element.
        serve(list_target(), "<Updates>" + children + "</Updates>");
    }

    std::unique_ptr<Form_update> open_dialog()
    {
        // The dialog has no parent and the caller owns it. Routes should be served before this
        // call, since the dialog starts its work without any click.
        auto dialog = std::make_unique<Form_update>(nullptr, nullptr, update.context());
        dialog->show();
        return dialog;
    }

    // Waits until the dialog has finished or failed (its button no longer cancels).
    static void wait_for_end(const Form_update& dialog)
    {
        // qWaitFor processes events while it polls, for up to 20 s. On timeout only a failure is
        // recorded, and the test goes on.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return button(dialog)->text() != QLatin1String("Cancel"); }, 20000));
    }

    void wait_for_requests(std::size_t count)
    {
        // Counts every request line the server recorded, the list request included.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.request_lines().size() >= count; }, 20000));
    }

    static QPushButton* button(const Form_update& dialog)
    {
        return dialog.findChild<QPushButton*>(QStringLiteral("button_cancel"));
    }
    static std::string stage_text(const Form_update& dialog, int stage)
    {
        // Stage labels are numbered in their object names, e.g. stage 2 reads label_text_2.
        return plain(dialog.findChild<QLabel*>(QStringLiteral("label_text_%1").arg(stage)));
    }
    static QProgressBar* progress(const Form_update& dialog)
    {
        return dialog.findChild<QProgressBar*>(QStringLiteral("progress_updates"));
    }

    // The Number column as the table shows it, top to bottom.
    static std::vector<int> shown_numbers(const Form_update& dialog)
    {
        // Reads through the view's model, so the order is the one the table shows; column 1 holds
        // the Number.
        const QAbstractItemModel* model =
            dialog.findChild<QTableView*>(QStringLiteral("table_updates"))->model();
        std::vector<int> numbers;
        for (int row = 0; row < model->rowCount(); ++row)
            numbers.push_back(model->index(row, 1).data().toInt());
        return numbers;
    }

    // The status icon of each package, in the order of the answer: "success", "fail", "" (none).
    static std::vector<std::string> status_icons(const Form_update& dialog)
    {
        // Reads the source model under the proxy, so rows follow the list's order and not the
        // view's sort. Column 0 holds the icon.
        const auto* proxy = qobject_cast<const QSortFilterProxyModel*>(
            dialog.findChild<QTableView*>(QStringLiteral("table_updates"))->model());
        const auto* model = qobject_cast<const QStandardItemModel*>(proxy->sourceModel());
        std::vector<std::string> icons;
        for (int row = 0; row < model->rowCount(); ++row)
        {
            const QImage shown = image(model->item(row, 0)->icon());
            // Compares the rendered image with the two resource icons. An icon that matches
            // neither gives "other".
            icons.push_back(shown.isNull()                                               ? ""
                            : shown == image(QIcon(":/Images/Images/vs_success-16.png")) ? "success"
                            : shown == image(QIcon(":/Images/Images/vs_fail-16.png"))    ? "fail"
                                                                                         : "other");
        }
        return icons;
    }

    // True once the context's temporary directory has no entries left.
    bool work_folders_gone() const { return fs::is_empty(update.tmp_dir()); }

    // A failure is logged, for the developer, besides its reason in the dialog.
    void expect_logged_failure() { EXPECT_FALSE(update.messages.take_warnings().isEmpty()); }

    // Must stay declared before update, whose constructor reads server.host().
    Loopback_http_server server;
    Update_context update;
};

} // namespace update_dialog_testing
