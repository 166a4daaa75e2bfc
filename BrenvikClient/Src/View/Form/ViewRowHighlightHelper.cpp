/*
 * Highlights every row whose chosen source column holds a given value. An Alt+click on a cell of
 * that column highlights the cell's value, or clears the highlight when the same value is clicked
 * again. Pressing and releasing Alt alone toggles the default value. Event filters on the view and
 * on its viewport record the mouse modifiers and watch the Alt key. The clicked slot and the Alt
 * release both rebuild the delegate's highlighted_rows, which is keyed by source row.
 */
#include "View/Form/ViewRowHighlightHelper.h"

#include "View/Base/ItemDelegate.h"

#include <QAbstractProxyModel>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>

namespace
{
QModelIndex to_source(const QModelIndex& index)
{
    // Without a proxy the index is already a source index, so rows and columns are compared in
    // source terms either way.
    if (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model()))
        return proxy->mapToSource(index);
    return index;
}
} // namespace

ViewRowHighlightHelper::ViewRowHighlightHelper(QObject* parent, QTableView* view, int column, int role,
                                               const QString& default_value)
    : QObject(parent), view(view), viewport(view->viewport()), column(column), role(role),
      default_value(default_value), query_modifiers(&QGuiApplication::queryKeyboardModifiers)
{
    view->installEventFilter(this);
    viewport->installEventFilter(this);
    connect(view, &QAbstractItemView::clicked, this, &ViewRowHighlightHelper::on_view_clicked);
}

ViewRowHighlightHelper::~ViewRowHighlightHelper() = default;

bool ViewRowHighlightHelper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The view may be half destroyed here (its children go after its own destructor ran), so
    // only pointers are compared.
    if (watched == viewport && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease))
        mouse_modifiers_ = static_cast<const QMouseEvent*>(event)->modifiers();
    // Only presses and releases of the Alt key on the view itself go further, and every event
    // still passes on unchanged.
    if (watched != view || (type != QEvent::KeyPress && type != QEvent::KeyRelease) ||
        static_cast<const QKeyEvent*>(event)->key() != Qt::Key_Alt)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::KeyPress)
    {
        // A press starts a new Alt gesture. An Alt+click before the release sets alt_clicked, so
        // the release does not also toggle the default.
        alt_clicked = false;
        return QObject::eventFilter(watched, event);
    }
    if (!alt_clicked)
    {
        // A plain Alt tap clears any highlight, default or clicked. When nothing is highlighted,
        // it turns the default on.
        highlight_value = highlight_value.isEmpty() ? default_value : QString();
        update_highlighted_rows();
    }
    view->setFocus(Qt::OtherFocusReason);
    return QObject::eventFilter(watched, event);
}

bool ViewRowHighlightHelper::alt_held()
{
    // The modifiers of the last press or release on the viewport give the state at the time of the
    // click. They are used once and then cleared, so a later click falls back to the live keyboard
    // state.
    const Qt::KeyboardModifiers modifiers = mouse_modifiers_ ? *mouse_modifiers_ : query_modifiers();
    mouse_modifiers_ = boost::none;
    return modifiers.testFlag(Qt::AltModifier);
}

void ViewRowHighlightHelper::on_view_clicked(const QModelIndex& index)
{
    if (!alt_held())
        return;
    // The gesture counts as used even when the click misses the column, so the coming Alt release
    // does not toggle the default.
    alt_clicked = true;
    if (!index.isValid())
        return;
    const QModelIndex source = to_source(index);
    if (source.column() != column)
        return;
    const QString value = source.data(role).toString();
    // Clicking the highlighted value again clears it, and a different value replaces it.
    highlight_value = value != highlight_value ? value : QString();
    update_highlighted_rows();
}

void ViewRowHighlightHelper::update_highlighted_rows()
{
    auto* delegate = dynamic_cast<ItemDelegate*>(view->itemDelegate());
    QAbstractItemModel* model = view->model();
    if (!delegate || !model)
        return;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        // Each cell is read through the source model, and the set is keyed by source row. Rows the
        // proxy filters out are not visited and keep their previous entry.
        const QModelIndex source = to_source(model->index(row, 0));
        const QModelIndex cell = source.sibling(source.row(), column);
        if (cell.data(role).toString() == highlight_value)
            delegate->highlighted_rows.insert(source.row());
        else
            delegate->highlighted_rows.erase(source.row());
    }
    // The delegate only reads highlighted_rows when it paints, so the viewport is repainted here.
    view->viewport()->update();
}
