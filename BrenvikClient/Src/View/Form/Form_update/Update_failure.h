#pragma once

#include <QString>

#include <exception>
#include <string>

// Where the update was when it failed.
enum class Update_stage
{
    list,    // asking for the update list
    package, // downloading or installing a package
};

// How a failure of the update is told.
struct Update_failure
{
    // For the dialog, after "Fail", in the interface's language: one sentence for each kind of
    // failure, with what it names (a table, a file, a limit) and, where only SQLite, Qt or the
    // system can tell why, their English text in parentheses.
    QString shown;
    // For standard error, in English: "The update failed: " and the failure's message, or "An
    // update request failed: " and the client's reason.
    std::string logged;
};

// The failure that was thrown: any exception, those of the update, of its SQL, of the files and of
// the XML files told apart.
Update_failure describe_update_failure(const std::exception_ptr& failure, Update_stage stage);

// A request that failed: error is the client's reason, in English.
Update_failure describe_request_failure(const QString& error, Update_stage stage);
