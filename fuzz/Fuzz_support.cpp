/*
 * Supplies the helpers the fuzz targets share. One scratch folder per process is made under the
 * system temporary folder on first use and removed when static objects are destroyed at exit.
 * Inputs are written as a file's whole content, and folders are emptied between runs. A Qt message
 * handler drops every message, and a failure report prints where a property broke and aborts, so
 * the fuzzer keeps the input.
 */
#include "Fuzz_support.h"

#include <boost/filesystem/operations.hpp>

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace Fuzz
{
namespace
{

struct Scratch
{
    Scratch()
        : path(boost::filesystem::temp_directory_path() /
               boost::filesystem::unique_path("brenvik-fuzz-%%%%-%%%%"))
    {
        boost::filesystem::create_directories(path);
    }
    ~Scratch()
    {
        boost::system::error_code ignored;
        // The error-code overload keeps this destructor from throwing during exit.
        boost::filesystem::remove_all(path, ignored);
    }
    boost::filesystem::path path;
};

void drop(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

const boost::filesystem::path& scratch_folder()
{
    // A function-local static, so every caller in the process gets the same folder, created on the
    // first call.
    static const Scratch scratch;
    return scratch.path;
}

void write_file(const boost::filesystem::path& path, const std::uint8_t* data, std::size_t size)
{
    boost::filesystem::create_directories(path.parent_path());
    std::ofstream stream(path.string(), std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!stream.flush())
        fail("the input cannot be written", __FILE__, __LINE__);
}

void empty_folder(const boost::filesystem::path& folder)
{
    boost::filesystem::remove_all(folder);
    boost::filesystem::create_directories(folder);
}

void silence_qt_messages()
{
    qInstallMessageHandler(&drop);
}

void fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
    // Aborting rather than returning makes the fuzzer treat the input as a crash and save it.
    std::abort();
}

} // namespace Fuzz
