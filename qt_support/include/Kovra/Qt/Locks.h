#pragma once

#include <Kovra/Qt/export.h>

class QObject;
class QWidget;

namespace Kovra::Qt
{

// Suspends the repainting of a widget for its lifetime: setUpdatesEnabled(false) when made,
// setUpdatesEnabled(true) when destroyed, whatever the state was before (an inner lock
// re-enables updates when it ends). The widget is not owned and must outlive the lock.
class KOVRA_QT_API Update_lock
{
public:
    explicit Update_lock(QWidget& widget);
    ~Update_lock();
    Update_lock(const Update_lock&) = delete;
    Update_lock& operator=(const Update_lock&) = delete;

private:
    QWidget& widget_;
};

// Blocks the signals of an object for its lifetime: blockSignals(true) when made,
// blockSignals(false) when destroyed, whatever the state was before. The object is not
// owned and must outlive the lock.
class KOVRA_QT_API Signals_lock
{
public:
    explicit Signals_lock(QObject& object);
    ~Signals_lock();
    Signals_lock(const Signals_lock&) = delete;
    Signals_lock& operator=(const Signals_lock&) = delete;

private:
    QObject& object_;
};

} // namespace Kovra::Qt
