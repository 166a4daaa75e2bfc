#include "view/form/form_main/Form_main.h"

#include "Application/Application.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "View/Form/Form_main/Athletes_model.h"

#include <boost/filesystem/operations.hpp>

#include <QApplication>
#include <QFile>
#include <QLayout>
#include <QToolBar>
#include <QTranslator>

#include <algorithm>

namespace fs = boost::filesystem;

namespace
{

QString native_name(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// "_" and the locale of the settings' current language; empty when the language is not listed.
QString language_suffix(const Settings& settings)
{
    const QString current = settings.language();
    for (unsigned index = 0; index < settings.languages.size(); ++index)
    {
        QString name, locale, nation_code;
        settings.get_language_info(index, &name, &locale, &nation_code);
        if (name == current)
            return QLatin1Char('_') + locale;
    }
    return QString();
}

} // namespace

Form_main::Form_main(Qt::WindowFlags flags, Service_provider* context)
    : QMainWindow(nullptr, flags), toolbar(new QToolBar(this)), context(context)
{
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, toolbar);
    equalize_toolbar_button_widths();
    apply_language();
}

Form_main::~Form_main()
{
    for (QTranslator* translator : translators)
    {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void Form_main::apply_language()
{
    destroy_athletes_model();
    for (QTranslator* translator : translators)
    {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    translators.clear();
    Application* application = Application::instance();
    application->clear_translations();

    const fs::path folder = context->settings->localization_dir();
    const QString suffix = language_suffix(*context->settings);
    boost::system::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        if (!fs::is_regular_file(entry->status()))
            continue;
        const QString stem = native_name(entry->path().stem());
        if (!stem.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        const QString extension = native_name(entry->path().extension());
        if (extension.compare(QLatin1String(".qm"), Qt::CaseInsensitive) == 0)
        {
            auto translator = new QTranslator(this); // a child, so a failed construction frees it
            translator->load(native_name(entry->path()));
            QCoreApplication::installTranslator(translator);
            translators.push_back(translator);
        }
        else if (extension.compare(QLatin1String(".xml"), Qt::CaseInsensitive) == 0)
        {
            if (native_name(entry->path().filename())
                    .startsWith(QLatin1String("Athlete_name"), Qt::CaseInsensitive))
                application->load_athlete_name_translation(entry->path());
            else
                application->load_translation(entry->path());
        }
    }
    retranslate();
}

void Form_main::equalize_toolbar_button_widths()
{
    Settings& settings = *context->settings;
    const QString current = settings.language();
    int widest = 0;
    for (unsigned index = 0; index < settings.languages.size(); ++index)
    {
        QString name, locale, nation_code;
        settings.get_language_info(index, &name, &locale, &nation_code);
        settings.set_language(name);
        apply_language();
        layout()->activate();
        toolbar->layout()->activate();
        for (int item = 0; item < toolbar->layout()->count(); ++item)
            if (QWidget* button = toolbar->layout()->itemAt(item)->widget())
                widest = std::max(widest, button->width());
    }
    for (int item = 0; item < toolbar->layout()->count(); ++item)
        if (QWidget* button = toolbar->layout()->itemAt(item)->widget())
            button->setMinimumWidth(widest);
    settings.set_language(current);
}

void Form_main::retranslate()
{
    setWindowTitle(tr("Brenvik"));
    toolbar->setWindowTitle(tr("Toolbar"));
}
