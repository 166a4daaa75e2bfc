#pragma once

// The columns that fill_button_group lays onto a host (or fill_scrolling_button_group into the
// host's scroll area): the texts of each column's buttons from the top, and its number of padding
// spacers.

#include <QAbstractButton>
#include <QLayout>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

#include <ostream>
#include <string>
#include <vector>

struct Button_column
{
    QStringList texts;
    int spacers = 0;

    bool operator==(const Button_column& other) const
    {
        return texts == other.texts && spacers == other.spacers;
    }
};

inline std::vector<Button_column> button_columns(const QWidget* host)
{
    std::vector<Button_column> columns;
    if (const auto* area = host->findChild<QScrollArea*>())
        host = area->widget();
    const QLayout* row = host->layout();
    for (int i = 0; row && i < row->count(); ++i)
    {
        Button_column column;
        const QLayout* items = row->itemAt(i)->layout();
        for (int j = 0; items && j < items->count(); ++j)
        {
            if (auto* button = qobject_cast<QAbstractButton*>(items->itemAt(j)->widget()))
                column.texts << button->text();
            else if (items->itemAt(j)->spacerItem())
                ++column.spacers;
        }
        columns.push_back(column);
    }
    return columns;
}

inline std::ostream& operator<<(std::ostream& stream, const Button_column& column)
{
    return stream << column.texts.join(',').toStdString() << " +" << column.spacers;
}
