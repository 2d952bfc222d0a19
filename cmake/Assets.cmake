# Makes everything in ASSET_DIR from the sources under assets/, each piece only when its source has changed.

add_executable(export_art tools/art/ExportArt.cpp)
target_link_libraries(export_art PRIVATE PkgConfig::librsvg-2.0 PkgConfig::pugixml PkgConfig::libpng)

file(MAKE_DIRECTORY ${ASSET_DIR} ${CMAKE_BINARY_DIR}/sheets)
set(asset_outputs)

file(GLOB sheets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*/*.svg)
foreach(sheet ${sheets})
    string(REPLACE / - name ${sheet})
    set(stamp ${CMAKE_BINARY_DIR}/sheets/${name}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND export_art ${PROJECT_SOURCE_DIR}/assets/${sheet} ${ASSET_DIR} ${stamp}
        DEPENDS export_art assets/${sheet} assets/common/palette.css
        DEPFILE ${stamp}.d
        COMMENT "Exporting ${sheet}"
        VERBATIM)
    list(APPEND asset_outputs ${stamp})
endforeach()

macro(copy_asset source name)
    add_custom_command(
        OUTPUT ${ASSET_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_DIR}/${name}
        DEPENDS ${source}
        COMMENT "Copying ${name}"
        VERBATIM)
    list(APPEND asset_outputs ${ASSET_DIR}/${name})
endmacro()

file(GLOB particle_files CONFIGURE_DEPENDS assets/particles/*.plist)
foreach(file ${particle_files})
    cmake_path(GET file FILENAME name)
    copy_asset(${file} ${name})
endforeach()

# The labels' two font names stand for these free fonts.
set(font_folders opentype/comic-neue truetype/comic-neue truetype/liberation2 truetype/liberation)
find_file(PLAYFUL_FONT NAMES ComicNeue-Bold.otf ComicNeue-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES ${font_folders} REQUIRED)
find_file(PLAIN_FONT LiberationSans-Regular.ttf PATHS /usr/share/fonts PATH_SUFFIXES ${font_folders} REQUIRED)
copy_asset(${PLAYFUL_FONT} angrybirdsregular.font)
copy_asset(${PLAIN_FONT} Arial.font)

add_custom_target(assets ALL DEPENDS ${asset_outputs})

include(cmake/Sounds.cmake)
add_dependencies(assets sounds)
