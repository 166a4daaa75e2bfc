#include <Kovra/SQLite/Error.h>

#include <Kovra/SQLite/Database.h>

namespace Kovra::SQLite
{

Error::Error(int code, const std::string& message) : code_(code), message_(message) {}

Error::~Error() = default;

int Error::code() const noexcept
{
    return code_;
}

const char* Error::what() const noexcept
{
    return message_.c_str();
}

void throw_error(const Database& db)
{
    throw Error(db.error_code(), db.error_msg());
}

} // namespace Kovra::SQLite
