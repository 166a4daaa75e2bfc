#include <Kovra/Qt/Locks.h>

#include <QObject>
#include <QWidget>

namespace Kovra::Qt
{

Update_lock::Update_lock(QWidget& widget) : widget(widget)
{
    widget.setUpdatesEnabled(false);
}

Update_lock::~Update_lock()
{
    widget.setUpdatesEnabled(true);
}

Signals_lock::Signals_lock(QObject& object) : object(object)
{
    object.blockSignals(true);
}

Signals_lock::~Signals_lock()
{
    object.blockSignals(false);
}

} // namespace Kovra::Qt
