/*
 * Turns an archive entry's raw name into checked path segments below the extraction folder, and
 * tests an entry's Unix file type. Every refusal throws Update_error with a printable copy of the
 * name.
 */
#include "Update/Zip_entry_name.h"

#include "Update/Update_error.h"

#include <algorithm>

namespace Update
{

namespace
{

// These are the POSIX st_mode values of S_IFMT, S_IFREG and S_IFDIR.
constexpr unsigned file_type_mask = 0170000;
constexpr unsigned regular_file_type = 0100000;
constexpr unsigned folder_type = 0040000;

// The name as a message may show it: control characters as "?", at most 200 bytes.
std::string printable(const std::string& raw_name)
{
    std::string text = raw_name.substr(0, 200);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return text;
}

[[noreturn]] void refuse(const std::string& raw_name, const char* why)
{
    throw Update_error("The archive entry \"" + printable(raw_name) + "\" is refused: " + why + ".");
}

} // namespace

Zip_entry_name read_zip_entry_name(const std::string& raw_name)
{
    std::string name = raw_name;
    // Backslashes become "/" before any check, so "a\..\b" is refused just like "a/../b".
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.empty())
        refuse(raw_name, "the name is empty");
    if (name.front() == '/')
        refuse(raw_name, "the name is absolute");
    for (const char c : name)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            refuse(raw_name, "the name holds a control character");
        if (c == ':')
            refuse(raw_name, "the name holds \":\"");
    }

    Zip_entry_name entry;
    entry.is_folder = name.back() == '/';
    std::string::size_type begin = 0;
    // "<=" lets the text after the last "/" be read; for "a/b/" the loop yields "a", "b", then an
    // empty segment at begin 4 that is dropped, and begin 5 ends the loop.
    while (begin <= name.size())
    {
        // find gives npos when no "/" follows, and min turns that into the end of the name.
        const std::string::size_type end = std::min(name.find('/', begin), name.size());
        const std::string segment = name.substr(begin, end - begin);
        if (segment == "..")
            refuse(raw_name, "the name leads out of its folder");
        if (!segment.empty() && segment != ".")
            entry.segments.push_back(segment);
        begin = end + 1;
    }
    // A name made only of "." and separators, such as "./", reaches this point with no segments.
    if (entry.segments.empty())
        refuse(raw_name, "the name names nothing");
    return entry;
}

bool is_plain_entry_type(std::uint32_t unix_mode)
{
    const unsigned type = unix_mode & file_type_mask;
    // Type 0 means the mode holds no Unix file type.
    return type == 0 || type == regular_file_type || type == folder_type;
}

} // namespace Update
