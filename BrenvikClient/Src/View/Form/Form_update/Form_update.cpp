/*
 * A dialog that downloads and installs database updates one package at a time. The constructor
 * requests the update list. Every reply arrives in on_request_finished, which treats it as the
 * list while current is negative, and otherwise as the package at current. read_list fills the
 * table and packages_ and starts package 0. Each downloaded package is saved to the work folder,
 * installed through Package_run, and followed by the next request. Failures from any step end in
 * fail_current_stage, and finished decides whether accept and reject close the dialog. Cancel
 * either aborts a pending request or sets cancel_requested_, which installation_cancelled reports
 * while a package runs.
 */
#include "view/form/form_update/Form_update.h"

#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Update/Package_run.h"
#include "Update/Update_answer.h"
#include "Update/Update_client.h"
#include "Update/Update_error.h"
#include "Update/Update_url.h"
#include "Update/Work_folder.h"
#include "View/Base/HtmlTextBuilder.h"
#include "View/Base/ItemDelegate.h"
#include "View/Cells/Cell_builders.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/Form_update/Update_failure.h"
#include "View/Form/Screenshot_action.h"

#include <Kovra/Qt/Path.h>

#include <boost/filesystem/exception.hpp>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <limits>

namespace
{

const char gear_16[] = ":/Images/Images/vs_double_gear-16.png";
const char gear_24[] = ":/Images/Images/vs_double_gear-24.png";
const char success_16[] = ":/Images/Images/vs_success-16.png";
const char success_24[] = ":/Images/Images/vs_success-24.png";
const char fail_16[] = ":/Images/Images/vs_fail-16.png";
const char fail_24[] = ":/Images/Images/vs_fail-24.png";
const char warning_24[] = ":/Images/Images/vs_warning-24.png";

// How often the dialog's events run while a package's commands run.
constexpr qint64 events_interval_ms = 40;

// Weight 75 is Qt's bold weight.
void set_bold_text(QLabel* label, const QString& text)
{
    label->setText(HtmlTextBuilder().insert(text, _weight = 75).text());
}

// The settings' proxy; type 2 (and any value that is no proxy type) connects directly.
QNetworkProxy settings_proxy(const Settings& settings)
{
    // The type is checked against the range from DefaultProxy to FtpCachingProxy. For example, 7
    // gives a direct connection, and a port of 70000 becomes 0.
    const int type = settings.proxy_type;
    if (type == QNetworkProxy::NoProxy || type < QNetworkProxy::DefaultProxy ||
        type > QNetworkProxy::FtpCachingProxy)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const int port = settings.proxy_port;
    return QNetworkProxy(static_cast<QNetworkProxy::ProxyType>(type), settings.proxy_host(),
                         static_cast<quint16>(port >= 0 && port <= 65535 ? port : 0), settings.proxy_user(),
                         settings.proxy_password());
}

} // namespace

Form_update::Form_update(QWidget* parent, Page_host* main, Service_provider* context)
    : QDialog(parent), main(main), context(context)
{
    ui.setupUi(this);
    add_screenshot_action(this, main);
    set_bold_text(ui.label_text_1, tr("Receiving update list..."));
    ui.label_icon_2->setPixmap(QPixmap());
    ui.label_text_2->setText(QString());
    // The range of 0 to 1 at value 0 shows no progress until the list arrives and read_list sets
    // the real range.
    ui.progress_updates->setRange(0, 1);
    ui.progress_updates->setValue(0);

    model = new QStandardItemModel(0, 0, this);
    int column = 0;
    add_update_status_column(model, column);
    add_update_number_column(model, column);
    add_update_description_column(model, column);
    proxy_model = new QSortFilterProxyModel(this);
    proxy_model->setSortRole(sort_key_role);
    proxy_model->setSourceModel(model);
    ui.table_updates->setModel(proxy_model);
    // Column 1 holds the package number, so packages are listed in number order.
    ui.table_updates->sortByColumn(1, Qt::AscendingOrder);
    ui.table_updates->verticalHeader()->hide();
    ui.table_updates->horizontalHeader()->setHighlightSections(false);
    ui.table_updates->setItemDelegate(new ItemDelegate(ui.table_updates));
    resize_columns_to_contents(ui.table_updates);

    // Any exception while preparing or sending the first request is shown as a list-stage failure,
    // and the dialog then stays open with Close.
    try
    {
        send_list_request();
    }
    catch (...)
    {
        fail_current_stage(describe_update_failure(std::current_exception(), Update_stage::list));
    }
}

Form_update::~Form_update() = default;

void Form_update::send_list_request()
{
    // The work folder is created before anything else can fail here. set_fail_state still checks
    // temp_dir, because this constructor can throw.
    temp_dir = std::make_unique<Update::Work_folder>();
    server_ = Update::server_url(context->settings->host());
    const QUrl list = Update::list_request_url(server_, context->resources->version(),
                                               context->data_source->get_database_version());
    Update::Install_options options;
    // The SQL commands poll this callback, which lets the dialog repaint and take Cancel during a
    // long install.
    options.sql.cancelled = [this] { return installation_cancelled(); };
    run_ = std::make_unique<Update::Package_run>(*context, options);
    http = new Update::Update_client(settings_proxy(*context->settings), this);
    connect(http, &Update::Update_client::finished, this, &Form_update::on_request_finished);
    // The list reply is limited to max_answer_size.
    http->get(list, max_answer_size);
}

void Form_update::accept()
{
    // Enter and OK do nothing until the run has finished or failed.
    if (finished)
        QDialog::accept();
}

void Form_update::reject()
{
    // Once the run is finished, closing counts as acceptance, including a run that close_cancelled
    // ended. During an install only the flag is set. A pending request is aborted, and its reply
    // returns as aborted.
    if (finished)
        QDialog::accept();
    else if (installing_)
        cancel_requested_ = true;
    else if (http && http->is_pending())
        http->abort();
}

void Form_update::on_request_finished(const Update::Reply& reply)
{
    try
    {
        switch (reply.outcome)
        {
        case Update::Reply::Outcome::aborted:
            close_cancelled();
            return;
        case Update::Reply::Outcome::failed:
            fail_current_stage(describe_request_failure(reply.error, stage()));
            return;
        case Update::Reply::Outcome::received:
            // current stays negative until read_list starts the first package, so the reply's
            // stage follows current alone.
            if (current < 0)
                read_list(reply.body);
            else
                install_downloaded_package(reply.body);
            return;
        }
    }
    catch (...)
    {
        // Errors thrown by read_list, request_next_update or the install become failures of the
        // stage that was running.
        fail_current_stage(describe_update_failure(std::current_exception(), stage()));
    }
}

Update_stage Form_update::stage() const
{
    return current < 0 ? Update_stage::list : Update_stage::package;
}

void Form_update::read_list(const QByteArray& body)
{
    const Update::Update_answer answer = Update::read_update_answer(body);
    int row = 0;
    for (const Update::Answer_item& item : answer.items)
    {
        // Message entries are shown at once in a modal box and take no table row, so row counts
        // only packages.
        if (const auto* message = std::get_if<Update::Message_entry>(&item))
        {
            show_message(Update::choose_message_text(message->text, wanted_message_tag()));
            continue;
        }
        const auto& package = std::get<Update::Package_entry>(item);
        packages_.push_back(package);
        int column = 0;
        add_icon_cell(model, row, column, boost::none);
        add_int_cell(model, row, column, package.number);
        add_text_cell(model, row, column, package.description);
        ++row;
    }

    const int count = answer.package_count;
    // The range has one step for the list plus one per package. For example, 3 packages give a
    // range of 0 to 4, at 1 now and 4 after the last install.
    ui.progress_updates->setRange(0, count + 1);
    ui.progress_updates->setValue(1);
    ui.label_icon_1->setPixmap(QPixmap(QString::fromLatin1(success_24)));
    if (count == 0)
    {
        set_bold_text(ui.label_text_1, tr("Your database is up to date"));
        set_finish_state();
        return;
    }
    set_bold_text(ui.label_text_1, tr("%n updates found.", nullptr, count) + QLatin1Char(' ') +
                                       tr("Total size: %2 Kb").arg(answer.total_size / 1024));
    ui.label_icon_2->setPixmap(QPixmap(QString::fromLatin1(gear_24)));
    set_bold_text(ui.label_text_2, tr("Downloading and installing updates..."));
    resize_columns_to_contents(ui.table_updates);
    // Setting current to 0 moves the stage from the list to the packages.
    current = 0;
    request_next_update();
}

// Plain text only: a server's message is never read as rich text; a long one is cut.
void Form_update::show_message(const QString& text)
{
    QMessageBox box(QMessageBox::Information, tr("Brenvik"), Update::shown_message_text(text),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString Form_update::wanted_message_tag() const
{
    return context->settings->language_locale();
}

void Form_update::request_next_update()
{
    // current indexes packages_ and the model row alike, because read_list added row i for
    // packages_[i].
    const Update::Package_entry& package = packages_[static_cast<std::size_t>(current)];
    set_status_icon(current, QString::fromLatin1(gear_16));
    ui.table_updates->scrollTo(proxy_model->mapFromSource(model->index(current, 0)));
    const auto url = Update::package_url(server_, package.url);
    // A URL that is not a file on the update server is refused before any download, and only its
    // first 200 characters are quoted in the error.
    if (!url || !Update::package_file_name(package.url))
        throw Update::Update_error("The package URL \"" + package.url.left(200).toStdString() +
                                   "\" is refused: it must be a file on the update server.");
    if (package.size > max_package_size)
        throw Update::Update_error("The package \"" + package.url.left(200).toStdString() +
                                   "\" is too large.");
    // The download is capped at max_package_size, and the listed size is passed as the expected
    // size.
    http->get(*url, max_package_size, package.size);
}

void Form_update::install_downloaded_package(const QByteArray& body)
{
    const Update::Package_entry& package = packages_[static_cast<std::size_t>(current)];
    // request_next_update threw for any URL without a file name, so this optional holds a name.
    const QString name = *Update::package_file_name(package.url);
    const boost::filesystem::path file = temp_dir->path() / Kovra::Qt::to_path(name);
    QFile output(Kovra::Qt::path_text(file));
    // The whole body must be written and flushed. A ResourceError is reported as no space on the
    // device, and any other error as an I/O error.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(body) != body.size() ||
        !output.flush())
        throw boost::filesystem::filesystem_error(
            "The package cannot be saved: " + output.errorString().toStdString(), file,
            boost::system::errc::make_error_code(output.error() == QFileDevice::ResourceError
                                                     ? boost::system::errc::no_space_on_device
                                                     : boost::system::errc::io_error));
    output.close();
    // The install runs synchronously, and during it only installation_cancelled lets events run.
    install_update_package(file);

    installed = true;
    set_status_icon(current, QString::fromLatin1(success_16));
    // Each installed package advances the progress bar by one step.
    ui.progress_updates->setValue(ui.progress_updates->value() + 1);
    if (cancel_requested_)
    {
        // Cancelled too late to stop the package: the run ends here, as at a cancelled download.
        close_cancelled();
        return;
    }
    // The next package starts only after the previous one installed and no cancel was asked for.
    ++current;
    if (current < static_cast<int>(packages_.size()))
    {
        request_next_update();
        return;
    }
    ui.label_icon_2->setPixmap(QPixmap(QString::fromLatin1(success_24)));
    set_bold_text(ui.label_text_2, tr("Complete"));
    set_finish_state();
}

void Form_update::install_update_package(const boost::filesystem::path& package)
{
    installing_ = true;
    // The guard clears installing_ even when install throws, so a later Cancel is not treated as a
    // request to stop an install.
    const auto done = qScopeGuard([this] { installing_ = false; });
    // The timer restarts for each package, so the first event processing comes 40 ms into the
    // install.
    events_timer_.start();
    run_->install(package);
}

// Asked while a package's commands run: lets the dialog's events run now and then, so that it paints
// and takes Cancel. The dialog is modal and sends no request while it installs, so no event that
// runs here uses the database.
bool Form_update::installation_cancelled()
{
    // With the 40 ms interval, a poll at 10 ms only returns the flag. A poll at 45 ms runs pending
    // events and restarts the timer.
    if (events_timer_.hasExpired(events_interval_ms))
    {
        QCoreApplication::processEvents();
        events_timer_.start();
    }
    return cancel_requested_;
}

void Form_update::close_cancelled()
{
    // The work folder is removed first, then finished makes reject close the dialog through
    // QDialog::accept.
    temp_dir->remove();
    finished = true;
    reject();
}

// Shows the reason after "Fail" and keeps it on standard error.
void Form_update::fail_current_stage(const Update_failure& failure)
{
    qWarning("%s", failure.logged.c_str());
    // A negative current means the list stage failed, which is shown on the first status line. A
    // package failure marks its row and the second line instead.
    if (current < 0)
    {
        set_fail_state(ui.label_icon_1, ui.label_text_1, failure.shown);
        return;
    }
    set_status_icon(current, QString::fromLatin1(fail_16));
    set_fail_state(ui.label_icon_2, ui.label_text_2, failure.shown);
}

void Form_update::set_status_icon(int row, const QString& icon)
{
    int column = 0;
    add_icon_cell(model, row, column, QIcon(icon));
}

void Form_update::set_fail_state(QLabel* icon, QLabel* text, const QString& reason)
{
    // temp_dir is null when the failure happened before send_list_request created the folder.
    if (temp_dir)
        temp_dir->remove();
    finished = true;
    icon->setPixmap(QPixmap(QString::fromLatin1(fail_24)));
    HtmlTextBuilder fail;
    fail.insert(tr("Fail"), _weight = 75);
    // The reason follows "Fail" after a dash, and an empty reason shows "Fail" alone.
    if (!reason.isEmpty())
        fail.insert(QStringLiteral(" \u2014 ") + Update::shown_message_text(reason));
    text->setText(fail.text());
    ui.button_cancel->setIcon(QIcon(QString::fromLatin1(warning_24)));
    ui.button_cancel->setText(tr("Close"));
}

void Form_update::set_finish_state()
{
    // This is reached only from read_list or after the last install, when temp_dir always exists.
    temp_dir->remove();
    finished = true;
    ui.button_cancel->setIcon(QIcon(QString::fromLatin1(success_24)));
    ui.button_cancel->setText(tr("OK"));
}
