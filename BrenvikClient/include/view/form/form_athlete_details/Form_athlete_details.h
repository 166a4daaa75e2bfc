#pragma once

#include "Application/Athlete_data.h"

#include "Form_athlete_details/ui_Form_athlete_details.h"

#include <BrenvikLib/Record_types.h>

#include <QDialog>
#include <QSortFilterProxyModel>

#include <vector>

class Page_host;
class QStandardItemModel;
struct Service_provider;

// The modal card of one athlete: names, flag and photo, the personal data (gender, birth date,
// age, the personal data rows and the short story), the sport data and the World Cup records.
// Built whole by the constructor, which lets Kovra::SQLite::Error pass; it changes nothing.
// main_form and context are not owned and must outlive the card.
class Form_athlete_details : public QDialog
{
    Q_OBJECT

public:
    // Shows the World Cup records of the seniors in score type 1; the other records stay hidden.
    class SortFilterProxyModel : public QSortFilterProxyModel
    {
    public:
        // Source row i shows records[i]; the list is not owned and must outlive the proxy.
        SortFilterProxyModel(QObject* parent, const std::vector<Record>* records);
        ~SortFilterProxyModel() override;

        const std::vector<Record>* records;

    protected:
        bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    };

    Form_athlete_details(QWidget* parent, Page_host* main_form, Service_provider* context,
                         const Person& athlete);
    ~Form_athlete_details() override;

    Ui::Form_athlete_details ui;
    Page_host* main_form;
    Service_provider* context;
    QStandardItemModel* model = nullptr; // the records; a child of the card
    SortFilterProxyModel* proxy = nullptr;
    Person athlete;
    Athlete_data athlete_data;
    std::vector<Record> records;

private:
    void fill_header();
    void fill_records();
};
