#include "View/Base/Toolbar_actions.h"

#include "Application/To_str.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QToolBar>
#include <QWidget>

namespace
{
QAction* create_action(QObject* parent, const char* text, const char* icon, const char* object_name)
{
    auto* action = new QAction(QIcon(QLatin1String(":/Images/Images/") + QLatin1String(icon)),
                               QCoreApplication::translate("", text), parent);
    action->setObjectName(QLatin1String(object_name));
    return action;
}

QString loop_key(int loop)
{
    if (loop == -1)
        return QStringLiteral("all");
    if (loop == 0)
        return QStringLiteral("total");
    return QString::fromStdWString(Kovra::String::to_str(loop, L'0', 2));
}

QString loop_text(int loop)
{
    if (loop == -1)
        return QCoreApplication::translate("", "All");
    if (loop == 0)
        return QCoreApplication::translate("", "Total");
    return QCoreApplication::translate("", "Loop %1").arg(loop);
}
} // namespace

QAction* create_select_athlete_action(QObject* parent)
{
    return create_action(parent, QT_TRANSLATE_NOOP("", "Select Athlete"), "athlete-32.png",
                         "action_select_athlete");
}

QAction* create_select_nation_action(QObject* parent)
{
    return create_action(parent, QT_TRANSLATE_NOOP("", "Select Nation"), "nation-32.png",
                         "action_select_nation");
}

QAction* create_select_event_action(QObject* parent)
{
    return create_action(parent, QT_TRANSLATE_NOOP("", "Select Event"), "event-32.png",
                         "action_select_event");
}

QAction* create_select_athlete_compare_action(QObject* parent)
{
    return create_action(parent, QT_TRANSLATE_NOOP("", "Select Athletes To Compare"),
                         "athlete_compare-32.png", "action_select_athlete_compare");
}

QAction* create_athlete_details_action(QObject* parent)
{
    return create_action(parent, QT_TRANSLATE_NOOP("", "Athlete Details"), "athlete_details-32.png",
                         "action_athlete_details");
}

QAction* create_race_details_action(QObject* parent)
{
    return create_action(parent, QT_TRANSLATE_NOOP("", "Race Details"), "race_details-32.png",
                         "action_race_details");
}

QAction* create_race_analysis_action(QObject* parent)
{
    return create_action(parent, QT_TRANSLATE_NOOP("", "Race Analysis"), "place_details-32.png",
                         "action_race_analysis");
}

QAction* create_chart_action(QObject* parent)
{
    return create_action(parent, QT_TRANSLATE_NOOP("", "Chart"), "chart.png", "action_chart");
}

QAction* create_export_to_xls_action(QObject* parent)
{
    QAction* action = create_action(parent, QT_TRANSLATE_NOOP("", "Export To Microsoft Excel"),
                                    "export_to_xls-32.png", "action_export_to_xls");
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    return action;
}

QAction* create_separator_action(QObject* parent)
{
    auto* action = new QAction(parent);
    action->setSeparator(true);
    return action;
}

QAction* create_loop_action(int loop, QObject* parent)
{
    const QString key = loop_key(loop);
    const QString image = QLatin1String(":/Images/Images/lap_number_") + key + QLatin1String(".png");
    // A null icon, not one of a missing image, so that a tool button shows the text instead.
    auto* action = new QAction(QFile::exists(image) ? QIcon(image) : QIcon(), loop_text(loop), parent);
    action->setObjectName(QLatin1String("action_select_loop_") + key);
    return action;
}

void create_toolbar(QWidget* host, const QList<QAction*>& actions)
{
    auto* toolbar = new QToolBar;
    toolbar->setStyleSheet(QStringLiteral("QToolBar {border-style: none; }"));
    toolbar->setIconSize(QSize(32, 32));
    toolbar->addActions(actions);
    auto* layout = new QHBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);
}
