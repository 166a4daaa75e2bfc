#include "Shown_texts.h"

#include "Walk_texts.h"

#include <Brenvik/Testing/Message_capture.h>

#include <qwt_plot.h>
#include <qwt_text.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolTip>

#include <gtest/gtest.h>

namespace
{

const int rows_read = 100;
const int rows_hovered = 2;

class Reader
{
public:
    void read_window(QWidget& window)
    {
        add(window, window.windowTitle());
        read_tree(window);
    }

    std::vector<Shown_text> texts;

private:
    static QString name_of(const QObject& object)
    {
        return QLatin1String(object.metaObject()->className()) + QLatin1Char(' ') + object.objectName();
    }

    void add(const QString& where, const QString& text)
    {
        if (text.trimmed().isEmpty())
            return;
        texts.push_back({where, Qt::mightBeRichText(text) ? Walk_texts::plain_text(text) : text});
    }

    void add(const QObject& object, const QString& text) { add(name_of(object), text); }

    void read_tree(QWidget& widget)
    {
        read_widget(widget);
        if (auto* tabs = qobject_cast<QTabWidget*>(&widget))
        {
            read_tabs(*tabs);
            return;
        }
        for (QWidget* child : widget.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->isHidden() && !child->isWindow())
                read_tree(*child);
    }

    void read_tabs(QTabWidget& tabs)
    {
        const int current = tabs.currentIndex();
        for (int tab = 0; tab < tabs.count(); ++tab)
        {
            add(tabs, tabs.tabText(tab));
            add(tabs, tabs.tabToolTip(tab));
            tabs.setCurrentIndex(tab);
            read_tree(*tabs.widget(tab));
        }
        tabs.setCurrentIndex(current);
    }

    void read_widget(QWidget& widget)
    {
        add(widget, widget.toolTip());
        for (const QAction* action : widget.actions())
        {
            add(*action, action->text());
            add(*action, action->toolTip());
        }
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            add(widget, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
            add(widget, button->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
            add(widget, group->title());
        else if (const auto* box = qobject_cast<const QComboBox*>(&widget))
            for (int item = 0; item < box->count(); ++item)
                add(widget, box->itemText(item));
        else if (const auto* edit = qobject_cast<const QTextEdit*>(&widget))
            add(widget, edit->toPlainText());
        else if (const auto* line = qobject_cast<const QLineEdit*>(&widget))
            add(widget, line->placeholderText());
        else if (const auto* plot = qobject_cast<const QwtPlot*>(&widget))
            for (const QwtText& title :
                 {plot->title(), plot->axisTitle(QwtPlot::xBottom), plot->axisTitle(QwtPlot::yLeft)})
                add(widget, title.text());
        else if (auto* table = qobject_cast<QTableView*>(&widget))
            read_table(*table);
    }

    void read_table(QTableView& table)
    {
        QAbstractItemModel* model = table.model();
        if (!model)
            return;
        const QString where = name_of(table);
        for (int column = 0; column < model->columnCount(); ++column)
        {
            if (table.isColumnHidden(column))
                continue;
            add(where + QStringLiteral(" header"), model->headerData(column, Qt::Horizontal).toString());
            add(where + QStringLiteral(" header"),
                model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
            for (int row = 0; row < std::min(model->rowCount(), rows_read); ++row)
            {
                const QModelIndex cell = model->index(row, column);
                if (row < rows_hovered)
                    hover(table, cell);
                const QString at = where + QStringLiteral(" cell %1,%2").arg(row).arg(column);
                add(at, cell.data().toString());
                add(at, cell.data(Qt::ToolTipRole).toString());
            }
        }
        QToolTip::hideText();
    }

    // Rests the mouse on the cell: the table's tooltip event, which may build the cell's tooltip.
    // The offscreen platform's notice that it cannot raise the tooltip is no failure.
    static void hover(QTableView& table, const QModelIndex& cell)
    {
        table.scrollTo(cell);
        const QPoint centre = table.visualRect(cell).center();
        QHelpEvent event(QEvent::ToolTip, centre, table.viewport()->mapToGlobal(centre));
        Brenvik::Testing::Message_capture messages;
        QApplication::sendEvent(table.viewport(), &event);
        for (const QString& warning : messages.take_warnings())
            if (warning != QLatin1String("This plugin does not support raise()"))
                ADD_FAILURE() << "Unexpected Qt message: " << warning.toStdString();
    }
};

} // namespace

std::vector<Shown_text> shown_texts(QWidget& window)
{
    Reader reader;
    reader.read_window(window);
    return std::move(reader.texts);
}
