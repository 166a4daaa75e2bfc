#include "view/form/form_about/Form_about.h"

#include "Application/Data_source.h"
#include "Application/Database_version.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "view/form/Page_host.h"

#include <QLayout>

#include <algorithm>

Form_about::Form_about(QWidget* parent, Page_host* main, Service_provider* context)
    : QDialog(parent), main(main), context(context)
{
    ui.setupUi(this);
    addAction(main->action_make_screenshot);
    ui.label_version->setText(context->resources->version());
    try
    {
        ui.label_db_version->setText(QString::number(context->data_source->get_database_version()));
    }
    catch (const Database_version_error& error)
    {
        ui.label_db_version->setTextFormat(Qt::PlainText);
        ui.label_db_version->setText(QString::fromStdString(error.shown()));
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Fixed in size on every platform: the designed width (wider when the texts need it) and the
    // height the texts take at that width.
    const int width = std::max(this->width(), minimumSizeHint().width());
    setFixedSize(width,
                 layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height());
}

Form_about::~Form_about() = default;
