#pragma once

#include <boost/filesystem/path.hpp>

class QDomDocument;

// Kovra::Qt::load, with the path of a file that is not well-formed put into the parse error's
// system identifier, so that the message can name the file. Throws
// boost::filesystem::filesystem_error and QXmlParseException.
void load_xml_file(const boost::filesystem::path& path, QDomDocument* document);
