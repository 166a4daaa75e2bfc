#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the place of the desktop's opener of files while it lives: every file the program asks
// the desktop to open is listed instead.
class Workbook_catcher : public QObject
{
    Q_OBJECT

public:
    Workbook_catcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~Workbook_catcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QStringList files;

public slots:
    void open(const QUrl& url) { files << url.toLocalFile(); }
};
