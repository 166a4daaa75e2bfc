#pragma once

#include "Program_context.h"

#include "View/Form/Slot_guard.h"
#include "view/form/form_main/Form_main.h"

#include <Brenvik/Testing/Message_capture.h>
#include <Brenvik/Testing/Next_modal_dialog.h>
#include <Brenvik/Testing/Translator_file.h>

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

// A main window on the test context. Any Qt warning fails the test; errors that reach a slot
// boundary are recorded in errors instead of being shown.
class Main_window_fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous_presenter =
            set_slot_error_presenter([this](QWidget*, const QString& text) { errors.push_back(text); });
    }

    void TearDown() override
    {
        window.reset();
        set_slot_error_presenter(previous_presenter);
    }

    // A new window; the one before goes first, with its translators.
    Form_main& make_window()
    {
        window.reset();
        window = std::make_unique<Form_main>(program.context());
        return *window;
    }

    // A translator file in the translations folder with texts of the main window.
    void write_translations(const std::string& file_name,
                            const std::vector<Brenvik::Testing::Translated_text>& messages)
    {
        Brenvik::Testing::write_translator_file(
            QString::fromStdString((program.localization_dir() / file_name).string()), messages);
    }

    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    QToolBar* toolbar() const { return window->findChild<QToolBar*>("toolbar"); }
    QWidget* shown_page() const { return window->findChild<QStackedWidget*>("stack")->currentWidget(); }
    QWidget* empty_page() const { return window->findChild<QWidget*>("form_empty"); }

    // Opens a plain page of that name through the window.
    QPointer<QWidget> open_plain_page(const QString& name)
    {
        QWidget* made = nullptr;
        window->open_page(
            [&]
            {
                auto page = std::make_unique<QWidget>();
                page->setObjectName(name);
                made = page.get();
                return page;
            });
        return made;
    }

    // Answers the next message box with its default button, keeping its text.
    static std::unique_ptr<Brenvik::Testing::Next_modal_dialog> answer_message_box(QString* text)
    {
        return std::make_unique<Brenvik::Testing::Next_modal_dialog>(
            [text](QWidget* dialog)
            {
                auto box = qobject_cast<QMessageBox*>(dialog);
                ASSERT_NE(box, nullptr);
                *text = box->text();
                box->defaultButton() ? box->defaultButton()->click() : box->reject();
            });
    }

    Brenvik::Testing::Message_capture messages;
    Program_context program;
    std::unique_ptr<Form_main> window;
    QStringList errors;

private:
    Slot_error_presenter previous_presenter;
};
