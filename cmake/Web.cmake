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

# hb_web_page(TARGET DIR): TARGET as a page, DIR/index.html with its .js, .wasm and .data (the
# font and the shipped ad configuration at the paths the game looks for them).
function(hb_web_page target dir)
  set(font /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
  set(shell ${CMAKE_SOURCE_DIR}/src/app/game/web/shell.html)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${dir} LINK_DEPENDS ${shell})
  target_link_options(${target} PRIVATE "SHELL:--shell-file ${shell}" -sMINIFY_HTML=0
    "SHELL:--preload-file ${font}@${font}"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/config/ads.json@/share/hoverbirds/ads.json"
    -lidbfs.js -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=FS,callMain
    -sENVIRONMENT=web,worker -sMIN_WEBGL_VERSION=2
    # SDL's web audio and callbacks need these (their names start with '$', kept out of the
    # command line by the file).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web_library_functions.json)
endfunction()

# hb_web_test(TARGET): a test program run by Node, with the machine's files as its own.
function(hb_web_test target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node)
endfunction()
