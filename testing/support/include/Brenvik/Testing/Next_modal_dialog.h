#pragma once

#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

namespace Brenvik::Testing
{

// Acts on the next modal dialog: made just before the code under test runs exec(), it looks at
// QApplication::activeModalWidget on every pass of the event loop and, once a modal widget other
// than the one active at its making is there, stops looking and runs the action on it once. The
// action must end that dialog (reject, a key click, ...), or exec() does not return.
// To answer a dialog that the action itself opens, make the next watcher inside the action.
// When no dialog came, the destructor fails the current test, unless none was a passing outcome
// (When_none::pass: a dialog that may come, answered so that the test goes on). GUI thread only.
//
//     Next_modal_dialog escape([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
//     window.open_options();
class Next_modal_dialog
{
public:
    enum class When_none
    {
        fail,
        pass,
    };

    explicit Next_modal_dialog(std::function<void(QWidget* dialog)> action,
                               When_none when_none = When_none::fail);
    ~Next_modal_dialog();
    Next_modal_dialog(const Next_modal_dialog&) = delete;
    Next_modal_dialog& operator=(const Next_modal_dialog&) = delete;

    // True once the action has run.
    bool done() const { return done_; }

private:
    void look();

    std::function<void(QWidget*)> action_;
    QPointer<QWidget> active_at_start_;
    QTimer timer_;
    When_none when_none_;
    bool done_ = false;
};

} // namespace Brenvik::Testing
