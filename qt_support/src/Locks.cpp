/*
 * RAII guards: one turns off a widget's updates and the other blocks an object's signals while the
 * guard lives, and each switches them back on when destroyed.
 */
#include <Kovra/Qt/Locks.h>

#include <QObject>
#include <QWidget>

namespace Kovra::Qt
{

Update_lock::Update_lock(QWidget& widget) : widget_(widget)
{
    widget.setUpdatesEnabled(false);
}

Update_lock::~Update_lock()
{
    widget_.setUpdatesEnabled(true);
}

Signals_lock::Signals_lock(QObject& object) : object_(object)
{
    object.blockSignals(true);
}

Signals_lock::~Signals_lock()
{
    object_.blockSignals(false);
}

} // namespace Kovra::Qt
