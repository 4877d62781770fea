# Fills build/data, the folder that the programs find beside them: scenes, art, icons and sound.
set(DATA_DIR ${CMAKE_BINARY_DIR}/data)

file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src src/*.qml)
file(GLOB_RECURSE art_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/art/*.svg)
file(GLOB icon_lists CONFIGURE_DEPENDS assets/icons/*.txt)
file(GLOB sound_scores CONFIGURE_DEPENDS assets/sound/*.txt)

set(data_files)
function(copy_data from to)
    foreach(file ${ARGN})
        add_custom_command(OUTPUT ${to}/${file} DEPENDS ${from}/${file} COMMENT "Copying ${file}"
            COMMAND ${CMAKE_COMMAND} -E copy ${from}/${file} ${to}/${file})
        list(APPEND data_files ${to}/${file})
    endforeach()
    set(data_files ${data_files} PARENT_SCOPE)
endfunction()
copy_data(${CMAKE_SOURCE_DIR}/src ${DATA_DIR}/qml ${qml_files})
copy_data(${CMAKE_SOURCE_DIR}/assets ${DATA_DIR} ${art_files})

# Every file of src/ui is a type of the QML module "ui".
set(qmldir "module ui\n")
foreach(file ${qml_files})
    if(file STREQUAL "ui/Theme.qml")
        string(APPEND qmldir "singleton Theme 1.0 Theme.qml\n")
    elseif(file MATCHES "^ui/(.*)\\.qml$")
        string(APPEND qmldir "${CMAKE_MATCH_1} 1.0 ${CMAKE_MATCH_1}.qml\n")
    endif()
endforeach()
file(CONFIGURE OUTPUT ${DATA_DIR}/qml/ui/qmldir CONTENT "${qmldir}")

add_custom_command(OUTPUT icons.stamp COMMENT "Extracting icons"
    DEPENDS tools/extract-icons.js assets/icons/package-lock.json ${icon_lists}
    COMMAND node ${CMAKE_SOURCE_DIR}/tools/extract-icons.js ${CMAKE_SOURCE_DIR}/assets/icons ${DATA_DIR}/art
    COMMAND ${CMAKE_COMMAND} -E touch icons.stamp)
add_custom_command(OUTPUT sound.stamp COMMENT "Synthesising sound"
    DEPENDS synth ${sound_scores}
    COMMAND synth ${DATA_DIR}/sound ${sound_scores}
    COMMAND ${CMAKE_COMMAND} -E touch sound.stamp)

add_custom_target(game_data ALL DEPENDS ${data_files} icons.stamp sound.stamp)
