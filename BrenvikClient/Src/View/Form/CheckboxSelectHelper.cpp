#include "View/Form/CheckboxSelectHelper.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>

#include <algorithm>

CheckboxSelectHelper::CheckboxSelectHelper(QObject* parent, QButtonGroup* group)
    : QObject(parent), group(group)
{
    for (QAbstractButton* button : group->buttons())
        button->installEventFilter(this);
    connect(group, &QButtonGroup::idClicked, this, &CheckboxSelectHelper::on_button_group_clicked);
}

CheckboxSelectHelper::~CheckboxSelectHelper() = default;

bool CheckboxSelectHelper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        double_click_armed = true;
    return QObject::eventFilter(watched, event);
}

void CheckboxSelectHelper::on_button_group_clicked()
{
    if (!double_click_armed)
        return;
    double_click_armed = false;
    const QList<QAbstractButton*> buttons = group->buttons();
    const bool all_checked = std::all_of(buttons.begin(), buttons.end(),
                                         [](const QAbstractButton* button) { return button->isChecked(); });
    for (QAbstractButton* button : buttons)
        button->setChecked(!all_checked);
}
