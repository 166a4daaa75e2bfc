#pragma once

#include <QObject>

class QButtonGroup;

// A double-click on a check box of the group arms the helper; the group's next click then
// checks every button of the group, or unchecks them all when all are checked. Watches the
// buttons the group holds when the helper is made; later buttons are switched with the others
// but do not arm it. Does not own the group; the parent deletes the helper.
class CheckboxSelectHelper : public QObject
{
    Q_OBJECT

public:
    CheckboxSelectHelper(QObject* parent, QButtonGroup* group);
    ~CheckboxSelectHelper() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void on_button_group_clicked();

public:
    QButtonGroup* group;
    bool double_click_armed = false;
};
