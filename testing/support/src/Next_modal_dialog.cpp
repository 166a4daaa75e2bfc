#include "Brenvik/Testing/Next_modal_dialog.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace Brenvik::Testing
{

Next_modal_dialog::Next_modal_dialog(std::function<void(QWidget*)> action, When_none when_none)
    : action_(std::move(action)), active_at_start_(QApplication::activeModalWidget()), when_none_(when_none)
{
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start();
}

Next_modal_dialog::~Next_modal_dialog()
{
    if (!done_ && when_none_ == When_none::fail)
        ADD_FAILURE() << "No modal dialog was shown.";
}

void Next_modal_dialog::look()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == active_at_start_)
        return;
    timer_.stop();
    done_ = true;
    action_(dialog);
}

} // namespace Brenvik::Testing
