#pragma once

#include <QObject>
#include <QString>

#include <boost/optional.hpp>

#include <functional>

class QModelIndex;
class QTableView;
class QWidget;

// Highlights, through the view's ItemDelegate, every row whose source cell in `column` holds
// highlight_value under `role`. Tapping Alt alone toggles the value between empty and
// default_value; a click on a cell of `column` while Alt is held toggles it between empty and
// that cell's value. The view's model must be a QAbstractProxyModel over the model read; over a
// delegate of another class the helper highlights nothing. Does not own the view; the parent
// deletes the helper.
class ViewRowHighlightHelper : public QObject
{
    Q_OBJECT

public:
    ViewRowHighlightHelper(QObject* parent, QTableView* view, int column, int role,
                           const QString& default_value);
    ~ViewRowHighlightHelper() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Recomputes the delegate's highlighted rows for the rows the proxy shows (rows it filters out
    // are left as they were) and repaints the viewport. Call it after refilling the model.
    void update_highlighted_rows();

public slots:
    void on_view_clicked(const QModelIndex& index);

public:
    QTableView* view;
    QWidget* viewport; // the view's viewport at construction; compared only, never called
    int column;        // source-model column
    int role;
    QString default_value;
    bool alt_clicked = false;
    QString highlight_value;
    // Asked for the keyboard modifiers of a click when no mouse event of the click was seen on
    // the viewport; QGuiApplication::queryKeyboardModifiers by default (tests replace it).
    std::function<Qt::KeyboardModifiers()> query_modifiers;

private:
    bool alt_held();

    boost::optional<Qt::KeyboardModifiers> mouse_modifiers_; // of the last press or release seen
};
