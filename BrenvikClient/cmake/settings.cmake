# Settings, folder layout, options file, colour scheme and the credential store.
list(APPEND BRENVIK_CLIENT_SOURCES
    Src/Application/Colours.cpp
    Src/Application/Folder_layout.cpp
    Src/Application/Options_document.cpp
    Src/Application/Proxy_password.cpp
    Src/Application/Settings.cpp
    Src/Platform/Memory_credential_store.cpp
    Src/Platform/Secret_service_store.cpp
)
