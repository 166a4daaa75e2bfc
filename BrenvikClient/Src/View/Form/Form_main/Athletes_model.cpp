/*
 * Keeps one lazily built athletes model for the whole process, held through a QPointer so that a
 * model deleted with its parent reads as none.
 */
#include "View/Form/Form_main/Athletes_model.h"

#include "Application/Data_source.h"
#include "Application/Service_provider.h"
#include "View/Cells/Cell_builders.h"
#include "View/Cells/Columns.h"

#include <QPointer>
#include <QStandardItemModel>

#include <memory>

namespace
{

QPointer<QStandardItemModel> athletes_model;

} // namespace

QStandardItemModel* shared_athletes_model()
{
    return athletes_model.data();
}

QStandardItemModel* build_athletes_model(QObject* parent, Service_provider* context)
{
    if (athletes_model)
        return athletes_model.data();
    all_athletes.clear();
    context->data_source->load_athletes();

    // The unique_ptr deletes the half-built model if a cell builder throws; the QPointer receives
    // it only when complete.
    auto model = std::make_unique<QStandardItemModel>(static_cast<int>(all_athletes.size()), 4, parent);
    int column = 0;
    add_family_name_column(model.get(), column);
    add_given_name_column(model.get(), column);
    add_nation_column(model.get(), column);
    add_birthdate_column(model.get(), column);
    for (int row = 0; row < static_cast<int>(all_athletes.size()); ++row)
    {
        const Person& person = all_athletes[row];
        column = 0;
        add_family_name_cell(model.get(), row, column, person);
        add_given_name_cell(model.get(), row, column, person);
        add_nation_cell(model.get(), row, column, context, person.nation);
        add_birthdate_cell(model.get(), row, column, person);
    }
    athletes_model = model.release();
    return athletes_model.data();
}

void destroy_athletes_model()
{
    // With no model the delete does nothing; the pointer and the list are emptied either way.
    delete athletes_model.data();
    athletes_model = nullptr;
    all_athletes.clear();
}
