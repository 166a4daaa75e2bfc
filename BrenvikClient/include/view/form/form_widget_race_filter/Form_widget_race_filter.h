#pragma once

#include "view/form/form_widget_race_filter/Race_filter_preset.h"

#include "Form_widget_race_filter/ui_Form_widget_race_filter.h"

#include <QObject>

#include <vector>

class QButtonGroup;
class QWidget;
struct Service_provider;

// The race filter that selection dialogs embed: check boxes of the database's seasons and of the
// fixed age classes, levels, competitions and genders (button ids are the database ids, seasons
// their year), one place and three presets. It is no widget: it lays its controls onto an empty
// host widget of the dialog, which owns them. The parent (the dialog) owns the controller; the
// provider must outlive it. The seasons, places and presets are read once, at construction; the
// controller starts with everything checked and any place. Database errors pass.
class Form_widget_race_filter : public QObject
{
    Q_OBJECT

public:
    Form_widget_race_filter(QObject* parent, QWidget* host, Service_provider* provider);
    ~Form_widget_race_filter() override;

    // Checks exactly the buttons whose ids are in the filter's lists and makes current the place
    // item of the filter's place id (none when no item has it). Emits nothing.
    void set_filter(const Race_filter& filter);

    // Appends the ids of the checked buttons to the filter's lists (seasons latest first, the
    // others ascending; an unchecked group adds nothing) and sets its place id: -1 for any place
    // and when no place item is current.
    void get_filter(Race_filter& filter) const;

signals:
    // The user clicked a check box, activated a place or chose a preset; never sent for changes
    // made by code.
    void changed();

public slots:
    // Shows the preset at that position of the preset box and emits changed(). Hosts call it to
    // choose the initial preset after setting the box's current index.
    void on_combobox_presets_activated(int index);

public:
    Ui::Form_widget_race_filter ui; // its widgets belong to the host
    QWidget* host;
    Service_provider* provider;
    QButtonGroup* seasons = nullptr;
    QButtonGroup* age_classes = nullptr;
    QButtonGroup* levels = nullptr;
    QButtonGroup* competitions = nullptr;
    QButtonGroup* genders = nullptr;
    std::vector<Race_filter_preset> presets;
    int current_preset = 0; // the preset shown at construction

private:
    void build_fixed_groups();
    void fill_places();
    void fill_presets(const std::vector<int>& seasons_latest);
};
