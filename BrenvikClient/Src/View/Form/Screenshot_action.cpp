/*
 * Lends the host's make-screenshot action to a dialog, when both the host and the action exist.
 */
#include "View/Form/Screenshot_action.h"

#include "view/form/Page_host.h"

#include <QWidget>

void add_screenshot_action(QWidget* dialog, const Page_host* main)
{
    if (main && main->action_make_screenshot)
        dialog->addAction(main->action_make_screenshot);
}
