#pragma once

#include <BrenvikLib/Record_types.h>

#include <QString>

// Whether the nation's name translated in the context "Nation_name" or its code contains the
// substring, ignoring letter case. The empty substring matches every nation.
bool nation_matches(const Nation& nation, const QString& substring);
