#pragma once

#include "Form_update/ui_Form_update.h"

#include <boost/filesystem/path.hpp>

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

class Page_host;
class QLabel;
struct Update_failure;
enum class Update_stage;
class QSortFilterProxyModel;
class QStandardItemModel;
struct Service_provider;

namespace Update
{
class Package_run;
class Update_client;
class Work_folder;
struct Package_entry;
struct Reply;
} // namespace Update

// The update dialog: asks the update server for the packages newer than the program and its
// database, lists them, downloads them one after another in the order of the answer into a
// private work folder and installs each (Update::Package_run), showing how far it got. A failure
// stops the run and shows its reason after "Fail" in the interface's language (and on standard
// error); packages installed before it stay installed. The work folder is gone once the
// dialog has finished, failed or been cancelled, and at the latest when it is destroyed.
// While a package's commands run, the dialog's events keep running (it paints, and Cancel, Escape
// and the close box cancel them); nothing that uses the database or the program's files can run
// then, as the dialog is modal and takes no request of its own while it installs.
class Form_update : public QDialog
{
    Q_OBJECT

public:
    // Builds the dialog, makes its work folder and sends the list request to the settings'
    // update host. Never throws: an update host that is no host name, a work folder that cannot
    // be made or a database that cannot tell its version (or holds one that is no whole number
    // from 0 to 9223372036854775807) show as a failed first stage with the reason. The main
    // window's screenshot action is added to the dialog; main may be null (no action is added).
    // main and context are not owned and must outlive the dialog.
    Form_update(QWidget* parent, Page_host* main, Service_provider* context);
    // Ends a pending request without a signal; removes the work folder.
    ~Form_update() override;

    // False until a package has been installed, then never cleared: the main window reloads
    // its pages and translations when it is set.
    bool installed = false;

    // The most bytes taken of the list answer and of one package.
    static constexpr qint64 max_answer_size = 1024 * 1024;
    static constexpr qint64 max_package_size = 64 * 1024 * 1024;

public slots:
    // Closes the dialog once it has finished or failed; does nothing before.
    void accept() override;
    // Cancel, Escape and the close box: closes a finished dialog; while a package is installed,
    // stops its commands (the SQL rolls back), which fails the package with the reason shown; otherwise
    // aborts the pending request, which removes the work folder and closes the dialog at once.
    void reject() override;

private:
    void send_list_request();
    void on_request_finished(const Update::Reply& reply);
    void read_list(const QByteArray& body);
    void show_message(const QString& text);
    QString wanted_message_tag() const;
    void install_downloaded_package(const QByteArray& body);
    void request_next_update();
    void install_update_package(const boost::filesystem::path& package);
    bool installation_cancelled();
    void close_cancelled();
    Update_stage stage() const;
    void fail_current_stage(const Update_failure& failure);
    void set_fail_state(QLabel* icon, QLabel* text, const QString& reason = QString());
    void set_finish_state();
    void set_status_icon(int row, const QString& icon);

    Ui::Form_update ui;
    Page_host* main;
    Service_provider* context;
    QStandardItemModel* model;
    QSortFilterProxyModel* proxy_model;
    std::unique_ptr<Update::Work_folder> temp_dir;
    bool finished = false;
    Update::Update_client* http = nullptr;
    QUrl server_;
    std::vector<Update::Package_entry> packages_; // the Update elements, in document order
    int current = -1; // -1 while the list is requested, else the package being downloaded
    std::unique_ptr<Update::Package_run> run_;
    bool installing_ = false;
    bool cancel_requested_ = false; // Cancel while a package was installed
    QElapsedTimer events_timer_;    // since the dialog's events last ran during an installation
};
