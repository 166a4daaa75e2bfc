#pragma once

#include "View/Form/Slot_guard.h"

#include <QStringList>
#include <QWidget>

#include <vector>

// Collects what the slot guard would show, and over which widget, while it lives; the presenter
// before it comes back when it goes.
class Slot_errors
{
public:
    Slot_errors()
        : previous_(set_slot_error_presenter(
              [this](QWidget* over, const QString& text)
              {
                  shown_over.push_back(over);
                  shown.push_back(text);
              }))
    {
    }
    ~Slot_errors() { set_slot_error_presenter(previous_); }
    Slot_errors(const Slot_errors&) = delete;
    Slot_errors& operator=(const Slot_errors&) = delete;

    QStringList shown;
    std::vector<QWidget*> shown_over;

private:
    Slot_error_presenter previous_;
};
