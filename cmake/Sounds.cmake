# The target `sounds` makes every file that has a recipe in assets/sounds/, in ASSET_DIR.

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
foreach(program abc2midi ffmpeg flite fluidsynth)
    find_program(${program}_PROGRAM ${program} REQUIRED)
endforeach()
find_file(SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED
          DOC "The General MIDI instruments that the scores are played on")

function(add_sounds_target)
    set(sources ${PROJECT_SOURCE_DIR}/assets/sounds)
    set(tool ${PROJECT_SOURCE_DIR}/tools/sound)
    file(GLOB toolFiles CONFIGURE_DEPENDS ${tool}/*.py)
    file(GLOB recipeFiles CONFIGURE_DEPENDS ${sources}/*.py)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipeFiles})
    file(MAKE_DIRECTORY ${ASSET_DIR})

    set(outputs)
    foreach(recipes IN LISTS recipeFiles)
        # A score lies beside the recipe that performs it, under the same name.
        cmake_path(REPLACE_EXTENSION recipes .abc OUTPUT_VARIABLE score)
        if(NOT EXISTS ${score})
            set(score)
        endif()

        file(STRINGS ${recipes} marks REGEX "^@(effect|loop)\\(")
        foreach(mark IN LISTS marks)
            string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" name "${mark}")
            add_custom_command(
                OUTPUT "${ASSET_DIR}/${name}"
                COMMAND ${CMAKE_COMMAND} -E env SOUNDFONT=${SOUNDFONT}
                        ${Python3_EXECUTABLE} -B ${tool}/make_sound.py ${recipes} "${ASSET_DIR}/${name}"
                DEPENDS ${recipes} ${score} ${toolFiles}
                COMMENT "Making sound ${name}"
                VERBATIM)
            list(APPEND outputs "${ASSET_DIR}/${name}")
        endforeach()
    endforeach()
    add_custom_target(sounds ALL DEPENDS ${outputs})
endfunction()

add_sounds_target()
