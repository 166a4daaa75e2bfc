// The board, the race-cell texts, the selection and the show modes of the comparison page.
#include "view/form/form_compare_athletes/Form_compare_athletes.h"

#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Translations.h"
#include "View/Base/HtmlTextBuilder.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/Form_compare_athletes/Compare_delegate.h"
#include "View/Form/Form_compare_athletes/Selection_trim.h"
#include "View/Form/Form_compare_athletes/Superiority.h"
#include "View/Tooltips/Race_tooltips.h"
#include "View/Tooltips/Row_tooltips.h"

#include <QActionGroup>
#include <QCursor>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <algorithm>
#include <memory>

namespace
{

QString name_key(const Translations& translations, const Person& person)
{
    const auto [family, given] = translations.translate_athlete_name({person.family_name, person.given_name});
    return family + " " + given;
}

QString bold(const QString& text)
{
    return HtmlTextBuilder().insert(text, _weight = 75).text();
}

// Shows the count, with as many digits as it needs (at least four).
void show_count(QLCDNumber* lcd, int count)
{
    lcd->setDigitCount(std::max(4, static_cast<int>(QString::number(count).size())));
    lcd->display(count);
}

} // namespace

bool Form_compare_athletes::get_cell_texts(const QModelIndex& index, Compare_cell_texts& texts) const
{
    const QModelIndex source = proxy->mapToSource(index);
    if (!source.isValid())
        return false;
    const QStandardItem* header = model->horizontalHeaderItem(source.column());
    if (!header)
        return false;
    const QVariant race = header->data(race_column_index_role);
    if (!race.isValid())
        return false;
    texts = compare_cell_texts(cells.at(race.toInt()).at(source.row()));
    return true;
}

void Form_compare_athletes::update_compare_board(int a, int b)
{
    const Translations& translations = *context->translations;
    const boost::optional<Board_pair> pair =
        choose_pair({first_row, second_row}, a, b, name_key(translations, athletes.at(a)),
                    name_key(translations, athletes.at(b)));
    if (!pair)
        return;
    first_row = pair->first;
    second_row = pair->second;
    show_board_athlete(first_row, ui.label_athlete_family_name_1, ui.label_athlete_given_name_1,
                       ui.label_athlete_nation_flag_1);
    show_board_athlete(second_row, ui.label_athlete_family_name_2, ui.label_athlete_given_name_2,
                       ui.label_athlete_nation_flag_2);
    const Superiority superiority = count_superiority(cells, first_row, second_row);
    show_count(ui.label_by_rank_1, superiority.by_rank[0]);
    show_count(ui.label_by_rank_2, superiority.by_rank[1]);
    show_count(ui.label_by_shooting_1, superiority.by_shooting[0]);
    show_count(ui.label_by_shooting_2, superiority.by_shooting[1]);
    show_count(ui.label_by_speed_1, superiority.by_speed[0]);
    show_count(ui.label_by_speed_2, superiority.by_speed[1]);
}

void Form_compare_athletes::show_board_athlete(int row, QLabel* family, QLabel* given, QLabel* flag)
{
    const Person& person = athletes.at(row);
    const auto [family_name, given_name] =
        context->translations->translate_athlete_name({person.family_name, person.given_name});
    family->setText(bold(family_name));
    given->setText(bold(given_name));
    flag->setPixmap(
        context->resources->flag_icon(person.nation.code).pixmap(32, 32, QIcon::Normal, QIcon::Off));
    flag->setToolTip(nation_name(person.nation));
}

bool Form_compare_athletes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && watched == ui.table_compare->viewport())
    {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int row = ui.table_compare->rowAt(help->pos().y());
        const int column = ui.table_compare->columnAt(help->pos().x());
        Compare_cell_texts texts;
        if (row >= 0 && column >= 0 && get_cell_texts(proxy->index(row, column), texts))
        {
            const QModelIndex source = proxy->mapToSource(proxy->index(row, column));
            model->itemFromIndex(source)->setToolTip(
                compare_race_tooltip(texts.race_rank, texts.shooting, texts.speed_rank, texts.cumulative_time,
                                     texts.shooting_time, texts.course_time));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Form_compare_athletes::on_table_compare_selection_changed(const QItemSelection& selected,
                                                               const QItemSelection&)
{
    if (adjusting_selection || athletes.size() <= 2)
        return;
    QItemSelectionModel* selection = ui.table_compare->selectionModel();
    std::vector<int> rows;
    for (const QModelIndex& index : selection->selectedRows())
        rows.push_back(index.row());
    if (rows.size() > 2)
    {
        std::vector<int> new_rows;
        for (const QModelIndex& index : selected.indexes())
            if (std::find(new_rows.begin(), new_rows.end(), index.row()) == new_rows.end())
                new_rows.push_back(index.row());
        std::vector<int> kept;
        const std::vector<int> deselect = rows_to_deselect(rows, new_rows, kept);
        adjusting_selection = true;
        for (int row : deselect)
            selection->select(proxy->index(row, 0),
                              QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        adjusting_selection = false;
        rows = kept;
    }
    if (rows.size() == 2)
        update_compare_board(proxy->mapToSource(proxy->index(rows[0], 0)).row(),
                             proxy->mapToSource(proxy->index(rows[1], 0)).row());
}

void Form_compare_athletes::on_section_number_clicked()
{
    const auto menu = std::make_unique<QMenu>();
    for (QAction* action : show_group->actions())
    {
        action->setChecked(action->data().toInt() == show_mode);
        menu->addAction(action);
    }
    menu->exec(QCursor::pos());
}

void Form_compare_athletes::on_action_group_show_triggered(QAction* action)
{
    const int mode = action->data().toInt();
    if (mode == show_mode)
        return;
    show_mode = mode;
    delegate->show_mode = mode;
    add_race_columns();
    resize_columns_to_contents(ui.table_compare);
    ui.table_compare->viewport()->update();
}
