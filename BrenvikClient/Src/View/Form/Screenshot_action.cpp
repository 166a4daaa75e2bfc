#include "View/Form/Screenshot_action.h"

#include "view/form/form_main/Form_main.h"

#include <QAction>

void add_screenshot_action(QWidget* dialog, Form_main* main)
{
    if (!main)
        return;
    if (auto* action = main->findChild<QAction*>(QStringLiteral("action_make_screenshot")))
        dialog->addAction(action);
}
