#pragma once

#include "Form_select_nation/ui_Form_select_nation.h"

#include <BrenvikLib/Record_types.h>

#include <boost/optional.hpp>

#include <QDialog>
#include <QSortFilterProxyModel>

#include <vector>

class Form_widget_race_filter;
class Page_host;
class QItemSelection;
class QStandardItemModel;
struct Service_provider;

// The dialog in which the user picks one nation that has teams, narrowed by a substring of its
// name or code, with the race filter (starting on "World Cup"). The nations are read once, at
// construction, and shown sorted by their translated names; substring, selection and filter stay
// between runs. The dialog accepts only while a nation is selected. Neither pointer is owned; the
// context must outlive the dialog, main_form may be null. Database errors pass.
class Form_select_nation : public QDialog
{
    Q_OBJECT

public:
    // Shows the nations whose translated name or code contains the substring.
    class SortFilterProxyModel : public QSortFilterProxyModel
    {
    public:
        // Source row i shows nations[i]; the list is not owned and must outlive the proxy.
        SortFilterProxyModel(QObject* parent, const std::vector<Nation>* nations);
        ~SortFilterProxyModel() override;

        // Stores the substring and filters the rows again.
        void set_substring(const QString& text);

        const std::vector<Nation>* nations;
        QString substring;

    protected:
        bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    };

    Form_select_nation(QWidget* parent, Page_host* main_form, Service_provider* context);
    ~Form_select_nation() override;

    // Clears the substring, then selects, centres and focuses the nation with that id; an id
    // that is not listed changes nothing.
    void select_nation(int nation_id);
    // Assigns the selected nation to the record; leaves it unchanged when none is selected.
    void get_selected_nation(Nation& nation) const;
    // The nation of the first selected row.
    boost::optional<Nation> selected_nation() const;

public slots:
    // Accepts only while a nation is selected.
    void accept() override;
    // Refilters the table by the substring box's current text.
    void update_nations();

protected:
    // The first show fits the dialog to the screen.
    void showEvent(QShowEvent* event) override;

public:
    // Enables OK exactly while a nation is selected.
    void on_selected_nation_changed(const QItemSelection& selected, const QItemSelection& deselected);

    Ui::Form_select_nation ui;
    Page_host* main_form;
    Form_widget_race_filter* race_filter = nullptr; // the caller reads it after an accepted run
    Service_provider* context;
    bool shown = false;
    std::vector<Nation> nations;
    QStandardItemModel* model = nullptr; // columns: name, nation
    SortFilterProxyModel* proxy = nullptr;

private:
    void fill_model();
};
