#pragma once

#include "Program_context.h"

// The program context under the name the selection dialogs' tests used first, where its results
// database is called fixture.
class Selections_context : public Program_context
{
public:
    Brenvik::Testing::Fixture_database& fixture = database;
};
