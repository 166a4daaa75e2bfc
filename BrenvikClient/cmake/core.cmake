# Application core: start-up and shutdown, service provider, resources, translation tables,
# data source, the compiled-in images and the data beside the program.
list(APPEND BRENVIK_CLIENT_SOURCES
    Images/Images.qrc
    Src/Application/Compiled_images.h
    Src/Application/Compiled_images.cpp
    Src/Application/Translation_tables.h
    Src/Application/Translation_tables.cpp
    Src/Application/Translation_loader.h
    Src/Application/Translation_loader.cpp
    Src/Application/Resources.h
    Src/Application/Resources.cpp
    Src/Application/Athlete_data.h
    Src/Application/Data_source.h
    Src/Application/Data_source.cpp
    Src/Application/Results_database.h
    Src/Application/Results_database.cpp
    Src/Application/Singleton.h
    Src/Application/Service_provider.h
    Src/Application/User_folder.h
    Src/Application/User_folder.cpp
    Src/Application/Startup_error.h
    Src/Application/Startup_error.cpp
    Src/Application/Application.h
    Src/Application/Application.cpp
    Src/Platform/Keyboard_layout.h
    Src/Platform/Keyboard_layout.cpp
    Src/Platform/Screenshot.h
    Src/Platform/Screenshot.cpp
    Src/Platform/Zip_archive.h
    Src/Platform/Zip_archive.cpp
)

# Draws the images of Images/ again (they are kept in the tree):
#   cmake --build <build> --target brenvik_draw_images && bin/brenvik_draw_images BrenvikClient/Images
add_executable(brenvik_draw_images EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/../Images/generator/draw_images.cpp)
target_link_libraries(brenvik_draw_images PRIVATE Qt5::Widgets)

# Data staging: what ships beside the program goes to <bin>/Data at build time: the nation-code
# file, the program's XML translation tables, the Qt translator files compiled from Data/*.ts,
# and a flag folder per nation made from the famfamfam-flag-png images (by Data/Flag_codes.txt).
# The demo database is made by the generator's build (tools/), the demo photos by scripts/run.
set(BRENVIK_DATA_SOURCE ${CMAKE_CURRENT_LIST_DIR}/../Data)
set(BRENVIK_DATA_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Data)
set(BRENVIK_FLAG_IMAGES /usr/share/flags/countries/16x11 CACHE PATH "famfamfam flag images, named by ISO alpha-2 code")

set(brenvik_staged)
file(GLOB brenvik_data_tables CONFIGURE_DEPENDS ${BRENVIK_DATA_SOURCE}/Localization/*.xml)
foreach(source ${BRENVIK_DATA_SOURCE}/Nations.xml ${brenvik_data_tables})
    file(RELATIVE_PATH relative ${BRENVIK_DATA_SOURCE} ${source})
    add_custom_command(OUTPUT ${BRENVIK_DATA_DIR}/${relative}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${BRENVIK_DATA_DIR}/${relative}
        DEPENDS ${source}
        COMMENT "Staging Data/${relative}")
    list(APPEND brenvik_staged ${BRENVIK_DATA_DIR}/${relative})
endforeach()

file(GLOB brenvik_data_ts CONFIGURE_DEPENDS ${BRENVIK_DATA_SOURCE}/Localization/*.ts)
set_source_files_properties(${brenvik_data_ts} PROPERTIES OUTPUT_LOCATION ${BRENVIK_DATA_DIR}/Localization)
qt5_add_translation(brenvik_data_qm ${brenvik_data_ts})
list(APPEND brenvik_staged ${brenvik_data_qm})

file(STRINGS ${BRENVIK_DATA_SOURCE}/Flag_codes.txt brenvik_flag_codes REGEX "^[A-Z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BRENVIK_DATA_SOURCE}/Flag_codes.txt)
foreach(line ${brenvik_flag_codes})
    string(REGEX MATCH "^([A-Z]+) +([a-z]+)" ignored "${line}")
    set(folder ${CMAKE_MATCH_1})
    set(image ${BRENVIK_FLAG_IMAGES}/${CMAKE_MATCH_2}.png)
    if(EXISTS ${image})
        add_custom_command(OUTPUT ${BRENVIK_DATA_DIR}/Flags/${folder}/16x11.png
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${image} ${BRENVIK_DATA_DIR}/Flags/${folder}/16x11.png
            DEPENDS ${image}
            COMMENT "Staging the flag of ${folder}")
        list(APPEND brenvik_staged ${BRENVIK_DATA_DIR}/Flags/${folder}/16x11.png)
    endif()
endforeach()

add_custom_target(brenvik_data ALL DEPENDS ${brenvik_staged})

# Draws a portrait for some athletes of a results database into <data>/Persons/<ibu_id>/photo.jpg.
#   brenvik_demo_photos <database> <persons folder> [<count>]
add_executable(brenvik_demo_photos ${BRENVIK_DATA_SOURCE}/generator/demo_photos.cpp)
target_link_libraries(brenvik_demo_photos PRIVATE Qt5::Gui SQLite::SQLite3)
