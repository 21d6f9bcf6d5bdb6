# The game's own code runs every frame: it stays optimised for speed (built
# for size, its frames took longer). The libraries' bitcode is optimised at
# the link, where whatever is never called is left out.
# The libraries for the browser, from the sysroot that scripts/web.sh builds,
# under the target names the native build's packages give them. Archives by
# full path: "-lSDL2_mixer" would make the compiler fetch a port of its own.
set(QUORIMBEL_WEB_SYSROOT "" CACHE PATH "The browser's library sysroot")
if(NOT EXISTS "${QUORIMBEL_WEB_SYSROOT}/lib/libSDL2-software.a")
  message(FATAL_ERROR "QUORIMBEL_WEB_SYSROOT: no sysroot at \"${QUORIMBEL_WEB_SYSROOT}\" (scripts/web.sh builds one)")
endif()
set(lib ${QUORIMBEL_WEB_SYSROOT}/lib)
set(inc ${QUORIMBEL_WEB_SYSROOT}/include)

# SDL comes in two builds: one that draws with WebGL only, and one that can
# also draw in software, for a program whose QUORIMBEL_SOFTWARE_SDL is set.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${inc}/SDL2 ${inc})
target_link_libraries(PkgConfig::SDL2 INTERFACE ${lib}/libSDL2_mixer.a ${lib}/libSDL2_ttf.a
  ${lib}/libSDL2_image.a
  $<IF:$<BOOL:$<TARGET_PROPERTY:QUORIMBEL_SOFTWARE_SDL>>,${lib}/libSDL2-software.a,${lib}/libSDL2.a>
  ${lib}/libfreetype.a ${lib}/libpng16.a ${lib}/libz.a)
add_library(ZLIB::ZLIB INTERFACE IMPORTED)
target_include_directories(ZLIB::ZLIB INTERFACE ${inc})
target_link_libraries(ZLIB::ZLIB INTERFACE ${lib}/libz.a)
add_library(pugixml::pugixml INTERFACE IMPORTED)
target_include_directories(pugixml::pugixml INTERFACE ${inc})
target_link_libraries(pugixml::pugixml INTERFACE ${lib}/libpugixml.a)
# No threads in the page: the engine's locks are plain and uncontended.
add_library(Threads::Threads INTERFACE IMPORTED)
