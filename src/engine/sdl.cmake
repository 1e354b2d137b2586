# The desktop side of the engine. hb_engine_media: the pictures and sounds the game makes for
# itself and the microphone level, plain code that headless builds may use too. hb_engine_sdl:
# the SDL2 window, renderer, mixer, microphone and input devices. SDL2_image is left out: its
# picture formats would load a dozen libraries for nothing (screenshots go through libpng).
# The web build finds them through their CMake configurations (cmake/Web.cmake). On the desktop
# SDL2_mixer is loaded when sound opens (audio/sdl/mixer_library.h): only its headers are used.
if(EMSCRIPTEN)
  set(HB_SDL_LIBRARIES hb_web_sdl)
else()
  pkg_check_modules(HB_DESKTOP REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf libpng)
  pkg_check_modules(HB_MIXER REQUIRED SDL2_mixer)
  set(HB_SDL_LIBRARIES PkgConfig::HB_DESKTOP)
endif()
hb_module(hb_engine_media DIRS render/sdl/art audio/sdl/synth audio/sdl/voice DEPS hb_engine_ui)
hb_module(hb_engine_sdl DIRS render/sdl audio/sdl input/sdl
  EXCLUDE "/render/sdl/art/" "/audio/sdl/synth/" "/audio/sdl/voice/"
  DEPS hb_engine_media hb_engine_runtime ${HB_SDL_LIBRARIES} ${CMAKE_DL_LIBS})
if(NOT EMSCRIPTEN)
  target_include_directories(hb_engine_sdl PRIVATE ${HB_MIXER_INCLUDE_DIRS})
endif()
