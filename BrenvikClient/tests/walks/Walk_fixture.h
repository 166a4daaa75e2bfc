#pragma once

#include "Running_program.h"
#include "Walk.h"

#include "view/form/form_main/Form_main.h"

#include <Brenvik/Testing/Message_capture.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A walk through the running program: any Qt warning, and any error shown to the user, fails it.
class Walk_fixture : public ::testing::Test
{
protected:
    // Starts the program; options, when not empty, is the user's Options.xml.
    void start(const std::string& options = std::string())
    {
        program = std::make_unique<Running_program>(options);
        walk = std::make_unique<Walk>(program->window());
    }

    void TearDown() override
    {
        if (program)
        {
            EXPECT_TRUE(program->errors.isEmpty()) << program->errors.join('\n').toStdString();
        }
        walk.reset();
        program.reset();
    }

    Form_main& window() const { return program->window(); }

    Brenvik::Testing::Message_capture messages;
    std::unique_ptr<Running_program> program;
    std::unique_ptr<Walk> walk;
};
