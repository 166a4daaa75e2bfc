# Main window and its dialogs: page history, slot guard, options and about.
list(APPEND BRENVIK_CLIENT_SOURCES
    include/view/form/Page_host.h
    Src/View/Form/Slot_guard.h
    Src/View/Form/Slot_guard.cpp
    Src/View/Form/Form_main/Athletes_model.h
    Src/View/Form/Form_main/Athletes_model.cpp
    Src/View/Form/Form_main/Page_history.h
    Src/View/Form/Form_main/Page_history.cpp
    include/view/form/form_main/Form_main.h
    Src/View/Form/Form_main/Form_main.ui
    Src/View/Form/Form_main/Form_main.cpp
    Src/View/Form/Form_main/Form_main_language.cpp
    include/view/form/form_options/Form_options.h
    Src/View/Form/Form_options/Form_options.ui
    Src/View/Form/Form_options/Form_options.cpp
    include/view/form/form_about/Form_about.h
    Src/View/Form/Form_about/Form_about.ui
    Src/View/Form/Form_about/Form_about.cpp
)
