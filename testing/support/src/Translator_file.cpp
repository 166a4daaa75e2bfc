#include "Brenvik/Testing/Translator_file.h"

#include "Brenvik/Testing/Temporary_folder.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

namespace Brenvik::Testing
{

void write_translator_file(const QString& path, const std::vector<Translated_text>& messages)
{
    const Temporary_folder folder;
    const QString source_path = folder.qt_path("messages.ts");
    QFile source(source_path);
    ASSERT_TRUE(source.open(QIODevice::WriteOnly)) << source_path.toStdString();
    QXmlStreamWriter xml(&source);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    for (const Translated_text& message : messages)
    {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), message.context);
        xml.writeStartElement(QStringLiteral("message"));
        xml.writeTextElement(QStringLiteral("source"), message.source);
        xml.writeTextElement(QStringLiteral("translation"), message.translation);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    source.close();

    QProcess lrelease;
    lrelease.start(QStringLiteral(BRENVIK_LRELEASE),
                   {QStringLiteral("-silent"), source_path, QStringLiteral("-qm"), path});
    ASSERT_TRUE(lrelease.waitForFinished(-1)) << lrelease.errorString().toStdString();
    ASSERT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
}

} // namespace Brenvik::Testing
