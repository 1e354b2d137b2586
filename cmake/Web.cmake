# The web build (emscripten, configured by scripts/build web): the libraries that scripts/web/deps
# built into its prefix, threads (the page is served cross-origin isolated) and exceptions on.
set(HB_WEB_PREFIX $ENV{HOME}/.cache/hoverbirds/web/prefix CACHE PATH "The web libraries' prefix")
list(APPEND CMAKE_PREFIX_PATH ${HB_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${HB_WEB_PREFIX})

# The coroutine header's shim uses libc++'s experimental coroutines, which clang 14 flags.
add_compile_options(-pthread -fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-pthread -fexceptions -sINITIAL_MEMORY=268435456 -sPTHREAD_POOL_SIZE=8
  -sTOTAL_STACK=1048576 -sEXIT_RUNTIME=1)

# nlohmann-json is headers only: scripts/web/deps copies them into the prefix.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${HB_WEB_PREFIX}/include)

# SDL2 and its companions installed CMake configurations, no pkg-config files. Ours, not the
# configuration in emscripten's own folders, which would fetch emscripten's SDL2 port.
set(SDL2_DIR ${HB_WEB_PREFIX}/lib/cmake/SDL2)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(PNG REQUIRED)
add_library(hb_web_sdl INTERFACE)
target_link_libraries(hb_web_sdl INTERFACE SDL2_ttf::SDL2_ttf-static
  SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static PNG::PNG)

# The page's font: WenQuanYi Micro Hei cut down to the glyphs the game can show, every character
# of the sources (their labels and messages) and of the configuration, plus printable ASCII.
set(HB_WEB_FONT ${CMAKE_BINARY_DIR}/web-font.ttf)
file(GLOB_RECURSE hb_font_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp
  ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/config/*.json)
add_custom_command(OUTPUT ${HB_WEB_FONT}
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/web/subset-font
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc ${HB_WEB_FONT} ${CMAKE_SOURCE_DIR}/src
    ${CMAKE_SOURCE_DIR}/config
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web/subset-font ${hb_font_texts}
  COMMENT "Cutting the page's font down to the game's glyphs" VERBATIM)
add_custom_target(hb_web_font DEPENDS ${HB_WEB_FONT})

# hb_web_page(TARGET DIR PAGE NAME SHORT_NAME): TARGET as an installable page that plays offline:
# DIR/index.html with its .js, .wasm and .data (the font and the shipped ad configuration), the
# web app manifest naming it NAME (SHORT_NAME under its icon), the icons drawn by hoverbirds-icon,
# and a service worker that keeps this build's files (its cache named after PAGE and their hash).
function(hb_web_page target dir page name short_name)
  set(web ${CMAKE_SOURCE_DIR}/src/app/game/web)
  set(shell ${web}/shell.html)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${dir} LINK_DEPENDS "${shell};${HB_WEB_FONT};${web}/service_worker.js")
  target_sources(${target} PRIVATE ${web}/page_hooks.cpp)
  target_link_options(${target} PRIVATE "SHELL:--shell-file ${shell}" -sMINIFY_HTML=0
    "SHELL:--preload-file ${HB_WEB_FONT}@/share/hoverbirds/font.ttf"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/config/ads.json@/share/hoverbirds/ads.json"
    -lidbfs.js -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=FS,callMain,ccall
    -sENVIRONMENT=web,worker -sMIN_WEBGL_VERSION=2
    # The page makes its WebGL context while the code downloads (the shell's preInit), and
    # starts the two threads it uses ahead (more start when asked for).
    -sGL_PREINITIALIZED_CONTEXT=1 -sPTHREAD_POOL_SIZE=2
    # wasm-opt for size at the link: a little smaller at no measured cost. Compiling for size
    # too would save another 7 % but slow the frame by a fifth.
    -Oz
    # SDL's web audio and callbacks need these (their names start with '$', kept out of the
    # command line by the file).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web_library_functions.json)

  set(HB_PAGE_NAME "${name}")
  set(HB_PAGE_SHORT_NAME "${short_name}")
  configure_file(${web}/manifest.webmanifest ${dir}/manifest.webmanifest @ONLY)
  set(icons)
  foreach(size 192 512)
    add_custom_command(OUTPUT ${dir}/icon-${size}.png
      COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:hoverbirds-icon> ${size}
        ${dir}/icon-${size}.png
      DEPENDS hoverbirds-icon VERBATIM)
    list(APPEND icons ${dir}/icon-${size}.png)
  endforeach()
  add_custom_target(${target}-page-files DEPENDS ${icons})
  add_dependencies(${target} ${target}-page-files hb_web_font)
  # The worker is written after every link: its version is the hash of the files it keeps.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${dir} -DPAGE=${page}
      -DTEMPLATE=${web}/service_worker.js -P ${CMAKE_SOURCE_DIR}/cmake/web_offline.cmake
    VERBATIM)
endfunction()

# hb_web_tool(TARGET): a program run by Node (tests, and tools the build runs), with the
# machine's files as its own.
function(hb_web_tool target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node)
endfunction()
