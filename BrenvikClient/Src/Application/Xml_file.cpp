/*
 * Rethrows a parse error of Kovra::Qt::load with the file's path as its system identifier, keeping
 * its message, line, column and public identifier.
 */
#include "Application/Xml_file.h"

#include <Kovra/Qt/Xml.h>

#include <QFile>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

void load_xml_file(const boost::filesystem::path& path, QDomDocument* document)
{
    try
    {
        Kovra::Qt::load(path, document);
    }
    catch (const QXmlParseException& error)
    {
        throw QXmlParseException(error.message(), error.columnNumber(), error.lineNumber(), error.publicId(),
                                 QFile::decodeName(QByteArray::fromStdString(path.string())));
    }
}

QT_WARNING_POP
